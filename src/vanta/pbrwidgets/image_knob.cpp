/*
 * Draws the knob's disc by walking the dirty pixels and finding, for each, the point of the
 * unturned picture that lands there. 8-bit pictures are resized to the element in reflow(), which
 * therefore has to run before drawing. 16-bit ones are resized into strip_ by the first draw that
 * needs them, and dropped in onStopDraw(). drawKnob() does the geometry for both kinds and hands
 * each pixel to drawPixel() or drawLegacyPixel(), which blend it into the enabled maps.
 */
#include "vanta/pbrwidgets/image_knob.h"

#include "vanta/graphics/image_resizer.h"
#include "vanta/graphics/sampling.h"

#include <cmath>

namespace vanta {
namespace {

using LegacyFrame = KnobImage::LegacyFrame;

/// The lanes must be within the components' range.
template <class Pixel>
Pixel roundedTo(Float4 lanes) {
    using Component = decltype(Pixel::r);
    // Adding a half before truncating rounds to nearest only while the lanes are not negative: 2.6
    // becomes 3.
    const Int4 whole = Int4::truncated(lanes + 0.5f);
    return {Component(whole[0]), Component(whole[1]), Component(whole[2]), Component(whole[3])};
}

// Converts to 16-bit grey at the source's size first, so that the resized values are not confined
// to the 256 levels of a byte.
template <class GreyOf>
void resizeAsGrey(ImageRef<const RGBA> frame, ImageRef<L16> target, ResizeFilter filter, GreyOf greyOf) {
    OwnedImage<L16> grey(frame.w, frame.h);
    for (int y = 0; y < frame.h; ++y)
        std::ranges::transform(frame.scanline(y), grey.row(y), greyOf);
    ImageResizer::resize(grey, target, filter);
}

} // namespace

void UIImageKnob::reflow() {
    if (!picture_.isLegacy())
        return;
    legacy_ = {{width(), height()}, {width(), height()}, {width(), height()}, {width(), height()}};
    // The factor 257 stretches a byte over the full 16 bits: 0 stays 0 and 255 becomes 65535.
    resizeAsGrey(picture_.legacyFrame(LegacyFrame::coverage), legacy_.coverage, ResizeFilter::automatic,
                 [](RGBA pixel) { return L16{std::uint16_t(pixel.r * 257)}; });
    resizeAsGrey(picture_.legacyFrame(LegacyFrame::depth), legacy_.depth, ResizeFilter::mks2021,
                 [](RGBA pixel) { return depthOfColor(pixel.r, pixel.g, pixel.b); });
    // Alpha is the emissive amount here, not coverage, so it must not weight the colours.
    ImageResizer::resize(picture_.legacyFrame(LegacyFrame::diffuse), legacy_.diffuse,
                         ResizeChannels::independent);
    ImageResizer::resize(picture_.legacyFrame(LegacyFrame::material), legacy_.material,
                         ResizeChannels::independent);
}

void UIImageKnob::onStopDraw() {
    // An empty strip fails the size check in lazyResizeBADAMA16(), so the next draw fills it
    // again.
    strip_ = {};
}

void UIImageKnob::lazyResizeBADAMA16(vec2i frameSize) {
    // The size is enough of a key because picture_ never changes. Checking it on each draw also
    // catches a new oversampleTexture, which triggers no reflow().
    if (strip_.hasSize(KnobImage::numFrames * frameSize.x, frameSize.y))
        return;
    strip_.size(KnobImage::numFrames * frameSize.x, frameSize.y);
    picture_.resampleInto(strip_);
}

void UIImageKnob::drawKnob(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                           DirtyRects dirtyRects) {
    const bool isLegacy = picture_.isLegacy();
    const float scale = isLegacy ? 1 : oversampleTexture;
    const vec2f frameSize{std::round(float(width()) * scale), std::round(float(height()) * scale)};
    // Keeps sources at least half a pixel inside the frame's edges. A frame without width or
    // height leaves nothing to sample, and returns before the strip is sized.
    const box2f sampled = box2f({}, frameSize).grow(-0.5f);
    if (sampled.empty())
        return;
    if (!isLegacy)
        lazyResizeBADAMA16({int(frameSize.x), int(frameSize.y)});

    const std::uint8_t restingGlow = isMouseOver() ? emissiveHovered : emissive;
    const std::uint8_t glow = isDragged() ? emissiveDragged : restingGlow;
    const vec2f middle = center();
    const float turn = rotation();
    // These are the steps through the picture for one pixel right and one pixel down on the map,
    // so they turn backwards. At a quarter turn and scale 1, perColumn is (0, -1): a pixel 10 to
    // the right of the middle reads 10 above it, and the picture's top shows on the right.
    const vec2f perColumn = vec2f{std::cos(turn), -std::sin(turn)} * scale;
    const vec2f perRow{-perColumn.y, perColumn.x};

    for (const box2i& area : dirtyRects) {
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) {
                // Unturned at scale 1 in a 100-pixel square, the middle is 49.5, so x = 0 reads 0
                // - 49.5 + 50 = 0.5, the centre of the first picture pixel.
                const vec2f source =
                    perColumn * (float(x) - middle.x) + perRow * (float(y) - middle.y) + frameSize / 2;
                if (!sampled.contains(source))
                    continue;
                const Target target{diffuseMap.at(x, y), depthMap.at(x, y), materialMap.at(x, y)};
                if (isLegacy)
                    drawLegacyPixel(target, source, glow);
                else
                    drawPixel(target, source, glow);
            }
        }
    }
}

