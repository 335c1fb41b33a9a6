/*
 * Turns character cells into palette indices at font resolution and enlarges them row by row on
 * request. `reset` sizes the buffer and works out the margin shade and the glow bits, so it has to
 * come before any drawing. `drawCharToBack` then overwrites the 8 x 8 block of one cell, and
 * `readRow` repeats the stored pixels by the layout's scale.
 */
#include "glyphterm/back_buffer.h"

#include <algorithm>

namespace glyphterm {
namespace {

Glyph styledGlyph(const GT_Cell& cell, bool blinkVisible) {
    // The blank glyph leaves the whole cell in its background colour, so an underline blinks along
    // with the character.
    if ((cell.style & style::blink) != 0 && !blinkVisible)
        return {};
    Glyph glyph = getGlyphData(cell.glyph);
    if ((cell.style & style::underline) != 0)
        glyph.back() = 0xFF;
    // Each row is joined with itself moved one pixel to the right: 0x18 becomes 0x1C. What moves
    // past bit 0 is lost, so a stroke stays inside its cell.
    if ((cell.style & style::bold) != 0)
        for (std::uint8_t& row : glyph)
            row |= row >> 1;
    return glyph;
}

constexpr Shade emitsIf(bool condition) {
    return condition ? emits : 0;
}

} // namespace

void BackBuffer::reset(const Layout& layout, const GT_Options& options) {
    layout_ = layout;
    width_ = layout.gridSize.x * glyphSize;
    // The remainder keeps the index clear of the `emits` bit.
    margin_ = options.outerColor % paletteSize | emitsIf(options.outerGlow);
    shinyForeground_ = emitsIf(options.glowForeground);
    shinyBackground_ = emitsIf(options.glowBackground);
    shades_.resize(std::size_t(width_) * layout.gridSize.y * glyphSize);
}

void BackBuffer::drawCharToBack(int column, int row, const GT_Cell& cell, bool blinkVisible) {
    const bool shiny = (cell.style & style::shiny) != 0;
    const auto foreground = Shade(cell.foreground() | (shiny ? shinyForeground_ : 0));
    const auto background = Shade(cell.background() | (shiny ? shinyBackground_ : 0));

    // With a `width_` of 640, column 2 of row 1 starts at (640 + 2) * 8 = 5136, which is 8 pixel
    // rows and 16 pixels.
    std::size_t start = (std::size_t(row) * width_ + column) * glyphSize;
    for (const std::uint8_t bits : styledGlyph(cell, blinkVisible)) {
        for (int x = 0; x < glyphSize; ++x)
            shades_[start + x] = (bits << x & 0x80) != 0 ? foreground : background;
        start += width_;
    }
}

void BackBuffer::readRow(int left, int y, std::span<Shade> shades) const {
    std::ranges::fill(shades, margin_);
    const vanta::box2i wanted = vanta::box2i::rectangle(left, y, int(shades.size()), 1);
    const vanta::box2i inGrid = wanted.intersection(layout_.pixelsOf({{}, layout_.gridSize}));
    if (inGrid.empty())
        return;

    const int scale = layout_.scale;
    const vanta::vec2i start = inGrid.min - layout_.origin;
    const Shade* source = &shades_[std::size_t(start.y / scale) * width_ + start.x / scale];
    // The row may begin inside an enlarged pixel: at scale 3, `start.x` 7 is in font pixel 2 with
    // one repeat already past, so two more follow before `source` moves on.
    int repeats = start.x % scale;
    for (Shade& shade : shades.subspan(inGrid.min.x - left, inGrid.width())) {
        shade = *source;
        if (++repeats == scale) {
            repeats = 0;
            ++source;
        }
    }
}

} // namespace glyphterm
