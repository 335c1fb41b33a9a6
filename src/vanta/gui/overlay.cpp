/*
 * Blends a picture over the dirty parts of a map, and converts pictures to premultiplied alpha.
 * Each dirty rectangle is cut to the picture and blended row by row, four pixels at a time.
 */
#include "vanta/gui/overlay.h"

#include "vanta/graphics/pixel_lanes.h"

namespace vanta {
namespace {

/// Of four pixels. Saturates, as a sharpening filter can leave a premultiplied colour above its alpha.
template <Alpha alpha>
Int4 blendFour(Int4 over, Int4 under) {
    // The mask drops the sign bits that the shift drags in. The alpha is then copied to all four
    // bytes: 0x80 becomes 0x8080 and then 0x80808080.
    Int4 weights = over >> 24 & 0xFF;
    weights = weights | weights << 8;
    weights = weights | weights << 16;
    const auto half = [&](auto widen) {
        if constexpr (alpha == Alpha::straight)
            return blendBytes(widen(over), widen(under), widen(weights));
        else
            return widen(over) + blendBytes(0, widen(under), widen(weights));
    };
    return toBytes(half(Short8::widenedLow), half(Short8::widenedHigh));
}

template <Alpha alpha>
void blendRow(RGBA* under, const RGBA* over, int length) {
    int x = 0;
    for (; x + 4 <= length; x += 4) {
        // Four pixels that are zero throughout would change nothing, so the map is not even read.
        if (const Int4 top = Int4::load(over + x); !isZero(top))
            blendFour<alpha>(top, Int4::load(under + x)).store(under + x);
    }
    // The last one to three pixels go through the same blend one by one, so that nothing past the
    // row's end is touched.
    for (; x < length; ++x) {
        const Int4 blended =
            blendFour<alpha>(std::bit_cast<std::int32_t>(over[x]), std::bit_cast<std::int32_t>(under[x]));
        under[x] = std::bit_cast<RGBA>(blended[0]);
    }
}

} // namespace

void overlay(ImageRef<RGBA> rawMap, DirtyRects dirtyRects, ImageRef<const RGBA> picture, vec2i origin,
             Alpha alpha) {
    const auto blend = alpha == Alpha::straight ? blendRow<Alpha::straight> : blendRow<Alpha::premultiplied>;
    for (const box2i& rect : dirtyRects) {
        // The rectangles must not overlap, or the shared pixels are blended twice.
        const box2i area = rect.intersection(picture.bounds().translate(origin));
        if (area.empty())
            continue;
        for (int y = area.min.y; y < area.max.y; ++y)
            blend(&rawMap.at(area.min.x, y), &picture.at(area.min.x - origin.x, y - origin.y), area.width());
    }
}

// Must run only once on a picture: at alpha 128, a channel of 200 becomes 100, and a second run
// would make it 50.
void premultiply(ImageRef<RGBA> picture) {
    for (int y = 0; y < picture.h; ++y) {
        for (RGBA& pixel : picture.scanline(y)) {
            const auto weighted = [&pixel](unsigned channel) {
                return std::uint8_t((channel * pixel.a + 128) / 255);
            };
            pixel = {weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a};
        }
    }
}

} // namespace vanta
