#pragma once

#include "vanta/client/key.h"

namespace vanta {

/// What `getCharFromKey` gives for the two keys that erase.
inline constexpr char32_t backspaceCharacter = 9;
inline constexpr char32_t deleteCharacter = 127;

/// The character that a key types; 0 for none.
constexpr char32_t getCharFromKey(Key key) {
    const auto counted = [key](Key first, char32_t character) {
        return character + char32_t(int(key) - int(first));
    };
    if (key >= Key::digit0 && key <= Key::digit9)
        return counted(Key::digit0, U'0');
    if (key >= Key::a && key <= Key::z)
        return counted(Key::a, U'a');
    if (key >= Key::A && key <= Key::Z)
        return counted(Key::A, U'A');
    switch (key) {
    case Key::space: return U' ';
    case Key::backspace: return backspaceCharacter;
    case Key::deleteKey: return deleteCharacter;
    default: return 0;
    }
}

enum class MouseButton { left, right, middle, x1, x2 };

/// The buttons and modifiers held at an input event.
struct MouseState {
    bool leftButtonDown = false;
    bool rightButtonDown = false;
    bool middleButtonDown = false;
    bool x1ButtonDown = false;
    bool x2ButtonDown = false;
    bool ctrlPressed = false;
    bool shiftPressed = false;
    bool altPressed = false;

    friend constexpr bool operator==(const MouseState&, const MouseState&) = default;
};

/// The pointer shape that a widget asks for while it is hovered or dragged.
enum class MouseCursor {
    arrow,
    pointingHand,
    openHand,
    crosshair,
    resizeVertical,
    resizeHorizontal,
    resizeDiagonal,
    hidden,
};

} // namespace vanta
