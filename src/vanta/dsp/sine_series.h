#pragma once

#include <numbers>

/// The series behind `sine` of `sine.h`, for registers of any width. It holds nothing but data and a
/// template, so that a file compiled for wider registers may include it: no copy of its code made there can
/// stand in for one made for the narrower registers.
namespace vanta::series {

/// The Taylor coefficients of sin(x) / x in x^2: 1, -1/3!, 1/5!, ...
struct SineTerms {
    static constexpr int count = 10;
    double terms[count] = {1};
};

inline constexpr SineTerms sineTerms = [] {
    SineTerms series;
    for (int n = 1; n < SineTerms::count; ++n)
        series.terms[n] = -series.terms[n - 1] / double(2 * n * (2 * n + 1));
    return series;
}();

/// For `angle` within [-pi/2, pi/2], good to a few units in the last place of a double.
template <class T>
constexpr T sine(T angle) {
    constexpr const double* taylor = sineTerms.terms;
    // Even and odd terms form two chains, which the processor runs side by side.
    const T x2 = angle * angle;
    const T x4 = x2 * x2;
    const T even = taylor[0] + x4 * (taylor[2] + x4 * (taylor[4] + x4 * (taylor[6] + x4 * taylor[8])));
    const T odd = taylor[1] + x4 * (taylor[3] + x4 * (taylor[5] + x4 * (taylor[7] + x4 * taylor[9])));
    return angle * (even + x2 * odd);
}

/// For `angle` within [-pi, pi], in each lane of a register.
template <class T>
T cosineOfLanes(T angle) {
    return sine(std::numbers::pi / 2 - abs(angle));
}

/// `sine` for registers of doubles that have a `mulAdd`, each step of its chains fused: within a few units in
/// the last place of `sine`, in fewer steps. With fewer `terms`, the series stops sooner: eight leave it
/// within 1e-11 of the sine, a ten-thousandth of the last place of a float.
template <int terms = SineTerms::count, class T>
T fusedSine(T angle) {
    static_assert(terms % 2 == 0 && terms >= 2 && terms <= SineTerms::count);
    constexpr const double* taylor = sineTerms.terms;
    const T x2 = angle * angle;
    const T x4 = x2 * x2;
    T even = taylor[terms - 2], odd = taylor[terms - 1];
#pragma GCC unroll 8
    for (int n = terms - 4; n >= 0; n -= 2) {
        even = mulAdd(x4, even, T(taylor[n]));
        odd = mulAdd(x4, odd, T(taylor[n + 1]));
    }
    return angle * mulAdd(x2, odd, even);
}

/// `sine` in single precision, for registers of floats that have a `mulAdd`: the series to its seventh term,
/// each step of its chains fused, within four units in the last place of a float for `angle` within
/// [-pi/2, pi/2].
template <class T>
T singleSine(T angle) {
    constexpr const double* taylor = sineTerms.terms;
    const auto term = [&](int n) { return T(float(taylor[n])); };
    const T x2 = angle * angle;
    const T x4 = x2 * x2;
    const T even = mulAdd(x4, mulAdd(x4, mulAdd(x4, term(6), term(4)), term(2)), term(0));
    const T odd = mulAdd(x4, mulAdd(x4, term(5), term(3)), term(1));
    return angle * mulAdd(x2, odd, even);
}

} // namespace vanta::series
