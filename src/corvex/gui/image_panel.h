#pragma once

#include "corvex/gui/lit_picture.h"

namespace corvex {

/// A still picture, stretched over the element and lit with the rest. Clicks pass through it.
class UIImagePanel : public vanta::UIElement, public LitStyle {
public:
    /// `image` is of the 16-bit kind, and outlives the panel.
    UIImagePanel(vanta::UIContext& context, const vanta::KnobImage& image)
        : UIElement(context, vanta::UIElementFlags::drawsPBR), picture_(image) {}

    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override {
        picture_.draw({diffuseMap, depthMap, materialMap}, dirtyRects, {0, 0, width(), height()}, *this);
    }
    void onStopDraw() override { picture_.release(); }

private:
    LitPicture picture_;
};

} // namespace corvex
