/*
 * Paints the flattened path into the target, first its shadow and then the shape. Both passes ask
 * the same scanner for runs, walk runs as spans, and hand the spans to paintSpan, which alone
 * touches the target's pixels. The shadow first gathers alpha in a buffer of its own and blurs it
 * there.
 */
#include "pathora/blur.h"
#include "pathora/pathora.h"
#include "tintra/scanline.h"
#include "vanta/math/box.h"

namespace pathora {
namespace {

using vanta::box2i;

xy centreOf(int x, int y) {
    return {float(x) + 0.5f, float(y) + 0.5f};
}

// A run that ends coverage counts as a pixel too: runs at x 3 and 7 give a box from 3 to 8.
box2i boundsOf(std::span<const pixel_run> runs) {
    box2i bounds;
    for (const pixel_run run : runs)
        bounds = bounds.expand(box2i::rectangle(run.x, run.y, 1, 1));
    return bounds;
}

} // namespace

/// Composites `source(x)` into one span of the target, converting only those pixels to and from linear light.
template <class Source>
void Pathora::paintSpan(const Span& span, Source source) {
    constexpr auto floats = tintra::PixelType::rgbaf32;
    const int length = span.end - span.begin;
    if (length <= 0 || span.clip < visibleThreshold)
        return;
    const std::span<rgba> pixels = scanline_.span().first(length);
    auto* const converted = reinterpret_cast<std::uint8_t*>(pixels.data());
    std::uint8_t* const stored = target_.scanline(span.y) + span.begin * pixelTypeSize(target_.type());

    tintra::convertToIntermediateScanline(target_.type(), stored, floats, converted, length);
    fromGammaSpace(pixels, options_.gamma_curve);
    for (int x = span.begin; rgba & pixel : pixels) {
        const rgba before = premultiplied(pixel);
        const rgba after = composite(state_.composite_op, source(x++) * state_.global_alpha, before);
        // The clip mixes the finished result with the old pixel instead of weakening the source,
        // so that no operator alters what is clipped away. At a clip of 0.25, an `after` of 0.8
        // and a `before` of 0.4 give 0.5.
        pixel = unpremultiplied(after * span.clip + before * (1 - span.clip));
    }
    toGammaSpace(pixels, options_.gamma_curve);
    tintra::convertFromIntermediate(floats, converted, target_.type(), stored, length);
}

void Pathora::render_main(const paint_brush& brush) {
    // A target that `initialize` could not use has an empty mask, and a singular transform offers
    // no way back from pixels to the brush.
    if (state_.transform.determinant() == 0 || state_.mask.empty())
        return;
    const affine_matrix inverse = state_.transform.inverted();
    render_shadow(brush, inverse);

    // Asked for after the shadow, whose own call to the scanner would invalidate these runs.
    const auto runs = scanner_.lines_to_runs(lines_, {}, target_.width(), target_.height());
    // An operator that does not ignore an empty source must also run where the shape covers
    // nothing.
    forEachSpan(runs, state_.mask, [&](const Span& span) {
        if (span.coverage >= visibleThreshold || !ignoresEmptySource(state_.composite_op))
            paintSpan(span, [&](int x) {
                return paint_pixel(centreOf(x, span.y), brush, inverse) * span.coverage;
            });
    });
}

/// Works on the target enlarged by the blur's margin, since a shape just outside still casts a shadow into
/// it.
void Pathora::render_shadow(const paint_brush& brush, const affine_matrix& inverse) {
    if (state_.shadow_color.a == 0 || (state_.shadow_blur == 0 && state_.shadow_offset == xy{}))
        return;
    const GaussianBlur blur(state_.shadow_blur);
    const int margin = blur.margin();
    // Target pixel (0, 0) lies at (margin, margin) of the enlarged area.
    const xy offset = xy{float(margin), float(margin)} + state_.shadow_offset;
    const box2i area{0, 0, target_.width() + 2 * margin, target_.height() + 2 * margin};
    const auto runs = scanner_.lines_to_runs(lines_, offset, area.width(), area.height());
    if (runs.empty())
        return;

    const box2i box = boundsOf(runs).grow(margin).intersection(area);
    shadow_.assign(std::size_t(box.width()) * box.height(), 0);
    const auto shadowAt = [&](int x, int y) -> float& {
        return shadow_[std::size_t(y - box.min.y) * box.width() + (x - box.min.x)];
    };
    // Only alpha is kept, taken from the point of the shape that casts its shadow on this pixel.
    // The limits keep runs just beyond the area from indexing outside the buffer.
    forEachSpan(runs, {}, [&](const Span& span) {
        if (span.coverage >= visibleThreshold && span.y < box.max.y)
            for (int x = span.begin; x < std::min(span.end, box.max.x); ++x)
                shadowAt(x, span.y) =
                    paint_pixel(centreOf(x, span.y) - offset, brush, inverse).a * span.coverage;
    });
    blur.apply(shadow_, box.width(), box.height(), blurScratch_);

    const box2i onTarget = box.translate({-margin, -margin});
    forEachSpan({}, state_.mask, [&](Span span) {
        if (span.y < onTarget.min.y || span.y >= onTarget.max.y)
            return;
        // Trimming may leave the end before the beginning, which paintSpan skips.
        span.begin = std::max(span.begin, onTarget.min.x);
        span.end = std::min(span.end, onTarget.max.x);
        // The blur's running sum leaves a residue that may be just below zero.
        paintSpan(span, [&](int x) {
            return state_.shadow_color * std::max(0.0f, shadowAt(x + margin, span.y + margin));
        });
    });
}

} // namespace pathora
