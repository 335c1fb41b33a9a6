#pragma once

#include "glyphterm/font.h"
#include "glyphterm/options.h"
#include "vanta/math/box.h"

#include <optional>

namespace glyphterm {

/// Where a grid lies in an output image. It is enlarged by a whole number, and cut if the image is too small.
struct Layout {
    vanta::vec2i outputSize;
    vanta::vec2i gridSize; ///< Columns and rows.
    vanta::vec2i origin;   ///< The grid's top-left pixel.
    int scale = 1;         ///< Output pixels to a font pixel.

    static Layout fit(vanta::vec2i outputSize, vanta::vec2i gridSize, const GT_Options& options);

    vanta::box2i bounds() const { return {{}, outputSize}; }
    int cellSize() const { return glyphSize * scale; }
    /// The output pixels of a block of cells.
    vanta::box2i pixelsOf(vanta::box2i cells) const;
    /// A non-empty area with `margin` pixels around it, as far as the output goes.
    vanta::box2i widen(vanta::box2i area, int margin) const;
    std::optional<vanta::vec2i> cellAt(vanta::vec2i pixel) const;

    friend bool operator==(const Layout&, const Layout&) = default;
};

} // namespace glyphterm
