/*
 * Draws elements from buffers that hold their last picture. A draw first fits the buffers to the
 * element's size, then repaints them if the element was marked dirty or the size changed, and
 * finally blends the dirty rectangles into the layer. The buffers cover the whole element, whereas
 * the layer is cropped to the visible part, so blending has to shift between the two. Once drawing
 * stops the buffers are emptied, which the next draw sees as a change of size.
 */
#include "vanta/gui/buffered_element.h"

#include "vanta/graphics/pixel_lanes.h"

#include <algorithm>

namespace vanta {
namespace {

constexpr L8 transparent{0};
constexpr RGBA black{0, 0, 0, 255};
constexpr RGBA grey{128, 128, 128, 0};
constexpr RGBA metal{128, 255, 128, 255};

/// Gives the buffers the element's size; true when they had another.
template <class... Pixels>
bool followSize(const UIElement& element, OwnedImage<Pixels>&... buffers) {
    // One buffer of another size is enough to have all of them sized. Their pixels are then
    // undefined, so a caller that gets true must fill them.
    if ((buffers.hasSize(element.width(), element.height()) && ...))
        return false;
    (buffers.size(element.width(), element.height()), ...);
    return true;
}

void blendRow(RGBA* under, const RGBA* over, const L8* opacity, int length) {
    int x = 0;
    for (; x + 4 <= length; x += 4) {
        Int4 weights(opacity[x].l, opacity[x + 1].l, opacity[x + 2].l, opacity[x + 3].l);
        // Four transparent pixels leave `under` as it is, so the loads and the store can be
        // skipped.
        if (isZero(weights))
            continue;
        // Spreads each opacity over the four bytes of its pixel, 0x80 becoming 0x8080 and then
        // 0x80808080, so that all channels get the same weight.
        weights = weights | weights << 8;
        weights = weights | weights << 16;
        const Int4 top = Int4::load(over + x);
        const Int4 bottom = Int4::load(under + x);
        const auto half = [&](auto widen) { return blendBytes(widen(top), widen(bottom), widen(weights)); };
        toBytes(half(Short8::widenedLow), half(Short8::widenedHigh)).store(under + x);
    }
    // The last one to three pixels, with the same rounding as above: 200 over 100 at weight 128
    // gives 38300 / 255, thus 150.
    for (; x < length; ++x)
        under[x] = blendColor(over[x], under[x], opacity[x].l);
}

void blendRow(L16* under, const L16* over, const L8* opacity, int length) {
    for (int x = 0; x < length; ++x) {
        // The factor 257 maps 0 to 255 exactly onto 0 to 65535, so full opacity replaces the depth
        // completely.
        if (opacity[x] != transparent)
            under[x] = blendColor(over[x], under[x], std::uint16_t(opacity[x].l * 257));
    }
}

template <class Pixel>
void blendInto(ImageRef<Pixel> layer, const UIElement& element, const OwnedImage<Pixel>& buffer,
               const OwnedImage<L8>& opacities, DirtyRects dirtyRects) {
    // The layer lacks the part of the element that lies left of the UI or above it.
    const int left = std::max(0, -element.position().min.x);
    // For an element at x = -10, `left` is 10: column 0 of the layer shows column 10 of the
    // buffer. The rectangles count from the layer's corner, so only the buffers need the shift.
    const int top = std::max(0, -element.position().min.y);
    for (const box2i& rect : dirtyRects) {
        const int x = rect.min.x;
        for (int y = rect.min.y; y < rect.max.y; ++y)
            blendRow(&layer.at(x, y), &buffer.at(left + x, top + y), &opacities.at(left + x, top + y),
                     rect.width());
    }
}

} // namespace

void UIBufferedElementRaw::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const bool resized = followSize(*this, colorBuffer_, opacityBuffer_);
    // The mark is asked for first, so that it is also taken when the size has changed. The other
    // way round it would survive and cause a second painting.
    if (takeOwnDirtyMark() || resized) {
        // A resize clears even when the old picture was to be kept, because it does not survive
        // `size`.
        if (preClearBuffers_ || resized) {
            colorBuffer_.view().fill(black);
            opacityBuffer_.view().fill(transparent);
        }
        onDrawBufferedRaw(colorBuffer_, opacityBuffer_);
    }
    blendInto(rawMap, *this, colorBuffer_, opacityBuffer_, dirtyRects);
}

void UIBufferedElementRaw::onStopDraw() {
    colorBuffer_ = {};
    opacityBuffer_ = {};
}

void UIBufferedElementPBR::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                     ImageRef<RGBA> materialMap, DirtyRects dirtyRects) {
    const bool resized = followSize(*this, diffuseBuffer_, depthBuffer_, materialBuffer_,
                                    diffuseOpacityBuffer_, depthOpacityBuffer_, materialOpacityBuffer_);
    if (takeOwnDirtyMark() || resized) {
        // The fills matter where an element raises an opacity without painting that map: the
        // neutral value then shows through. The alpha of 0 in `grey` means no emission.
        diffuseBuffer_.view().fill(grey);
        depthBuffer_.view().fill(defaultDepth);
        materialBuffer_.view().fill(metal);
        for (OwnedImage<L8>* opacities :
             {&diffuseOpacityBuffer_, &depthOpacityBuffer_, &materialOpacityBuffer_})
            opacities->view().fill(transparent);
        onDrawBufferedPBR(diffuseBuffer_, depthBuffer_, materialBuffer_, diffuseOpacityBuffer_,
                          depthOpacityBuffer_, materialOpacityBuffer_);
    }
    // Each map has its own opacity, so an element can change the colour, for example, and leave
    // the depth beneath untouched.
    blendInto(diffuseMap, *this, diffuseBuffer_, diffuseOpacityBuffer_, dirtyRects);
    blendInto(materialMap, *this, materialBuffer_, materialOpacityBuffer_, dirtyRects);
    blendInto(depthMap, *this, depthBuffer_, depthOpacityBuffer_, dirtyRects);
}

void UIBufferedElementPBR::onStopDraw() {
    diffuseBuffer_ = {};
    depthBuffer_ = {};
    materialBuffer_ = {};
    diffuseOpacityBuffer_ = {};
    depthOpacityBuffer_ = {};
    materialOpacityBuffer_ = {};
}

} // namespace vanta
