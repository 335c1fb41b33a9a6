#pragma once

#include "vanta/window/window.h"

#include <X11/Xlib.h>

#include <optional>

namespace vanta {

Key convertKeyFromX11(KeySym keysym);

/// Turns a window's pointer events into listener calls, and tells double clicks, which X does not.
class X11Pointer {
public:
    explicit X11Pointer(IWindowListener& listener) : listener_(listener) {}

    void press(const XButtonEvent& event);
    void release(const XButtonEvent& event);
    void move(const XMotionEvent& event);
    void enter(const XCrossingEvent& event);

private:
    IWindowListener& listener_;
    /// What the next motion is measured from; nothing until the pointer has been seen inside the window.
    std::optional<vec2i> lastPosition_;
    std::optional<XButtonEvent> lastPress_;
};

} // namespace vanta
