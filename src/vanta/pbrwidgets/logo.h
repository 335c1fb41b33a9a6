#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"
#include "vanta/gui/fade.h"

#include <string>

namespace vanta {

/// A picture on the diffuse map that glows under the pointer, and opens a web link when clicked.
class UILogo : public UIElement {
public:
    /// `picture` has straight alpha, and is stretched over the element.
    UILogo(UIContext& context, OwnedImage<RGBA> picture)
        : UIElement(context, UIElementFlags::drawsPBR | UIElementFlags::animated),
          picture_(std::move(picture)) {}

    std::string link = "https://example.com"; ///< When empty, clicks pass through.
    float animationTimeConstant = 30;         ///< Per second.
    std::uint8_t defaultEmissive = 0;         ///< Added over the whole element.
    std::uint8_t emissiveOn = 40;
    std::uint8_t emissiveOff = 0;

    void reflow() override;
    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;

private:
    OwnedImage<RGBA> picture_;
    OwnedImage<RGBA> resized_;
    Fade glow_;
};

} // namespace vanta
