#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/pbrwidgets/knob.h"
#include "vanta/pbrwidgets/knob_image.h"

namespace vanta {

/// A knob whose disc is a picture, stretched over the element and turned by the value.
class UIImageKnob : public UIKnob {
public:
    /// `picture` outlives the knob.
    UIImageKnob(UIContext& context, const KnobImage& picture, Parameter& parameter)
        : UIKnob(context, parameter), picture_(picture) {}

    bool drawToDiffuse = true;
    bool drawToDepth = true;
    bool drawToMaterial = true;
    std::uint8_t emissive = 0;
    std::uint8_t emissiveHovered = 0;
    std::uint8_t emissiveDragged = 0;

    // For 16-bit pictures.
    float oversampleTexture = 1;  ///< The picture is turned at this many times the element's resolution.
    int diffuseInterpolation = 0; ///< 0 is bilinear, anything else bicubic.
    int depthInterpolation = 0;
    int materialInterpolation = 0;

    void reflow() override;
    void onStopDraw() override;

protected:
    void drawKnob(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                  DirtyRects dirtyRects) override;

private:
    /// One pixel of each map.
    struct Target {
        RGBA& diffuse;
        L16& depth;
        RGBA& material;
    };

    /// The frames of an 8-bit picture at the element's size.
    struct LegacyFrames {
        OwnedImage<L16> coverage;
        OwnedImage<L16> depth;
        OwnedImage<RGBA> diffuse;
        OwnedImage<RGBA> material;
    };

    /// Brings `strip_` to three frames of this size.
    void lazyResizeBADAMA16(vec2i frameSize);
    void drawPixel(Target target, vec2f source, std::uint8_t glow) const;
    void drawLegacyPixel(Target target, vec2f source, std::uint8_t glow) const;

    const KnobImage& picture_;
    OwnedImage<RGBA16> strip_; ///< The frames of a 16-bit picture; empty while the knob is hidden.
    LegacyFrames legacy_;
};

} // namespace vanta
