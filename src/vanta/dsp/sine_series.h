#pragma once

/// The series behind `sine` of `sine.h`, for a number type of any width. It holds nothing but templates and
/// constants, so that a file compiled for wider registers may include it: no copy of its code made there can
/// stand in for one made for the narrower registers.
#include <numbers>

namespace vanta {

namespace detail {

struct TaylorTerms {
    double terms[10];
};

consteval TaylorTerms sineTaylorTerms() {
    TaylorTerms taylor = {{1}};
    for (int n = 1; n < 10; ++n)
        taylor.terms[n] = -taylor.terms[n - 1] / double(2 * n * (2 * n + 1));
    return taylor;
}

} // namespace detail

/// For `angle` within [-pi/2, pi/2].
template <class T>
constexpr T sine(T angle) {
    constexpr detail::TaylorTerms taylor = detail::sineTaylorTerms();
    constexpr double t0 = taylor.terms[0], t1 = taylor.terms[1], t2 = taylor.terms[2], t3 = taylor.terms[3],
                     t4 = taylor.terms[4], t5 = taylor.terms[5], t6 = taylor.terms[6], t7 = taylor.terms[7],
                     t8 = taylor.terms[8], t9 = taylor.terms[9];
    // Even and odd terms form two chains, which the processor runs side by side.
    const T x2 = angle * angle;
    const T x4 = x2 * x2;
    const T even = t0 + x4 * (t2 + x4 * (t4 + x4 * (t6 + x4 * t8)));
    const T odd = t1 + x4 * (t3 + x4 * (t5 + x4 * (t7 + x4 * t9)));
    return angle * (even + x2 * odd);
}

/// For `angle` within [-pi, pi], in each lane of a register.
template <class T>
T cosineOfLanes(T angle) {
    return sine(std::numbers::pi / 2 - abs(angle));
}

} // namespace vanta
