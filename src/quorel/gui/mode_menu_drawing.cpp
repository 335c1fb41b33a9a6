/*
 * Paints the menu in layers. Each dirty rectangle gets the background, the plain tiles, the
 * glowing tiles and the text, and the mode pictures from the atlas then go on top. Plain tiles and
 * glows use two different canvases, which share addTile for the outline. The resized atlas is kept
 * between draws until onStopDraw releases it.
 */
#include "quorel/gui/mode_atlas.h"
#include "quorel/gui/mode_menu.h"
#include "quorel/model/pan_mode.h"
#include "vanta/canvas/round_rect.h"
#include "vanta/gui/overlay.h"

namespace quorel {

using namespace vanta;

namespace {

pathora::rgba toUnitRange(RGBA color) {
    return {float(color.r) / 255, float(color.g) / 255, float(color.b) / 255, float(color.a) / 255};
}

} // namespace

void UIModeMenu::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    lazyResize(tileSize());
    for (const box2i& rect : dirtyRects) {
        rawMap.cropped(rect).fill(bgColor);
        drawPlainTiles(rawMap, rect);
        // The current tile is drawn second, so its glow lies over the hovered one's where they
        // meet. When both are the same mode, it is drawn once.
        if (hovered_ && *hovered_ != current_)
            drawGlowingTile(rawMap, rect, *hovered_);
        drawGlowingTile(rawMap, rect, current_);
        drawText(rawMap, rect);
    }
    // Comes after the loop over the rectangles, so that no tile or glow covers a picture.
    for (int mode = 0; mode < numPanModes; ++mode) {
        vanta::overlay(rawMap, dirtyRects, resizedAtlas_.view().cropped(atlas::tileOf(mode, tileSize())),
                       getTileRect(mode).min, vanta::Alpha::straight);
    }
}

void UIModeMenu::onStopDraw() {
    // An empty image fails the size test in lazyResize, so the next draw builds it again.
    resizedAtlas_ = {};
    canvas_ = {};
    glowCanvas_ = {};
}

void UIModeMenu::lazyResize(vec2i tileSize) {
    if (resizedAtlas_.hasSize(atlas::columns * tileSize.x, atlas::rows * tileSize.y))
        return;
    // Sized in whole tiles, so that tileOf without a gap finds each picture at an exact pixel.
    // Tiles of 23 by 60 give 207 by 120.
    resizedAtlas_.size(atlas::columns * tileSize.x, atlas::rows * tileSize.y);
    ImageResizer::resize(atlas_, resizedAtlas_, ResizeChannels::srgb, ResizeFilter::mks2013HalfSharp,
                         &context().globalThreadPool());
}

template <class Path>
void UIModeMenu::addTile(Path& path, int mode) const {
    const box2i tile = getTileRect(mode);
    // Starts afresh for each tile, or a fill would paint the earlier tiles again.
    path.beginPath();
    roundRect(path, float(tile.min.x), float(tile.min.y), float(tile.width()), float(tile.height()),
              ofHeight(tileBorderRadius));
}

void UIModeMenu::drawPlainTiles(ImageRef<RGBA> rawMap, const box2i& rect) {
    canvas_.initialize(rawMap, rect);
    canvas_.fillStyle(tileBackground);
    for (int mode = 0; mode < numPanModes; ++mode) {
        // With nothing hovered, the first comparison is true for each mode, since an empty
        // optional equals no number.
        if (mode != hovered_ && mode != current_ && getTileRect(mode).intersects(rect)) {
            addTile(canvas_, mode);
            canvas_.fill();
        }
    }
}

void UIModeMenu::drawGlowingTile(ImageRef<RGBA> rawMap, const box2i& rect, int mode) {
    // Limits the work to the dirty part of the glow, and keeps the blur from painting outside it.
    const box2i area = rect.intersection(glowRect(mode));
    if (area.empty())
        return;
    const ImageRef<RGBA> pixels = rawMap.cropped(area);
    tintra::Image target;
    // A view onto the map's own pixels, so drawing on glowCanvas_ lands in rawMap with no copy
    // back.
    target.makeView(tintra::PixelType::rgba8, pixels.pixels, pixels.w, pixels.h, int(pixels.pitch));
    glowCanvas_.initialize(target);
    // Lets addTile use menu coordinates: if the area starts at (100, 50), that point becomes the
    // view's (0, 0).
    glowCanvas_.translate(float(-area.min.x), float(-area.min.y));

    const pathora::rgba glow = toUnitRange(mode == current_ ? shadowColorCurrent : shadowColorOver);
    const pathora::rgba fill = toUnitRange(mode == current_ ? tileBackgroundCurrent : tileBackgroundOver);
    // Scaled from a height of 600: a shadowLength of 10 blurs by 5 pixels in a menu 300 high.
    glowCanvas_.shadowBlur(shadowLength * scale());
    glowCanvas_.shadowColor(glow.r, glow.g, glow.b, glow.a);
    glowCanvas_.set_color(pathora::Pathora::brush_type::fill_style, fill.r, fill.g, fill.b, fill.a);
    addTile(glowCanvas_, mode);
    glowCanvas_.fill();
}

void UIModeMenu::drawText(ImageRef<RGBA> rawMap, const box2i& rect) const {
    const auto write = [&](const Font& font, std::string_view text, RGBA color, float x, float y) {
        // Both offsets are multiples of the height, x included. Subtracting the rectangle's corner
        // makes them relative to the cropped map.
        fillText(rawMap.cropped(rect), font, text, fontSizePx, 0, color, ofHeight(x) - float(rect.min.x),
                 ofHeight(y) - float(rect.min.y), HorizontalAlignment::left, VerticalAlignment::baseline);
    };
    // Pointing at a tile previews its description without selecting it, and the current mode's
    // returns when the mouse leaves.
    const int mode = hovered_.value_or(current_);
    const RGBA bodyColor = mode == current_ ? tileBackgroundCurrent : tileBackgroundOver;
    write(fontTitle_, PAN_MODE_LABELS[std::size_t(mode)], textColorTitle, textXTitle, textY);
    write(fontBody_, PAN_MODE_DESCRIPTION_L1[std::size_t(mode)], bodyColor, textXBody, textY);
    write(fontBody_, PAN_MODE_DESCRIPTION_L2[std::size_t(mode)], bodyColor, textXBody, textYBody2);
}

} // namespace quorel
