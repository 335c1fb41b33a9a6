#pragma once

#include "vanta/core/bytes.h"

/// The console's pictures, as gzip-compressed REXPaint files of 32 x 20 cells. tools/console_art makes them.
namespace corvex::art {

/// Six layers, which are the frames of an animation.
vanta::Bytes boot8();
vanta::Bytes menu8();

// Each product has an art index, from 1 to 8. One that has no picture gives no bytes, which print nothing.

inline vanta::Bytes bootPicture(int index) {
    return index == 8 ? boot8() : vanta::Bytes();
}

inline vanta::Bytes menuPicture(int index) {
    return index == 8 ? menu8() : vanta::Bytes();
}

} // namespace corvex::art
