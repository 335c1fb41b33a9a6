#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"
#include "vanta/pbrwidgets/knob_image.h"

namespace corvex {

/// The three maps that `onDrawPBR` gets.
struct LitMaps {
    vanta::ImageRef<vanta::RGBA> diffuse;
    vanta::ImageRef<vanta::L16> depth;
    vanta::ImageRef<vanta::RGBA> material;
};

/// How a `LitPicture` is drawn. A widget derives from it, so that scripts can set these.
struct LitStyle {
    std::uint8_t emissive = 0;
    bool drawsToDiffuse = true;
    bool drawsToDepth = true;
    bool drawsToMaterial = true;
    bool flipX = false;
    bool flipY = false;
};

/// The style of a picture that glows under the mouse.
struct LitControlStyle : LitStyle {
    std::uint8_t emissiveHovered = 60;
    std::uint8_t emissiveDragged = 120;

    /// With the emissive amount that `control` has just now.
    LitStyle styleFor(const vanta::UIElement& control) const;
};

/// Draws a 16-bit `KnobImage` into the maps at any size. It resamples only when the size or a flip changes.
class LitPicture {
public:
    /// `image` outlives this object.
    explicit LitPicture(const vanta::KnobImage& image) : image_(image) {}

    /// Of one frame: its width over its height.
    double aspectRatio() const;

    /// Stretches the picture over `place`, and composites it where that is dirty.
    void draw(const LitMaps& maps, vanta::DirtyRects dirtyRects, const vanta::box2i& place,
              const LitStyle& style);
    /// Frees the resampled copy, until the next draw.
    void release() { strip_ = {}; }

private:
    void lazyResizeBADAMA16(vanta::vec2i size, bool flipX, bool flipY);

    const vanta::KnobImage& image_;
    vanta::OwnedImage<vanta::RGBA16> strip_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace corvex
