#pragma once

#include "vanta/core/random.h"
#include "vanta/window/win32_input.h"
#include "vanta/window/win32_painter.h"
#include "vanta/window/window.h"

namespace vanta {

/// A child of the host's window, of a window class of its own. It lives on the host's UI thread, whose
/// message loop also delivers its ticks, so it has no lock.
///
/// Whenever it lets the host run (a forwarded key, a change of focus or capture, a listener call), the host
/// may close it, and outside a listener call even destroy it. The handlers therefore ask `isOpen` of the
/// handle before they touch the object again.
class Win32Window final : public IWindow {
public:
    /// Without a listener the window has no timer and leaves every message to the system.
    explicit Win32Window(IWindowListener* listener) : listener_(listener) {}
    ~Win32Window() override { close(); }

    /// Without a parent it is a top-level window.
    bool open(HWND parent, vec2i size);

    void close() override;
    void waitEventAndDispatch() override;
    bool terminated() const override { return false; }
    std::uint32_t getTimeMs() const override;
    void* systemHandle() const override { return window_; }
    bool requestResize(int width, int height, bool alsoResizeParent) override;

private:
    static LRESULT CALLBACK windowProcCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Nothing when the message goes on to the system's default handling.
    std::optional<LRESULT> windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Stops the messages from reaching this object, and returns the handle that it had.
    HWND detach();

    void updateSize();
    void tick();
    void paint();
    void mouseMove(vec2i point, MouseState state);
    bool mouseClick(MouseButton button, bool isDoubleClick, MouseState state);
    bool mouseRelease(MouseButton button, MouseState state);
    bool mouseWheel(vec2i onScreen, int delta, MouseState state);
    bool key(UINT message, WPARAM virtualKey, LPARAM lParam);

    IWindowListener* const listener_;
    const std::array<wchar_t, 43> className_ = generateNullTerminatedRandomUUID(L"vanta_");
    bool isClassRegistered_ = false;
    HWND window_ = nullptr;

    Win32Painter painter_;
    ImageRef<RGBA> buffer_;
    vec2i clientSize_;
    bool recomputeBeforePaint_ = true; ///< Until the ticks take that over.

    std::uint32_t creationTime_ = 0;
    std::uint32_t lastTickTime_ = 0;
    vec2i lastPointer_;
    bool isTrackingLeave_ = false;
};

} // namespace vanta
