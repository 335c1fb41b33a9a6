/*
 * Blurs the squared colours of emitting pixels in two passes, along rows and then along columns,
 * and takes the root at the end. `applyBlur` allocates the buffers on first use, redoes the rows
 * that changed and then the columns of all pixels that their light can reach. The row results stay
 * in `rowBlurred_`, because the column pass also reads rows that did not change. `reset` empties
 * `light_`, which makes the next `applyBlur` rebuild the kernel and the buffers for the new
 * layout.
 */
#include "glyphterm/glow.h"

#include "glyphterm/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace glyphterm {
namespace {

using vanta::Float4;
using vanta::Int4;
using vanta::Short8;

constexpr float kernelWidthInCells = 2.5f;
constexpr float maxKernelSize = 63;
// Subtracted from the noise, so that it dims as well as brightens. A value 127.5 away from the
// mean changes the light by 0.0765 at amount 1.
constexpr float noiseMean = 127.5f;
constexpr float noiseDepth = 0.0006f;

/// Abramowitz and Stegun, 7.1.26. The C libraries' own would differ between systems.
double errorFunction(double x) {
    constexpr double p = 0.3275911;
    constexpr double coefficients[] = {1.061405429, -1.453152027, 1.421413741, -0.284496736, 0.254829592};
    // The approximation holds for positive x; `copysign` below mirrors it for negative x.
    const double t = 1 / (1 + p * std::abs(x));
    double polynomial = 0;
    for (const double coefficient : coefficients)
        polynomial = (polynomial + coefficient) * t;
    return std::copysign(1 - polynomial * std::exp(-x * x), x);
}

/// The squared colour, weighted by its alpha, on a scale of 16 bits.
Float4 emissionOf(Color color) {
    // The largest result is 255 * 255 * 255 / 256 = 64770, which fits 16 bits.
    const auto squared = [alpha = color.a](int channel) { return channel * channel * alpha / 256; };
    return toFloat(Int4(squared(color.r), squared(color.g), squared(color.b), squared(color.a)));
}

} // namespace

vanta::Vec<float> makeGaussianKernel(int size) {
    // A single tap would have a `width` of zero to divide by.
    if (size == 1)
        return {1.0f};
    // The standard deviation times the root of 2, as the error function expects. Size 9 has a
    // deviation of 1 and offsets from -4 to 4.
    const double width = (size - 1) / 8.0 * std::numbers::sqrt2;
    vanta::Vec<float> taps;
    // Each tap is the area under the curve across one pixel, not the height at its centre.
    for (int offset = -size / 2; offset <= size / 2; ++offset)
        taps.pushBack(float(errorFunction((offset + 0.5) / width) - errorFunction((offset - 0.5) / width)));
    const float total = std::accumulate(taps.begin(), taps.end(), 0.0f);
    for (float& tap : taps)
        tap /= total;
    return taps;
}

int glowRadius(const Layout& layout, const GT_Options& options) {
    // Cells of 16 pixels at scale 1 give 40.5, so the radius is 20 and the kernel has 41 taps. The
    // upper limit of 63 gives a radius of 31.
    const float size = float(layout.cellSize()) * options.glowScale * kernelWidthInCells + 0.5f;
    return int(std::clamp(size, 1.0f, maxKernelSize)) / 2;
}

void Glow::reset(const Layout& layout, const GT_Options& options) {
    layout_ = layout;
    radius_ = glowRadius(layout, options);
    noiseAmount_ = options.glowNoise ? options.glowNoiseAmount * noiseDepth : 0;
    light_.clear();
}

void Glow::applyBlur(vanta::box2i area, const BackBuffer& back, const Palette& palette) {
    if (area.empty())
        return;
    if (light_.empty()) {
        const std::size_t pixels = indexOf(0, layout_.outputSize.y);
        kernel_ = makeGaussianKernel(2 * radius_ + 1);
        shades_.assign(layout_.outputSize.x + 2 * radius_, 0);
        rowBlurred_.assign(pixels, {});
        light_.assign(pixels, 0.0f);
    }
    // Light reaches `radius_` pixels beyond the change. The row pass needs the extra columns but
    // just the changed rows; the column pass needs the extra rows too.
    const vanta::box2i lit = layout_.widen(area, radius_);
    blurRows({lit.min.x, area.min.y, lit.max.x, area.max.y}, back, palette);
    blurColumns(lit);
}

void Glow::blurRows(vanta::box2i area, const BackBuffer& back, const Palette& palette) {
    // Entries below `emits` stay zero, so shades without the bit add no light and need no test.
    std::array<Float4, shadeCount> emission{};
    std::ranges::transform(palette, &emission[emits], emissionOf);

    for (int y = area.min.y; y < area.max.y; ++y) {
        back.readRow(0, y, shades_.span().subspan(radius_, layout_.outputSize.x));
        for (int x = area.min.x; x < area.max.x; ++x) {
            Float4 total = 0.0f;
            // The row was read in at offset `radius_`, so the middle tap meets pixel x itself and
            // the outer taps stay within the dark padding.
            for (std::size_t k = 0; k < kernel_.size(); ++k)
                total += kernel_[k] * emission[shades_[x + k]];
            Short8::narrowed(Int4::truncated(total), 0).bits().storeHalf(&rowBlurred_[indexOf(x, y)]);
        }
    }
}

void Glow::blurColumns(vanta::box2i area) {
    for (int y = area.min.y; y < area.max.y; ++y) {
        Float4* const light = &light_[indexOf(0, y)];
        // The old light has been through the root already, so the sum has to start from zero.
        std::fill(light + area.min.x, light + area.max.x, Float4(0.0f));
        // Rows beyond the output are left out, which counts them as dark. At y = 0 the first row
        // read meets the middle tap.
        const int end = std::min(layout_.outputSize.y, y + radius_ + 1);
        for (int from = std::max(0, y - radius_); from < end; ++from) {
            const Float4 tap = kernel_[from - y + radius_];
            const Squared* const source = &rowBlurred_[indexOf(0, from)];
            for (int x = area.min.x; x < area.max.x; ++x)
                light[x] += tap * toFloat(Short8(Int4::loadHalf(source + x)).firstFour());
        }
        for (int x = area.min.x; x < area.max.x; ++x) {
            // The pattern depends on the position alone, so redrawing a part gives the same grain
            // as before.
            const float noise = float(NOISE_16x16[x % 16 * 16 + y % 16]) - noiseMean;
            // The root brings squared values back to the scale of colours: 64770 becomes about
            // 254.5.
            light[x] = sqrt(light[x]) * (noise * noiseAmount_ + 1);
        }
    }
}

} // namespace glyphterm
