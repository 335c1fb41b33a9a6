/*
 * Merges one row of a shape's own layer into the row beneath it, channel by channel. compositeRow
 * picks the arithmetic: add and subtract run over the whole row, while lighten and darken skip
 * pixels with an alpha of 0. Merged pixels end up opaque.
 */
#include "vanta/canvas/composite.h"

#include <algorithm>

namespace vanta {
namespace {

template <class Merge>
RGBA mergeOpaque(RGBA under, RGBA over, Merge merge) {
    // Sums reach 510 and differences -255, which would wrap around in 8 bits without the clamp.
    const auto channel = [&](int d, int s) { return std::uint8_t(std::clamp(merge(d, s), 0, 255)); };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), 255};
}

template <class Merge>
void mergeAll(std::span<const RGBA> layer, RGBA* pixels, Merge merge) {
    for (std::size_t x = 0; x < layer.size(); ++x)
        pixels[x] = mergeOpaque(pixels[x], layer[x], merge);
}

/// The covered share of each pixel becomes what `pick` prefers; the rest of it stays.
template <class Pick>
void pickWhereCovered(std::span<const RGBA> layer, RGBA* pixels, Pick pick) {
    for (std::size_t x = 0; x < layer.size(); ++x) {
        const int alpha = layer[x].a;
        if (alpha == 0)
            continue;
        pixels[x] = mergeOpaque(pixels[x], layer[x], [&](int d, int s) {
            // The layer's colour is already scaled by its coverage, so d is scaled too before the
            // two are compared. Lighten with d = 200, s = 90 and alpha = 128 gives max(100, 90) +
            // 99 = 199.
            return pick((d * alpha) >> 8, s) + ((d * (255 - alpha)) >> 8);
        });
    }
}

} // namespace

void compositeRow(CompositeOperation operation, std::span<const RGBA> layer, RGBA* pixels) {
    switch (operation) {
    case CompositeOperation::add: mergeAll(layer, pixels, [](int d, int s) { return d + s; }); break;
    case CompositeOperation::subtract: mergeAll(layer, pixels, [](int d, int s) { return d - s; }); break;
    case CompositeOperation::lighten:
        pickWhereCovered(layer, pixels, [](int d, int s) { return std::max(d, s); });
        break;
    case CompositeOperation::darken:
        pickWhereCovered(layer, pixels, [](int d, int s) { return std::min(d, s); });
        break;
    case CompositeOperation::sourceOver: break;
    }
}

} // namespace vanta
