#pragma once

#include "glyphterm/cell.h"
#include "glyphterm/layout.h"
#include "vanta/core/vec.h"

#include <cstdint>
#include <span>

namespace glyphterm {

/// A pixel before the effects: a palette index, plus `emits` if it glows. As there are so few, the effects
/// look up whatever they derive from a colour.
using Shade = std::uint8_t;
constexpr Shade emits = 16;
constexpr int shadeCount = 32;

/// The grid at one pixel to the font pixel. It is read at the output's scale, so no enlarged copy is kept.
class BackBuffer {
public:
    /// Every cell has to be drawn again afterwards.
    void reset(const Layout& layout, const GT_Options& options);

    void drawCharToBack(int column, int row, const GT_Cell& cell, bool blinkVisible);

    /// The output pixels of row `y` from column `left` on, margin included.
    void readRow(int left, int y, std::span<Shade> shades) const;

private:
    Layout layout_;
    int width_ = 0;
    Shade margin_ = 0;
    Shade shinyForeground_ = 0;
    Shade shinyBackground_ = 0;
    vanta::Vec<Shade> shades_;
};

} // namespace glyphterm
