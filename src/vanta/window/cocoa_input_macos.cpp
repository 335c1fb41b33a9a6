/*
 * Translates AppKit's keyboard and mouse events into the program's own keys and mouse state. Keys
 * are looked up by position first, and by the character they produce only when the table has no
 * entry.
 */
#include "vanta/window/cocoa_input.h"

#include "macos/appkit.h"

#include <utility>

namespace vanta {

using namespace macos;

namespace {

/// By key code, which is the key's place on the keyboard in any layout. The digits are the keypad's.
constexpr std::pair<std::uint16_t, Key> namedKeys[] = {
    {36, Key::enter},      {51, Key::backspace},  {53, Key::escape},     {82, Key::digit0},
    {83, Key::digit1},     {84, Key::digit2},     {85, Key::digit3},     {86, Key::digit4},
    {87, Key::digit5},     {88, Key::digit6},     {89, Key::digit7},     {91, Key::digit8},
    {92, Key::digit9},     {117, Key::deleteKey}, {123, Key::leftArrow}, {124, Key::rightArrow},
    {125, Key::downArrow}, {126, Key::upArrow},
};

} // namespace

Key keyOfEvent(id event) {
    const std::uint16_t keyCode = send(event, sel::keyCode);
    for (const auto& [named, key] : namedKeys) {
        if (keyCode == named)
            return key;
    }
    // Control and Option are left out of these characters, so Option with a letter still gives
    // that letter; Shift is kept.
    id characters = send(event, sel::charactersIgnoringModifiers);
    // Asking an empty string for its first character would raise an exception.
    if (send(characters, sel::length) == 0) // A dead key.
        return Key::unsupported;
    return keyOfCharacter(send(characters, sel::characterAtIndex, 0));
}

MouseState mouseStateOfEvent(id event) {
    const NSUInteger buttons = send(classNamed("NSEvent"), sel::pressedMouseButtons);
    const NSUInteger modifiers = send(event, sel::modifierFlags);
    // One bit for each button: 5 means left and middle, since 5 = 1 + 4.
    return {.leftButtonDown = (buttons & 1) != 0,
            .rightButtonDown = (buttons & 2) != 0,
            .middleButtonDown = (buttons & 4) != 0,
            .ctrlPressed = (modifiers & NSEventModifierFlagControl) != 0,
            .shiftPressed = (modifiers & NSEventModifierFlagShift) != 0,
            .altPressed = (modifiers & NSEventModifierFlagOption) != 0};
}

} // namespace vanta
