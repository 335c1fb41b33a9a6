#pragma once

#include "vanta/client/parameters.h"
#include "vanta/gui/element.h"

namespace corvex {

enum class ClickableShape { disc, square };

/// A dot, such as a mark on a knob's scale, that sets a parameter to one value.
class UIClickableValue : public vanta::UIElement {
public:
    /// `value` is in the parameter's units.
    UIClickableValue(vanta::UIContext& context, vanta::FloatParameter& parameter, float value)
        : UIElement(context, vanta::UIElementFlags::drawsPBR), parameter_(parameter), value_(value) {}

    vanta::RGBA color{80, 80, 80, 0};
    vanta::RGBA colorHovered{80, 255, 80, 100};
    float radius = 3; ///< In pixels; of a square, half its side.
    float opacity = 1;
    bool onlyWhenHovered = false;
    ClickableShape shape = ClickableShape::disc;

    void onMouseEnter() override { setDirtyWhole(); }
    void onMouseExit() override { setDirtyWhole(); }
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    vanta::FloatParameter& parameter_;
    float value_;
};

} // namespace corvex
