#pragma once

#include "vanta/core/pinned.h"
#include "vanta/graphics/owned_image.h"

#include <functional>
#include <vector>
#include <windows.h>

namespace testing_support {

using namespace vanta;

/// A host's and a user's side of the Windows desktop: it makes parent windows, runs the message loop, injects
/// real pointer and key input and reads pixels back. Input has been dispatched when each call returns.
class Win32Desktop : Pinned {
public:
    Win32Desktop();
    /// Destroys the windows that it made.
    ~Win32Desktop();

    /// A visible window without a frame; a top-level one, in the foreground, unless `parent` is given.
    HWND createWindow(const box2i& area, HWND parent = nullptr);
    /// Sees each message that reaches a window made here.
    std::function<void(HWND, UINT, WPARAM)> onMessage;

    /// Dispatches the messages that are waiting.
    void pump();
    /// Runs the message loop until `condition` holds; false after a generous time-out.
    bool pumpUntil(const std::function<bool()>& condition);
    /// Runs the message loop for as long as `count` ticks of an editor's timer take.
    void pumpTicks(int count);

    static HWND childOf(HWND window) { return GetWindow(window, GW_CHILD); }
    static vec2i sizeOf(HWND window);
    /// What the window and its children show; opaque.
    static OwnedImage<RGBA> screenshot(HWND window);

    /// To a point of the window, which may lie outside it.
    void moveTo(HWND window, vec2i point);
    /// With the left button.
    void press();
    void release();
    void click();
    void drag(HWND window, vec2i from, vec2i by);
    /// Any other mouse input, by its MOUSEEVENTF_ flags.
    void sendMouse(DWORD flags, int data = 0);
    /// By virtual-key code, to the window with the focus.
    void keyDown(WORD key);
    void keyUp(WORD key);
    void type(WORD key);

private:
    void sendKey(WORD key, DWORD flags);
    void send(INPUT input);

    std::vector<HWND> windows_;
};

} // namespace testing_support
