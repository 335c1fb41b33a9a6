#pragma once

#include "vanta/client/parameters.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/gui/switch_control.h"

namespace vanta {

/// A switch that shows one of two pictures on the raw layer.
class UIImageSwitch : public UISwitchControl {
public:
    /// The pictures have straight alpha, are stretched over the element, and outlive it.
    UIImageSwitch(UIContext& context, BoolParameter& parameter, ImageRef<const RGBA> onImage,
                  ImageRef<const RGBA> offImage)
        : UISwitchControl(context, UIElementFlags::drawsRaw, parameter), onImage_(onImage),
          offImage_(offImage) {}

    void reflow() override;
    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override;

private:
    ImageRef<const RGBA> onImage_;
    ImageRef<const RGBA> offImage_;
    OwnedImage<RGBA> onImageScaled_;
    OwnedImage<RGBA> offImageScaled_;
};

} // namespace vanta
