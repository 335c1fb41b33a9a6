#pragma once

#include "vanta/graphics/owned_image.h"

#include <functional>
#include <vector>

// Xlib's header is kept out: its macros (None, Bool, Status...) break the test framework's.
struct _XDisplay;

namespace testing_support {

using namespace vanta;

/// Polls until `condition` holds; false after a generous time-out.
bool eventually(const std::function<bool()>& condition, int timeOutSeconds = 20);

using IOErrorHandler = int (*)(_XDisplay*);
/// The handler that Xlib would call on an I/O error, as `XSetIOErrorHandler` reports it.
IOErrorHandler currentIOErrorHandler();

/// A host's and a user's side of the test's X server, over a connection of its own: it makes parent windows,
/// sends real pointer and key events with XTest and reads the screen. Each call returns once the server has
/// done it.
class X11Desktop {
public:
    using WindowId = unsigned long;

    /// Ends the test program when there is no display.
    X11Desktop();
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    /// A mapped top-level window.
    WindowId createWindow(const box2i& onScreen);
    void destroyWindow(WindowId window);
    /// Cuts the connection that made the window, as a dying server would.
    void killOwnerOf(WindowId window);
    std::vector<WindowId> childrenOf(WindowId window);
    vec2i sizeOf(WindowId window);
    OwnedImage<RGBA> screenshot(WindowId window);
    /// Leaves a mark on a pixel of the screen and exposes it. A window without a background must repaint it.
    void stain(vec2i onScreen);
    bool isStained(vec2i onScreen);

    /// To a point of the window, which may lie outside it. Keys go to the window under the pointer.
    void moveTo(WindowId window, vec2i point);
    /// By X's numbers: 1 left, 2 middle, 3 right, 4 and 5 the wheel.
    void press(unsigned button = 1);
    void release(unsigned button = 1);
    void click(unsigned button = 1);
    /// By keysym name, such as "a", "Return" or "Shift_L".
    void keyDown(const char* name);
    void keyUp(const char* name);
    void type(const char* name);

private:
    void sendButton(unsigned button, bool down);
    void sendKey(const char* name, bool down);

    _XDisplay* display_;
};

} // namespace testing_support
