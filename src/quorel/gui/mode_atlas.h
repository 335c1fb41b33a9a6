#pragma once

#include "vanta/math/box.h"

/// The pan modes' tiles stand in columns of two, in the atlas picture as in the menu.
namespace quorel::atlas {

inline constexpr int columns = 9;
inline constexpr int rows = 2;
inline constexpr double tileAspectRatio = 196.0 / 504;

/// A mode's tile in a grid that starts at (0, 0) and has `gap` pixels between its tiles.
constexpr vanta::box2i tileOf(int mode, vanta::vec2i tileSize, int gap = 0) {
    const vanta::vec2i corner{mode / rows * (tileSize.x + gap), mode % rows * (tileSize.y + gap)};
    return {corner, corner + tileSize};
}

} // namespace quorel::atlas
