#pragma once

#include "vanta/math/vector.h"
#include "vanta/window/input.h"

#include <optional>
#include <windows.h>

namespace vanta {

/// Caps Lock plays no part.
Key convertKeyFromWin32(WPARAM virtualKey, bool shift);

/// Whether the key was held when the message being handled was sent.
bool isKeyHeld(int virtualKey);

/// What a mouse button's message says.
struct ButtonMessage {
    enum class Action { press, doubleClick, release };

    MouseButton button;
    Action action;
};

/// Nothing for any other message.
std::optional<ButtonMessage> decodeButtonMessage(UINT message, WPARAM wParam);

// Of any mouse message.
MouseState mouseStateOf(WPARAM wParam);
vec2i pointOf(LPARAM lParam);

} // namespace vanta
