/*
 * Translates the parameters of Win32 key and mouse messages into the editor's own types. The
 * functions store nothing, but `isKeyHeld`, and `mouseStateOf` through it, read the thread's key
 * state, so they have to be called while the message is being handled.
 */
#include "vanta/window/win32_input.h"

#include <cstdint>

namespace vanta {

Key convertKeyFromWin32(WPARAM virtualKey, bool shift) {
    switch (virtualKey) {
    case VK_BACK: return Key::backspace;
    case VK_RETURN: return Key::enter;
    case VK_ESCAPE: return Key::escape;
    case VK_SPACE: return Key::space;
    case VK_LEFT: return Key::leftArrow;
    case VK_UP: return Key::upArrow;
    case VK_RIGHT: return Key::rightArrow;
    case VK_DOWN: return Key::downArrow;
    case VK_DELETE: return Key::deleteKey;
    default: break;
    }
    // The main row's digits and the letters have the codes of their characters, the letters in upper case.
    if (virtualKey >= '0' && virtualKey <= '9')
        return keyOfCharacter(char32_t(virtualKey));
    // Shift alone picks the case: code 0x51 gives `q` without it and `Q` with it.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return keyOfCharacter(char32_t(virtualKey - 'A' + (shift ? 'A' : 'a')));
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return keyOfCharacter(char32_t(virtualKey - VK_NUMPAD0 + '0'));
    return Key::unsupported;
}

bool isKeyHeld(int virtualKey) {
    // The high bit means held and makes the value negative; the low bit, the toggle of a key such
    // as Caps Lock, does not.
    return GetKeyState(virtualKey) < 0;
}

std::optional<ButtonMessage> decodeButtonMessage(UINT message, WPARAM wParam) {
    // Built on each call because the last row's button depends on `wParam`. The high word means
    // something else in other messages, but those do not match that row.
    const struct {
        MouseButton button;
        UINT press, doubleClick, release;
    } buttons[] = {
        {MouseButton::left, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
        {MouseButton::right, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
        {MouseButton::middle, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
        {HIWORD(wParam) == XBUTTON1 ? MouseButton::x1 : MouseButton::x2, WM_XBUTTONDOWN, WM_XBUTTONDBLCLK,
         WM_XBUTTONUP},
    };
    for (const auto& [button, press, doubleClick, release] : buttons) {
        if (message == press)
            return ButtonMessage{button, ButtonMessage::Action::press};
        if (message == doubleClick)
            return ButtonMessage{button, ButtonMessage::Action::doubleClick};
        if (message == release)
            return ButtonMessage{button, ButtonMessage::Action::release};
    }
    return std::nullopt;
}

MouseState mouseStateOf(WPARAM wParam) {
    const auto has = [wParam](WPARAM flag) { return (wParam & flag) != 0; };
    // Alt has no `MK_` flag, so it comes from the key state.
    return {.leftButtonDown = has(MK_LBUTTON),
            .rightButtonDown = has(MK_RBUTTON),
            .middleButtonDown = has(MK_MBUTTON),
            .x1ButtonDown = has(MK_XBUTTON1),
            .x2ButtonDown = has(MK_XBUTTON2),
            .ctrlPressed = has(MK_CONTROL),
            .shiftPressed = has(MK_SHIFT),
            .altPressed = isKeyHeld(VK_MENU)};
}

vec2i pointOf(LPARAM lParam) {
    // Signed, because a captured pointer can be left of or above the window: 0xFFFB is -5, not
    // 65531.
    return {std::int16_t(LOWORD(lParam)), std::int16_t(HIWORD(lParam))};
}

} // namespace vanta
