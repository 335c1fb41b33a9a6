/*
 * Computes the weights of the filters added to the resampler, as functions of a signed distance in
 * pixels. The functions are symmetric and return 0 past their own reach. A table pairs them with a
 * support radius, and the lookup searches it by filter.
 */
#include "vanta/graphics/resize_filters.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace vanta {
namespace {

/// The radius is counted in half pixels.
template <int halfLobes>
float lanczos(float x) {
    constexpr float radius = halfLobes / 2.0f;
    const float a = std::abs(x);
    const float t = a * std::numbers::pi_v<float>;
    // At the centre the quotient below would be 0 / 0; its limit is 1.
    if (t * t <= std::numeric_limits<float>::min())
        return 1;
    // The product of sin(t) / t and sin(t / radius) / (t / radius), brought to a single division.
    return a < radius ? std::sin(t / radius) * (radius * std::sin(t)) / (t * t) : 0;
}

float magicKernel2013(float x) {
    const double a = std::abs(x);
    if (a < 0.5)
        return 0.75f - x * x;
    return a < 1.5 ? float(0.5 * (a - 1.5) * (a - 1.5)) : 0;
}

// The pieces meet at the joints: 0.625 at a distance of 0.5 and -0.125 at 1.5.
float magicKernelSharp2013(float x) {
    const double a = std::abs(x);
    if (a < 0.5)
        return float(17.0 / 16 - 7.0 / 4 * a * a);
    if (a < 1.5)
        return float((4.0 * (x * x) - 11 * a + 7) / 4);
    return a < 2.5 ? float(-0.125 * (a - 2.5) * (a - 2.5)) : 0;
}

float magicKernelHalfSharp2013(float x) {
    return 0.86f * magicKernelSharp2013(x) + 0.14f * magicKernel2013(x);
}

float magicKernelSharp2021(float x) {
    const float a = std::abs(x);
    const float s = x * x;
    if (a < 0.5f)
        return 577.0f / 576 - 239.0f / 144 * s;
    if (a < 1.5f)
        return (140 * s - 379 * a + 239) / 144;
    if (a < 2.5f)
        return (24 * s - 113 * a + 130) / -144;
    if (a < 3.5f)
        return (4 * s - 27 * a + 45) / 144;
    return a < 4.5f ? (4 * s - 36 * a + 81) / -1152 : 0;
}

// A support may exceed its function's reach, as 3 does the 2.5 of `lanczos<5>`: the surplus only
// meets zero weights.
constexpr struct {
    ResizeFilter filter;
    ResizeKernel kernel;
} addedFilters[] = {
    {ResizeFilter::lanczos2, {lanczos<4>, 2}},
    {ResizeFilter::lanczos2p5, {lanczos<5>, 3}},
    {ResizeFilter::lanczos3, {lanczos<6>, 3}},
    {ResizeFilter::lanczos4, {lanczos<8>, 4}},
    {ResizeFilter::mk2013, {magicKernel2013, 3}},
    {ResizeFilter::mks2013HalfSharp, {magicKernelHalfSharp2013, 3}},
    {ResizeFilter::mks2013, {magicKernelSharp2013, 3}},
    {ResizeFilter::mks2021, {magicKernelSharp2021, 5}},
};

} // namespace

ResizeKernel addedKernel(ResizeFilter filter) {
    for (const auto& added : addedFilters)
        if (added.filter == filter)
            return added.kernel;
    return {};
}

} // namespace vanta
