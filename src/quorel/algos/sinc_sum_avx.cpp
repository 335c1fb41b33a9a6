#include "quorel/algos/sinc_sum.h"

#include "vanta/math/simd_wide.h"

namespace quorel::wide {
namespace {

/// Two terms over a common denominator cost one division.
template <class V, class Sample>
[[gnu::always_inline]] inline Sample sumOf(const Sample* oldest, Sample fraction, const Sample* weights,
                                           const Sample* offsets, int taps) {
    constexpr int lanes = int(sizeof(V) / sizeof(Sample));
    V total = Sample(0);
    for (int i = 0; i < taps; i += 2 * lanes) {
        const V a = V::load(weights + i) * V::load(oldest + i);
        const V b = V::load(weights + i + lanes) * V::load(oldest + i + lanes);
        const V distanceA = V(fraction) - V::load(offsets + i);
        const V distanceB = V(fraction) - V::load(offsets + i + lanes);
        total += (a * distanceB + b * distanceA) / (distanceA * distanceB);
    }
    return sum(total);
}

} // namespace

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets,
               int taps) {
    return sumOf<vanta::wide::Double4>(oldest, fraction, weights, offsets, taps);
}

float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps) {
    return sumOf<vanta::wide::Float8>(oldest, fraction, weights, offsets, taps);
}

} // namespace quorel::wide
