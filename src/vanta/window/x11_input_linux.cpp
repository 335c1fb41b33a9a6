#include "vanta/window/x11_input.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <utility>

namespace vanta {
namespace {

constexpr std::uint32_t doubleClickMilliseconds = 500;
constexpr int doubleClickPixels = 4;

constexpr unsigned wheelUp = Button4;
constexpr unsigned wheelDown = Button5;

constexpr std::pair<KeySym, Key> namedKeys[] = {
    {XK_space, Key::space},      {XK_BackSpace, Key::backspace}, {XK_Return, Key::enter},
    {XK_KP_Enter, Key::enter},   {XK_Escape, Key::escape},       {XK_Left, Key::leftArrow},
    {XK_Up, Key::upArrow},       {XK_Right, Key::rightArrow},    {XK_Down, Key::downArrow},
    {XK_Delete, Key::deleteKey},
};

/// Nothing for the wheel, the sideways wheel and the buttons beyond, none of which is a click.
std::optional<MouseButton> convertButton(unsigned button) {
    switch (button) {
    case Button1: return MouseButton::left;
    case Button2: return MouseButton::middle;
    case Button3: return MouseButton::right;
    default: return std::nullopt;
    }
}

/// X gives the state before the event: a press does not show its own button yet, a release still does.
MouseState convertState(unsigned state) {
    return {.leftButtonDown = (state & Button1Mask) != 0,
            .rightButtonDown = (state & Button3Mask) != 0,
            .middleButtonDown = (state & Button2Mask) != 0,
            .ctrlPressed = (state & ControlMask) != 0,
            .shiftPressed = (state & ShiftMask) != 0,
            .altPressed = (state & Mod1Mask) != 0};
}

/// Goes by the server's clock, which a slow frame between the two presses does not stretch.
bool isDoubleClick(const XButtonEvent& first, const XButtonEvent& second) {
    return second.button == first.button &&
           std::uint32_t(second.time - first.time) <= doubleClickMilliseconds &&
           std::abs(second.x - first.x) <= doubleClickPixels &&
           std::abs(second.y - first.y) <= doubleClickPixels;
}

} // namespace

Key convertKeyFromX11(KeySym keysym) {
    for (const auto& [named, key] : namedKeys) {
        if (keysym == named)
            return key;
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return keyOfCharacter(char32_t(U'0' + (keysym - XK_KP_0)));
    return keyOfCharacter(char32_t(keysym)); // The keysyms of ASCII are its codes.
}

void X11Pointer::press(const XButtonEvent& event) {
    const bool doubleClick = lastPress_ && isDoubleClick(*lastPress_, event);
    lastPress_ = event;
    lastPosition_ = {event.x, event.y};
    const MouseState state = convertState(event.state);
    if (const auto button = convertButton(event.button))
        listener_.onMouseClick(event.x, event.y, *button, doubleClick, state);
    else if (event.button == wheelUp || event.button == wheelDown)
        listener_.onMouseWheel(event.x, event.y, 0, event.button == wheelUp ? 1 : -1, state);
}

void X11Pointer::release(const XButtonEvent& event) {
    lastPosition_ = {event.x, event.y};
    if (const auto button = convertButton(event.button))
        listener_.onMouseRelease(event.x, event.y, *button, convertState(event.state));
}

void X11Pointer::move(const XMotionEvent& event) {
    const vec2i position{event.x, event.y};
    const vec2i motion = position - lastPosition_.value_or(position);
    lastPosition_ = position;
    listener_.onMouseMove(position.x, position.y, motion.x, motion.y, convertState(event.state));
}

void X11Pointer::enter(const XCrossingEvent& event) {
    // A held button has kept the motions coming, and a drag that crosses the edge must lose none of them.
    if ((event.state & (Button1Mask | Button2Mask | Button3Mask)) == 0)
        lastPosition_.reset();
}

} // namespace vanta