// Each frame brings its own coverage in alpha, so the picture may have a different outline in each
// map.
void UIImageKnob::drawPixel(Target target, vec2f source, std::uint8_t glow) const {
    const auto sample = [&](KnobImage::Frame which, int interpolation) {
        const ImageRef<const RGBA16> frame = frameOfStrip(strip_.view(), which);
        return roundedTo<RGBA16>(interpolation == 0 ? sampleBilinear(frame, source.x, source.y)
                                                    : sampleBicubic(frame, source.x, source.y));
    };
    if (drawToDiffuse) {
        if (const RGBA16 over = sample(KnobImage::diffuse, diffuseInterpolation); over.a > 0)
            target.diffuse = diffuseOver(over, target.diffuse, glow);
    }
    if (drawToDepth) {
        if (const RGBA16 over = sample(KnobImage::depth, depthInterpolation); over.a > 0)
            target.depth = depthOver(over, target.depth);
    }
    if (drawToMaterial) {
        if (const RGBA16 over = sample(KnobImage::material, materialInterpolation); over.a > 0)
            target.material = materialOver(over, target.material);
    }
}

// One coverage frame serves all three maps here, so a pixel outside it is skipped before the other
// frames are sampled.
void UIImageKnob::drawLegacyPixel(Target target, vec2f source, std::uint8_t glow) const {
    const auto sample = [source](const auto& frame) {
        return sampleBilinear(frame.view(), source.x, source.y);
    };
    const float coverage = sample(legacy_.coverage) / 65535;
    if (coverage == 0)
        return;
    if (drawToDiffuse) {
        auto color = roundedTo<RGBA>(sample(legacy_.diffuse));
        // The glow adds to the picture's own emissive amount, and the cap keeps the byte from
        // wrapping: 200 + 80 gives 255.
        color.a = std::uint8_t(std::min(color.a + glow, 255));
        target.diffuse = blendColor(color, target.diffuse, blendWeight8(coverage));
    }
    if (drawToDepth)
        target.depth.l =
            std::uint16_t(std::lround(std::lerp(target.depth.l, sample(legacy_.depth), coverage)));
    if (drawToMaterial)
        target.material =
            blendColor(roundedTo<RGBA>(sample(legacy_.material)), target.material, blendWeight8(coverage));
}

} // namespace vanta
