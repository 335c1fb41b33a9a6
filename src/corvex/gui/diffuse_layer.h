#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"

namespace corvex {

/// A picture stretched over the element and painted into the diffuse map, so that it is lit with the surface
/// under it. Nothing glows there, and it never takes the mouse.
class UIDiffuseLayer : public vanta::UIElement {
public:
    /// The pixels of `image`, with straight alpha, outlive the layer.
    UIDiffuseLayer(vanta::UIContext& context, vanta::ImageRef<const vanta::RGBA> image)
        : UIElement(context, vanta::UIElementFlags::drawsPBR), image_(image) {}

    bool contains(int /*x*/, int /*y*/) const override { return false; }
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    vanta::ImageRef<const vanta::RGBA> image_;
    vanta::OwnedImage<vanta::RGBA> imageScaled_;
};

} // namespace corvex
