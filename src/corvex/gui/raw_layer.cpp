/*
 * Resizes the picture to the element once and keeps the result in resized_, which each draw then
 * lays over the dirty rects. A new size, a changed setting or a stop in drawing outdates or
 * empties that copy, and the next onDrawRaw builds it again.
 */
#include "corvex/gui/raw_layer.h"

#include "vanta/gui/overlay.h"

namespace corvex {
namespace {

using namespace vanta;

// At 0 each channel becomes the luma: {200, 100, 50} gives 117.65, which the added 0.5 rounds to
// 118.
void saturate(ImageRef<RGBA> picture, float saturation) {
    for (int y = 0; y < picture.h; ++y) {
        for (RGBA& pixel : picture.scanline(y)) {
            const float luma = 0.2126f * float(pixel.r) + 0.7152f * float(pixel.g) + 0.0722f * float(pixel.b);
            const auto scaled = [=](float channel) {
                return std::uint8_t(std::clamp((channel - luma) * saturation + luma + 0.5f, 0.0f, 255.0f));
            };
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

} // namespace

void UIRawLayer::setPremultiplied(bool premultiplied) {
    premultiplied_ = premultiplied;
    invalidate();
}

void UIRawLayer::setSaturation(float saturation) {
    saturation_ = saturation;
    invalidate();
}

void UIRawLayer::invalidate() {
    // Marking the element dirty would not be enough, as onDrawRaw reuses a copy whose size still
    // matches.
    resized_ = {};
    setDirtyWhole();
}

void UIRawLayer::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const Alpha alpha = premultiplied_ ? Alpha::premultiplied : Alpha::straight;
    if (!resized_.hasSize(width(), height())) {
        resized_.size(width(), height());
        ImageResizer::resize(picture_, resized_, resizeChannelsFor(alpha), ResizeFilter::mks2013HalfSharp,
                             &context().globalThreadPool());
        if (saturation_ != 1)
            saturate(resized_, saturation_);
    }
    overlay(rawMap, dirtyRects, resized_, {}, alpha);
}

} // namespace corvex
