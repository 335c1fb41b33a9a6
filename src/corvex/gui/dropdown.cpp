/*
 * Shows an integer parameter's values as rows, and lets the mouse open the list, pick from it or
 * step through it. Row 0 is the lowest value; hit testing, picking and drawing all use the same
 * row height and depend on `opened_`.
 */
#include "corvex/gui/dropdown.h"

#include "vanta/gui/overlay.h"
#include "vanta/gui/parameter_gestures.h"

namespace corvex {

using namespace vanta;

// If the old scaled copy stayed, `onDrawBufferedRaw` would find that its size still fits and go on
// showing it.
void UIDropdown::setImage(OwnedImage<RGBA> image) {
    image_ = std::move(image);
    imageResized_ = {};
    textEnabled = false;
    setDirtyWhole();
}

void UIDropdown::setOpened(bool opened) {
    if (std::exchange(opened_, opened) != opened)
        setDirtyWhole();
}

bool UIDropdown::contains(int x, int y) const {
    return box2i(0, 0, width(), rowsShown() * rowHeight()).contains(vec2i{x, y});
}

void UIDropdown::onMouseExit() {
    parameter_.endParamHover();
    setDirtyWhole();
}

void UIDropdown::onMouseMove(int x, int y, int, int, MouseState) {
    mouse_ = {x, y};
    setDirtyWhole();
}

Click UIDropdown::onMouseClick(int x, int y, MouseButton, bool /*isDoubleClick*/, MouseState state) {
    // Also keeps the division below from meeting a row height of 0, since the box is then empty.
    if (!contains(x, y))
        return Click::unhandled;
    const bool picks = opened_ || state.altPressed;
    if (picks) {
        // The edit must be open while the value is set: `UIGlobalHint` ignores changes outside
        // one. With rows of 20 pixels and a lowest value of 2, a click at y = 45 is in row 2 and
        // sets 4.
        const ScopedParamEdit edit(parameter_);
        const int row = y / rowHeight();
        parameter_.setPlainFromGUI(state.altPressed ? parameter_.defaultValue()
                                                    : parameter_.minValue() + row);
    }
    setOpened(!picks);
    return Click::startDrag;
}

bool UIDropdown::onMouseWheel(int, int, int, int wheelDeltaY, MouseState) {
    cycleValue(parameter_, -std::clamp(wheelDeltaY, -1, 1));
    return true;
}

RGBA UIDropdown::rowColor(int row, int current) const {
    const bool isPointedAt = isMouseOver() && rowBox(row).contains(mouse_);
    if (!opened_)
        return isPointedAt ? menuColorCurrent : menuColor;
    if (isPointedAt)
        return menuColorSelected;
    return row == current ? menuColorCurrent : menuColor;
}

void UIDropdown::drawItem(ImageRef<RGBA> row, int item) const {
    const box2i whole[] = {row.bounds()};
    // Shifts the picture of the whole list up so that this item's strip lands on the row: item 3
    // with rows of 20 pixels moves it by -60.
    overlay(row, whole, imageResized_, -rowBox(item).min, Alpha::straight);
    if (textEnabled && std::size_t(item) < items_.size())
        fillText(row, font_, items_[std::size_t(item)], textSizePx, 0, textColor, float(row.w) / 2,
                 float(row.h) / 2);
}

void UIDropdown::onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) {
    // Scaled to whole rows rather than to `height()`, which may leave a remainder, so that strips
    // and rows line up.
    if (const int listHeight = numItems() * rowHeight();
        !image_.empty() && !imageResized_.hasSize(width(), listHeight)) {
        imageResized_.size(width(), listHeight);
        ImageResizer::resize(image_, imageResized_, ResizeChannels::srgb);
    }
    const int current = parameter_.value() - parameter_.minValue();
    for (int row = 0; row < rowsShown(); ++row) {
        const RGBA color = rowColor(row, current);
        opacity.cropped(rowBox(row)).fill({color.a});
        rawMap.cropped(rowBox(row)).fill(color);
        drawItem(rawMap.cropped(rowBox(row)), opened_ ? row : current);
    }
}

} // namespace corvex
