#include "quorel/algos/sinc_kernels.h"
#include "quorel/algos/sinc_sum.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float8;

namespace {

/// sin(pi f) / pi for eight fractions, from the angle rounded to single precision, in single precision. Past
/// a quarter turn, the angle left to pi is exact in pi's leading float, and rounded once with the rest of pi.
[[gnu::always_inline]] inline Float8 numerators(Float8 fraction) {
    constexpr float piAbove = std::numbers::pi_v<float>;
    constexpr float piBelow = float(std::numbers::pi - double(piAbove));
    const Float8 angle = Float8(piAbove) * fraction;
    const Float8 sine = vanta::series::singleSine(min(angle, (Float8(piAbove) - angle) + Float8(piBelow)));
    return sine * std::numbers::inv_pi_v<float>;
}

} // namespace

double sincSum(const double* oldest, double fraction, const double* weights, const double* offsets,
               int taps) {
    return sinc::sumOverDistances<Double4>(oldest, fraction, weights, offsets, taps);
}

float sincSum(const float* oldest, float fraction, const float* weights, const float* offsets, int taps) {
    return sinc::sumOverDistances<Float8>(oldest, fraction, weights, offsets, taps);
}

// The window is even about the centre tap, so the taps at offsets n and -n, samples u and v, share their
// weight w, and their two terms are one quotient:
//
//     w u / (f - n) + w v / (f + n)  =  (f (u + v) + n (u - v)) / ((f^2 - n^2) / w)
//
// whose numerator and denominator are one fused step each, the latter from 1 / w and n^2 / w; then two pairs
// go over one denominator. f^2 - n^2 is well conditioned but for n = 1, where it is (f - 1)(f + 1).
template <class V, class Sample>
[[gnu::always_inline]] inline V sumsOverPairs(const Sample* centre, V fraction, Sample centreWeight,
                                              const TapPair<Sample>* pairs, int pairCount) {
    struct Quotient {
        V numerator, denominator;
    };
    const V square = fraction * fraction;
    const auto pair = [&](int n, V offset, V denominator) {
        const V later = V::load(centre + n), earlier = V::load(centre - n);
        return Quotient{mulAdd(fraction, later + earlier, offset * (later - earlier)), denominator};
    };
    const auto apart = [&](int n, V offset) {
        const TapPair<Sample>& p = pairs[n - 1];
        return pair(n, offset, mulSubtract(square, V::load(p.inverseWeight), V::load(p.squareOverWeight)));
    };
    const auto sharing = [](Quotient a, Quotient b) {
        return mulAdd(a.numerator, b.denominator, b.numerator * a.denominator) /
               (a.denominator * b.denominator);
    };
    // The offsets of a group's two pairs, whole numbers and so exact.
    V first = Sample(1), second = Sample(2);
    const auto next = [&] {
        first += Sample(2);
        second += Sample(2);
    };
    const V nearest = (fraction - Sample(1)) * V::load(pairs[0].inverseWeight) * (fraction + Sample(1));
    V even = sharing(pair(1, first, nearest), apart(2, second)), odd = Sample(0);
    int n = 3;
    for (; n + 3 <= pairCount; n += 4) {
        next();
        odd += sharing(apart(n, first), apart(n + 1, second));
        next();
        even += sharing(apart(n + 2, first), apart(n + 3, second));
    }
    for (; n + 1 <= pairCount; n += 2) {
        next();
        odd += sharing(apart(n, first), apart(n + 1, second));
    }
    if (n <= pairCount) {
        next();
        const Quotient last = apart(n, first);
        even += last.numerator / last.denominator;
    }
    return mulAdd(V(centreWeight), V::load(centre) / fraction, even + odd);
}

// Of each eight taps, the first four share one denominator and the other four go in pairs: fewer divisions
// than pairs alone, which the divider would otherwise be waiting on, for a few more products. The offsets
// rise by one from tap to tap, so a pair's second distance is its first, d, less one: its numerator
// aA (d - 1) + aB d is d (aA + aB) - aA, and its denominator d d - d, each one fused step. One offset in
// eight gives the other distances by subtracting small whole numbers; the group that holds the offset 0
// starts at it, so that the distances next to the sinc's centre come as exactly as the fraction minus their
// own offsets would.
void sincSums(const double* oldest, const double* fractions, const double* weights, const double* offsets,
              int taps, double* sums) {
    struct Quotient {
        Double4 numerator, denominator;
    };
    const Double4 fraction = Double4::load(fractions);
    const auto pair = [&](int i, Double4 distance) {
        const Double4 a = Double4(weights[i]) * Double4::load(oldest + i);
        const Double4 both = mulAdd(Double4(weights[i + 1]), Double4::load(oldest + i + 1), a);
        return Quotient{mulSubtract(distance, both, a), mulSubtract(distance, distance, distance)};
    };
    Double4 fours = 0.0, firstPairs = 0.0, secondPairs = 0.0;
    for (int i = 0; i < taps; i += 8) {
        const Double4 d0 = fraction - Double4(offsets[i]);
        const Double4 d2 = d0 - 2, d4 = d0 - 4, d6 = d2 - 4;
        const Quotient low = pair(i, d0), high = pair(i + 2, d2);
        fours += mulAdd(low.numerator, high.denominator, high.numerator * low.denominator) /
                 (low.denominator * high.denominator);
        const Quotient first = pair(i + 4, d4), second = pair(i + 6, d6);
        firstPairs += first.numerator / first.denominator;
        secondPairs += second.numerator / second.denominator;
    }
    (fours + (firstPairs + secondPairs)).store(sums);
}

std::size_t applyNumerators(const double* fractions, double* samples, std::size_t frames) {
    std::size_t i = 0;
    for (; i + 4 <= frames; i += 4) {
        (Double4::load(samples + i) * sinc::numerators(Double4::load(fractions + i))).store(samples + i);
    }
    return i;
}

void sincReads(const float* centre, const float* fractions, float centreWeight, const TapPair<float>* pairs,
               int pairCount, float* reads) {
    // The numerators first, so that their chains run while the sums are summed.
    const Float8 fraction = Float8::load(fractions);
    const Float8 numerator = numerators(fraction);
    (sumsOverPairs<Float8>(centre, fraction, centreWeight, pairs, pairCount) * numerator).store(reads);
}

void convolve(const double* kernel, int taps, const double* oldest, double* output, std::size_t frames) {
    sinc::convolve<Double4>(kernel, taps, oldest, output, frames);
}

void convolve(const float* kernel, int taps, const float* oldest, float* output, std::size_t frames) {
    sinc::convolve<Float8>(kernel, taps, oldest, output, frames);
}

} // namespace quorel::wide
