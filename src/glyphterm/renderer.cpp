/*
 * Brings the output image up to date with a screen while redoing as little as it can. The setters
 * only raise stale flags, and `invalidateChars` compares the screen with `shown_` to find the
 * damaged areas. `render` then passes these areas through the back buffer, the glow and the
 * effects, and writes the result to the output. The damage has to be computed before
 * `drawChangedCells`, which overwrites `shown_` with the new screen.
 */
#include "glyphterm/renderer.h"

#include <algorithm>
#include <cstring>

namespace glyphterm {
namespace {

using vanta::box2i;

/// The options less those that leave the picture as it is.
GT_Options lookOf(GT_Options options) {
    // The blend mode concerns only the way to the output, and `setOptions` compares it separately.
    // The other two change no rendered pixel by themselves, so a new value need not cause a full
    // redraw.
    options.blendMode = {};
    options.incrementalOutput = {};
    options.blinkPeriodMs = {};
    return options;
}

void blendOver(std::span<const Color> source, std::uint8_t* target) {
    for (const Color color : source) {
        // A channel of 200 with alpha 128 over 100 gives (25600 + 12700) / 255 = 150. Alpha 0
        // keeps the target, and 255 replaces it.
        for (const int channel : {color.r, color.g, color.b, color.a}) {
            *target = std::uint8_t((channel * color.a + *target * (255 - color.a)) / 255);
            ++target;
        }
    }
}

} // namespace

void Renderer::setOptions(const GT_Options& options) {
    // The flags add up until a render clears them, so several changes in between are not lost.
    allStale_ |= lookOf(options) != lookOf(options_);
    outputStale_ |= options.blendMode != options_.blendMode;
    options_ = options;
}

void Renderer::setOutput(const Output& output) {
    outputStale_ |= output != output_;
    output_ = output;
}

box2i Renderer::getUpdateRect(const Screen& screen) {
    return invalidateChars(screen).output;
}

void Renderer::render(const Screen& screen) {
    const Damage damage = invalidateChars(screen);
    // Returning here leaves the flags raised, and the first render with a real size draws
    // everything.
    if (layout_.bounds().empty())
        return;
    if (allStale_) {
        back_.reset(layout_, options_);
        glow_.reset(layout_, options_);
        effects_.reset(layout_, options_);
    }
    drawChangedCells(screen);
    glow_.applyBlur(damage.emission, back_, screen.palette);
    effects_.applyEffects(damage.picture, back_, glow_, screen.palette);
    postToOut(damage.output);
    allStale_ = false;
    outputStale_ = false;
}

void Renderer::releaseBuffers() {
    back_ = {};
    glow_ = {};
    effects_ = {};
    allStale_ = true;
    outputStale_ = true;
}

void Renderer::recomputeLayout(const Screen& screen) {
    const Layout layout = Layout::fit({output_.width, output_.height}, screen.size, options_);
    const int margin = options_.outerColor % paletteSize;
    // The margin belongs to no cell, so `hasChanged` would miss a new colour there. As `layout_`
    // is replaced at once, even by `getUpdateRect`, only the flag tells the next render that the
    // layout changed.
    allStale_ |= layout != layout_ || screen.palette[margin] != shown_.palette[margin];
    layout_ = layout;
}

Renderer::Damage Renderer::invalidateChars(const Screen& screen) {
    recomputeLayout(screen);
    box2i changed;
    box2i shiny;
    for (int row = 0; row < screen.size.y; ++row) {
        for (int column = 0; column < screen.size.x; ++column) {
            if (!hasChanged(screen, column, row))
                continue;
            const box2i cell = box2i::rectangle(column, row, 1, 1);
            // The old style counts too: a cell that has just stopped being shiny still has glow to
            // be removed. When all is stale, `shown_` may have another size and must not be
            // indexed.
            const int styles = screen.at(column, row).style | (allStale_ ? 0 : shown_.at(column, row).style);
            // The damage is one bounding box, so changes in two opposite corners cover the whole
            // grid.
            changed = changed.expand(cell);
            if ((styles & style::shiny) != 0)
                shiny = shiny.expand(cell);
        }
    }

    // The video effect smears a pixel's chroma over its neighbour, however small the glow is.
    const int reach = std::max(glowRadius(layout_, options_), options_.crtEffect ? 1 : 0);
    const box2i whole = layout_.bounds();
    const box2i picture = allStale_ ? whole : layout_.widen(layout_.pixelsOf(changed), reach);
    return {.emission = allStale_ && options_.outerGlow ? whole : layout_.pixelsOf(shiny),
            .picture = picture,
            .output = outputStale_ || !options_.incrementalOutput ? whole : picture};
}

bool Renderer::hasChanged(const Screen& screen, int column, int row) const {
    const GT_Cell& cell = screen.at(column, row);
    const auto recolored = [&](int index) { return screen.palette[index] != shown_.palette[index]; };
    // `allStale_` has to come first. A new grid size raises it through the layout, which keeps the
    // later terms from reading `shown_` out of range.
    return allStale_ || cell != shown_.at(column, row) || recolored(cell.foreground()) ||
           recolored(cell.background()) ||
           ((cell.style & style::blink) != 0 && screen.blinkVisible != shown_.blinkVisible);
}

void Renderer::drawChangedCells(const Screen& screen) {
    for (int row = 0; row < screen.size.y; ++row)
        for (int column = 0; column < screen.size.x; ++column)
            if (hasChanged(screen, column, row))
                back_.drawCharToBack(column, row, screen.at(column, row), screen.blinkVisible);

    shown_.size = screen.size;
    shown_.cells.clear();
    shown_.cells.append(screen.cells);
    shown_.palette = screen.palette;
    shown_.blinkVisible = screen.blinkVisible;
}

void Renderer::postToOut(box2i area) const {
    for (int y = area.min.y; y < area.max.y; ++y) {
        const std::span<const Color> source(effects_.row(y) + area.min.x, area.width());
        // Rows are found in bytes through the pitch, since they may be padded.
        std::uint8_t* const row = static_cast<std::uint8_t*>(output_.pixels) + y * output_.pitch;
        std::uint8_t* const target = row + area.min.x * sizeof(Color);
        if (options_.blendMode == BlendMode::copy)
            std::memcpy(target, source.data(), source.size_bytes());
        else
            blendOver(source, target);
    }
}

} // namespace glyphterm
