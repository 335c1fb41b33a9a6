#pragma once

#include "vanta/canvas/canvas.h"
#include "vanta/gui/element.h"

#include <span>

namespace corvex {

/// A rounded, bordered button for the editor's corners, which lights up under the mouse. It is drawn in a
/// square of 24 units that is stretched over the element.
class UICornerButton : public vanta::UIElement {
public:
    using UIElement::UIElement;

    vanta::RGBA color = {180, 180, 180, 255}; ///< Of the icon.
    vanta::RGBA colorBorder = {180, 180, 180, 255};
    vanta::RGBA colorBackground = {0, 0, 0, 255};
    vanta::RGBA colorHighlight = {255, 255, 255, 255}; ///< Of the icon and the border while hovered.
    float borderRadius = 0;                            ///< In units.

    void onMouseEnter() override { setDirtyWhole(); }
    void onMouseExit() override { setDirtyWhole(); }
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

protected:
    /// The canvas comes scaled to the square and set to the icon's colour.
    virtual void drawIcon(vanta::Canvas& canvas) = 0;

    static void fillPolygon(vanta::Canvas& canvas, std::span<const vanta::vec2f> corners);

private:
    void fillPlate(float inset, vanta::RGBA plateColor);

    vanta::Canvas canvas_;
};

} // namespace corvex
