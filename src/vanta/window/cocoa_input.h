#pragma once

#include "macos/types.h"
#include "vanta/window/input.h"

namespace vanta {

/// Only for an NSEvent of the keyboard: AppKit raises an exception for any other.
Key keyOfEvent(macos::id event);

/// The buttons held now and the modifiers of the NSEvent. The Command key is not reported.
MouseState mouseStateOfEvent(macos::id event);

} // namespace vanta
