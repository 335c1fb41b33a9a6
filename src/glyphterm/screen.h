#pragma once

#include "glyphterm/cell.h"
#include "glyphterm/palette.h"
#include "vanta/core/vec.h"
#include "vanta/math/box.h"

namespace glyphterm {

/// All that a console shows at one moment.
struct Screen {
    vanta::vec2i size;         ///< Columns and rows.
    vanta::Vec<GT_Cell> cells; ///< Row by row.
    Palette palette = PALETTE_DATA[0];
    bool blinkVisible = true; ///< Whether blinking cells show their foreground.

    vanta::box2i bounds() const { return {{}, size}; }
    GT_Cell& at(int column, int row) { return cells[std::size_t(row) * size.x + column]; }
    const GT_Cell& at(int column, int row) const { return cells[std::size_t(row) * size.x + column]; }
};

} // namespace glyphterm
