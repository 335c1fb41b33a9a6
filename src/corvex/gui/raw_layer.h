#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"

namespace corvex {

/// A picture stretched over the element and laid over the lit UI. It never takes the mouse.
class UIRawLayer : public vanta::UIElement {
public:
    /// The pixels of `picture` outlive the layer.
    UIRawLayer(vanta::UIContext& context, vanta::ImageRef<const vanta::RGBA> picture)
        : UIElement(context, vanta::UIElementFlags::drawsRaw | vanta::UIElementFlags::drawAloneRaw),
          picture_(picture) {}

    /// Says that the picture's colour is already weighted by its alpha.
    void setPremultiplied(bool premultiplied);
    /// 0 is grey, and 1 the picture's own colour.
    void setSaturation(float saturation);

    bool contains(int /*x*/, int /*y*/) const override { return false; }
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;
    void onStopDraw() override { resized_ = {}; }

private:
    void invalidate();

    vanta::ImageRef<const vanta::RGBA> picture_;
    vanta::OwnedImage<vanta::RGBA> resized_;
    bool premultiplied_ = false;
    float saturation_ = 1;
};

} // namespace corvex
