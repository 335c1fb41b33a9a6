/*
 * Draws the button afresh for each dirty rectangle: a plate in the border's colour, a smaller one
 * in the background's on top, and then the icon that the derived class supplies.
 */
#include "corvex/os/corner_button.h"

#include "vanta/canvas/round_rect.h"

namespace corvex {
namespace {

constexpr float side = 24;
constexpr float borderWidth = 2;

} // namespace

void UICornerButton::onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) {
    for (const vanta::box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        // An element 48 pixels wide gets a scale of 2, so the drawing code can keep to its 24
        // units.
        canvas_.scale(float(width()) / side, float(height()) / side);
        fillPlate(0, isMouseOver() ? colorHighlight : colorBorder);
        fillPlate(borderWidth, colorBackground);
        // Has to follow the plates, as fillPlate sets a fill colour of its own.
        canvas_.fillStyle(isMouseOver() ? colorHighlight : color);
        drawIcon(canvas_);
    }
}

void UICornerButton::fillPlate(float inset, vanta::RGBA plateColor) {
    canvas_.fillStyle(plateColor);
    canvas_.beginPath();
    roundRect(canvas_, inset, inset, side - 2 * inset, side - 2 * inset, borderRadius);
    canvas_.fill();
}

void UICornerButton::fillPolygon(vanta::Canvas& canvas, std::span<const vanta::vec2f> corners) {
    canvas.beginPath();
    // Starting at the last corner lets the first lineTo draw the closing edge. There must be at
    // least one corner, since back() needs one.
    canvas.moveTo(corners.back().x, corners.back().y);
    for (const vanta::vec2f corner : corners)
        canvas.lineTo(corner.x, corner.y);
    canvas.fill();
}

} // namespace corvex
