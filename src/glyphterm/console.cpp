/*
 * Keeps a grid of cells and a stack of print states, and leaves the pixels to the renderer. Text,
 * frames and picture layers all reach the grid through `put`, which takes colours and style from
 * the top state and drops positions outside the grid. `print` also moves the cursor and lets
 * `newline` scroll. `updateBlink` sets just a flag on the screen.
 */
#include "glyphterm/console.h"

#include "glyphterm/markup.h"
#include "vanta/core/text.h"

#include <algorithm>
#include <cmath>

namespace glyphterm {

void GT_Console::size(int columns, int rows) {
    screen_.size = {std::max(0, columns), std::max(0, rows)};
    screen_.cells.resize(std::size_t(screen_.size.x) * std::size_t(screen_.size.y));
    // Needed after a resize, since the old cells would turn up in other places once the row length
    // has changed.
    clear();
}

void GT_Console::setCursor(int column, int row) {
    top().column = column;
    top().row = row;
}

void GT_Console::pushState() {
    if (depth_ == maxDepth)
        return;
    states_[depth_] = state();
    ++depth_;
}

void GT_Console::popState() {
    // The bottom state stays, as `state` and `top` read the entry below `depth_`.
    if (depth_ == 1)
        return;
    const GT_State left = state();
    --depth_;
    setCursor(left.column, left.row);
}

void GT_Console::clear() {
    std::ranges::fill(screen_.cells, GT_Cell{});
    top() = {};
}

void GT_Console::print(std::string_view text) {
    while (!text.empty()) {
        put(state().column, state().row, vanta::popCodePoint(text));
        // Wraps as soon as the last column is filled, so a character in the bottom right cell
        // scrolls the grid at once.
        if (++top().column >= columns())
            newline();
    }
}

void GT_Console::newline() {
    // The number of rows to scroll. With 25 rows, row 24 gives 1 and the cursor stays on row 24;
    // row 23 gives 0.
    const int excess = std::max(0, state().row + 2 - rows());
    setCursor(0, state().row + 1 - excess);
    if (excess == 0)
        return;
    auto& cells = screen_.cells;
    // A cursor set far below the grid can make `excess` larger than the grid; `min` keeps the
    // pointer within the cells.
    GT_Cell* const firstKept = cells.begin() + std::ptrdiff_t(std::min(excess, rows())) * columns();
    // Copying forwards is right for this overlap, as the target lies before the source. The rows
    // set free get default cells, not the current colours.
    std::fill(std::copy(firstKept, cells.end(), cells.begin()), cells.end(), GT_Cell{});
}

void GT_Console::printMarkup(std::string_view text) {
    CCLInterpreter(*this).interpret(text);
}

void GT_Console::put(int column, int row, char32_t glyph) {
    if (contains(column, row))
        cell(column, row) = {glyph, packColors(state().foreground, state().background), state().style};
}

void GT_Console::box(int column, int row, int width, int height, const BoxGlyphs& glyphs) {
    if (width < 2 || height < 2)
        return;
    const auto [topLeft, topEdge, topRight, leftEdge, rightEdge, bottomLeft, bottomEdge, bottomRight] =
        glyphs;
    const int right = column + width - 1;
    const int bottom = row + height - 1;
    for (int x = column + 1; x < right; ++x) {
        put(x, row, topEdge);
        put(x, bottom, bottomEdge);
    }
    for (int y = row + 1; y < bottom; ++y) {
        put(column, y, leftEdge);
        put(right, y, rightEdge);
    }
    put(column, row, topLeft);
    put(right, row, topRight);
    put(column, bottom, bottomLeft);
    put(right, bottom, bottomRight);
}

void GT_Console::printXP(vanta::Bytes file, int layerMask) {
    printImage(pictures_.getOrCreateImage(file, palette()), layerMask);
}

void GT_Console::printImage(const GT_Image& image, int layerMask) {
    for (const GT_Image::Layer& layer : image.layers) {
        if ((layerMask & 1) != 0)
            printLayer(layer);
        // Bit 0 stands for the first layer: mask 5 prints layers 0 and 2. `allLayers` is -1, which
        // stays -1 when shifted.
        layerMask >>= 1;
    }
}

void GT_Console::printLayer(const GT_Image::Layer& layer) {
    for (int i = 0; i < int(layer.cells.size()); ++i) {
        const GT_Cell source = {layer.cells[i].glyph, layer.cells[i].color};
        if (source.glyph == GT_Image::transparent)
            continue;
        setForeground(source.foreground());
        setBackground(source.background());
        // Cells are stored row by row: at width 3, cell 7 goes 1 column right and 2 rows down. The
        // style is the current one.
        put(state().column + i % layer.width, state().row + i / layer.width, source.glyph);
    }
}

void GT_Console::updateBlink(double seconds) {
    const double period = renderer_.options().blinkPeriodMs / 1000;
    // Also guards the division by `period` below.
    if (period <= 0)
        return;
    // A long pause counts as one period at most.
    const double time = blinkTimer_ + std::min(period, seconds);
    screen_.blinkVisible = time < period / 2;
    blinkTimer_ = time - period * std::floor(time / period);
}

} // namespace glyphterm
