#include "vanta/canvas/blitters.h"

#include "vanta/math/simd.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace vanta {
namespace {

// A coverage runs from 0 to 65535.

/// Less than this is not worth drawing a span for.
constexpr unsigned faintestCoverage = 256;
/// From here on an opaque colour is stored as it is; blending would leave it up to two levels short.
constexpr unsigned solidCoverage = 65281;

unsigned coverageOf(int cover, FillRule rule) {
    if (rule == FillRule::nonZero)
        return 2 * unsigned(std::min(std::abs(cover), fullCover - 1));
    // A triangle wave: full at every odd winding number, and empty at every even one.
    const int phase = std::int16_t(cover);
    return 2 * unsigned(phase < 0 ? ~phase : phase);
}

Short8 widened(RGBA pixel) {
    return Short8::widenedLow(Int4(std::bit_cast<std::int32_t>(pixel)));
}

/// Moves all four channels towards `color`, by `weight` out of 65536.
void blendPixel(RGBA& pixel, RGBA color, unsigned weight) {
    const Short8 under = widened(pixel);
    const Short8 blended = under + mulHigh(widened(color), int(weight)) - mulHigh(under, int(weight));
    pixel = std::bit_cast<RGBA>(toBytes(blended, blended)[0]);
}

bool hides(RGBA color, unsigned coverage) {
    return color.a == 255 && coverage >= solidCoverage;
}

void drawPixel(const ColorBlit& blit, RGBA* pixels, vec2i at, unsigned coverage) {
    if (hides(blit.color, coverage))
        pixels[at.x] = blit.color;
    else
        blendPixel(pixels[at.x], blit.color, coverage * blit.color.a >> 8);
}

void drawSpan(const ColorBlit& blit, RGBA* pixels, vec2i from, int end, unsigned coverage) {
    if (coverage < faintestCoverage || blit.color.a == 0)
        return;
    if (hides(blit.color, coverage)) {
        std::fill(pixels + from.x, pixels + end, blit.color);
        return;
    }
    const int weight = int(coverage * blit.color.a >> 8);
    const Short8 ink = mulHigh(widened(blit.color), weight);
    const auto blend = [&](Int4 group) {
        return toBytes(mulHigh(Short8::widenedLow(group), 65535 - weight) + ink,
                       mulHigh(Short8::widenedHigh(group), 65535 - weight) + ink);
    };
    int x = from.x;
    for (; x + coverGroupSize <= end; x += coverGroupSize)
        blend(Int4::load(pixels + x)).store(pixels + x);
    for (; x < end; ++x)
        pixels[x] = std::bit_cast<RGBA>(blend(std::bit_cast<std::int32_t>(pixels[x]))[0]);
}

float tablePosition(const LinearBlit& /*blit*/, vec2f point) {
    return point.x;
}

float tablePosition(const EllipticalBlit& /*blit*/, vec2f point) {
    return length(point);
}

/// A cubic stands in for the arctangent; it is within a thousandth of a turn.
float tablePosition(const AngularBlit& blit, vec2f point) {
    const float u = std::abs(point.x);
    const float v = std::abs(point.y);
    const float r = (u - v) / std::max(u + v, 0.001f);
    float turns = 0.125f - 0.15476136f * r + 0.03054949f * r * r * r;
    if (std::signbit(point.x) != std::signbit(point.y))
        turns = -turns;
    if (std::signbit(point.x))
        turns += 0.5f;
    return (turns < 0 ? turns + 1 : turns) * float(blit.table.size());
}

template <std::derived_from<GradientLookup> Blit>
void drawPixel(const Blit& blit, RGBA* pixels, vec2i at, unsigned coverage) {
    const float position = tablePosition(blit, blit.toGradient(float(at.x), float(at.y)));
    const auto lastEntry = float(blit.table.size() - 1);
    const RGBA color = blit.table[position > 0 ? std::size_t(std::min(position, lastEntry)) : 0];
    if (hides(color, coverage))
        pixels[at.x] = color;
    else
        blendPixel(pixels[at.x], color, coverage * color.a * 257 >> 16);
}

template <std::derived_from<GradientLookup> Blit>
void drawSpan(const Blit& blit, RGBA* pixels, vec2i from, int end, unsigned coverage) {
    for (int x = from.x; coverage > 0 && x < end; ++x)
        drawPixel(blit, pixels, {x, from.y}, coverage);
}

/// The first marked group from `group` on, or `end`.
int nextMarkedGroup(const std::uint64_t* mask, int group, int end) {
    for (; group < end; group = (group | 63) + 1) {
        if (const std::uint64_t marks = mask[group / 64] >> (group % 64))
            return std::min(group + std::countr_zero(marks), end);
    }
    return end;
}

/// Alternates between spans of constant cover and runs of groups in which the cover changes.
template <class Blit>
void scanRow(const Blit& blit, FillRule rule, const CoverageRow& row, RGBA* pixels) {
    const int endGroup = (row.right + coverGroupSize - 1) / coverGroupSize;
    int cover = 0;
    for (int x = row.left; x < row.right;) {
        const int marked = nextMarkedGroup(row.groupMask, x / coverGroupSize, endGroup);
        const int spanEnd = std::clamp(marked * coverGroupSize, x, row.right);
        drawSpan(blit, pixels, {x, row.y}, spanEnd, coverageOf(cover, rule));

        for (x = spanEnd; x < row.right;) {
            cover += std::exchange(row.deltas[x], 0);
            if (cover != 0)
                drawPixel(blit, pixels, {x, row.y}, coverageOf(cover, rule));
            ++x;
            if (x % coverGroupSize == 0 && isZero(Int4::load(row.deltas + x)))
                break;
        }
    }
}

} // namespace

void blitRow(const Blitter& blitter, FillRule rule, const CoverageRow& row, RGBA* pixels) {
    std::visit([&](const auto& blit) { scanRow(blit, rule, row, pixels); }, blitter);
}

} // namespace vanta
