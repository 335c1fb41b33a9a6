/*
 * Places a grid of cells in an output image and converts between cells and pixels. `fit` picks the
 * scale and origin that the other methods then read.
 */
#include "glyphterm/layout.h"

#include <algorithm>

namespace glyphterm {
namespace {

int marginBefore(int spare, Alignment alignment) {
    // A grid larger than the output starts at 0, so that it loses its right or bottom part
    // whatever the alignment.
    if (alignment == Alignment::start || spare < 0)
        return 0;
    return alignment == Alignment::center ? spare / 2 : spare;
}

} // namespace

Layout Layout::fit(vanta::vec2i outputSize, vanta::vec2i gridSize, const GT_Options& options) {
    const vanta::vec2i natural = gridSize * glyphSize;
    // A natural size of 640 x 200 in 1500 x 700 gives min(2, 3) = 2; the spare 220 x 300, centred,
    // puts the origin at (110, 150).
    const int scale =
        std::max(1, std::min(outputSize.x / std::max(1, natural.x), outputSize.y / std::max(1, natural.y)));
    const vanta::vec2i spare = outputSize - natural * scale;
    const vanta::vec2i origin = {marginBefore(spare.x, options.halign),
                                 marginBefore(spare.y, options.valign)};
    return {outputSize, gridSize, origin, scale};
}

vanta::box2i Layout::pixelsOf(vanta::box2i cells) const {
    return vanta::box2i(cells.min * cellSize(), cells.max * cellSize())
        .translate(origin)
        .intersection(bounds());
}

vanta::box2i Layout::widen(vanta::box2i area, int margin) const {
    return area.empty() ? vanta::box2i() : area.grow(margin).intersection(bounds());
}

std::optional<vanta::vec2i> Layout::cellAt(vanta::vec2i pixel) const {
    // The test comes before the division, which would round a pixel just left of the grid to
    // column 0.
    if (!pixelsOf({{}, gridSize}).contains(pixel))
        return std::nullopt;
    return (pixel - origin) / cellSize();
}

} // namespace glyphterm
