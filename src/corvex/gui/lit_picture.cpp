/*
 * Scales a knob image to the size asked for, caches the result and blends it into the PBR maps.
 * draw refreshes the cache through lazyResizeBADAMA16, then composites each dirty part from the
 * diffuse, depth and material frames, which sit side by side in strip_. The flips are baked into
 * that cache, while the rest of the style is applied at each draw.
 */
#include "corvex/gui/lit_picture.h"

namespace corvex {
namespace {

using namespace vanta;

void mirrorLeftToRight(ImageRef<RGBA16> frame) {
    for (int y = 0; y < frame.h; ++y)
        std::ranges::reverse(frame.scanline(y));
}

void mirrorTopToBottom(ImageRef<RGBA16> strip) {
    // An odd middle row stays in place: 5 rows need 2 swaps.
    for (int y = 0; y < strip.h / 2; ++y)
        std::ranges::swap_ranges(strip.scanline(y), strip.scanline(strip.h - 1 - y));
}

/// The views are of one size.
template <class Pixel, class Blend>
void composite(ImageRef<const RGBA16> over, ImageRef<Pixel> under, Blend blend) {
    for (int y = 0; y < over.h; ++y) {
        const RGBA16* const source = over.row(y);
        Pixel* const target = under.row(y);
        for (int x = 0; x < over.w; ++x) {
            // A source pixel with every channel at 0 leaves the map as it was.
            if (source[x] != RGBA16{})
                target[x] = blend(source[x], target[x]);
        }
    }
}

} // namespace

LitStyle LitControlStyle::styleFor(const UIElement& control) const {
    // Copies the base part alone. A drag wins over hovering, and with neither the plain `emissive`
    // stays.
    LitStyle style = static_cast<const LitStyle&>(*this);
    if (control.isDragged())
        style.emissive = emissiveDragged;
    else if (control.isMouseOver())
        style.emissive = emissiveHovered;
    return style;
}

double LitPicture::aspectRatio() const {
    const auto frame = image_.frame(KnobImage::diffuse);
    return double(frame.w) / frame.h;
}

void LitPicture::lazyResizeBADAMA16(vec2i size, bool flipX, bool flipY) {
    if (strip_.hasSize(KnobImage::numFrames * size.x, size.y) && flipX == flippedX_ && flipY == flippedY_)
        return;
    strip_.size(KnobImage::numFrames * size.x, size.y);
    // Starts again from the image, so the mirroring below does not act on a strip that is mirrored
    // already.
    image_.resampleInto(strip_);
    flippedX_ = flipX;
    flippedY_ = flipY;
    if (flipY)
        mirrorTopToBottom(strip_);
    // Goes frame by frame, since reversing whole rows of the strip would also swap the places of
    // the frames.
    if (flipX) {
        for (const auto frame : {KnobImage::diffuse, KnobImage::depth, KnobImage::material})
            mirrorLeftToRight(frameOfStrip(strip_.view(), frame));
    }
}

void LitPicture::draw(const LitMaps& maps, DirtyRects dirtyRects, const box2i& place, const LitStyle& style) {
    if (place.empty())
        return;
    lazyResizeBADAMA16(place.size(), style.flipX, style.flipY);
    for (const box2i& rect : dirtyRects) {
        const box2i area = rect.intersection(place);
        if (area.empty())
            continue;
        const auto partOf = [&](KnobImage::Frame frame) {
            // From element to frame coordinates: with `place` at (10, 20), an area that starts at
            // (15, 20) reads the frame from (5, 0).
            return frameOfStrip(strip_.view(), frame).cropped(area.translate(-place.min));
        };
        if (style.drawsToDiffuse) {
            composite(partOf(KnobImage::diffuse), maps.diffuse.cropped(area),
                      [&style](RGBA16 over, RGBA under) { return diffuseOver(over, under, style.emissive); });
        }
        if (style.drawsToDepth)
            composite(partOf(KnobImage::depth), maps.depth.cropped(area), depthOver);
        if (style.drawsToMaterial)
            composite(partOf(KnobImage::material), maps.material.cropped(area), materialOver);
    }
}

} // namespace corvex
