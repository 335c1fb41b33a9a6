#pragma once

/// The six-point reader's weights and its read of several frames at once, for registers of any width. It
/// holds nothing but data and templates, so that a file compiled for wider registers may include it: no copy
/// of its code made there can stand in for one made for the narrower registers.
namespace vanta::sixpoint {

// A row for each power of t, a column for each of the samples y[-4] to y[3].
// clang-format off
alignas(32) inline constexpr float polynomials[6][8] = {
    {0, 0,              0,              0,              1,              0,              0,             0},
    {0, 0,  0.0833333358f, -0.6666666865f,              0,  0.6666666865f, -0.0833333358f,             0},
    {0, 0, -0.0416666679f,  0.6666666865f,         -1.25f,  0.6666666865f, -0.0416666679f,             0},
    {0, 0,        -0.375f,         1.625f, -2.9166667461f,          2.75f,        -1.375f, 0.2916666567f},
    {0, 0,  0.5416666865f, -2.6666667461f,          5.25f, -5.1666665077f,  2.5416667461f,         -0.5f},
    {0, 0, -0.2083333284f,  1.0416666269f, -2.0833332539f,  2.0833332539f, -1.0416666269f, 0.2083333284f},
};
// clang-format on

/// Whether a column's coefficients are zero for all powers up to `power`.
consteval bool zeroUpTo(int column, int power) {
    for (int p = 0; p <= power; ++p)
        if (polynomials[p][column] != 0)
            return false;
    return true;
}

/// A column's weight by Horner's rule, from `power` up, as the reader of a single delay evaluates it. Where
/// the coefficients below are all zero, adding them would change nothing but the sign of a zero, so the step
/// is a product alone.
template <int column, int power = 0, class Floats>
[[gnu::always_inline]] inline Floats weightOf(Floats t) {
    const Floats c(polynomials[power][column]);
    if constexpr (power == 5)
        return c;
    else if constexpr (zeroUpTo(column, power))
        return t * weightOf<column, power + 1>(t);
    else
        return c + t * weightOf<column, power + 1>(t);
}

template <int offset, class Floats>
[[gnu::always_inline]] inline Floats tap(const float* y, Floats t) {
    return weightOf<offset + 4>(t) * Floats::load(y + offset);
}

/// Frames in a row, one a lane, the first at `now`, each read at its own delay as a reader of that delay
/// alone would read it, where all the delays start from the same `whole` number of samples.
template <class Floats>
[[gnu::always_inline]] inline Floats readFrames(const float* now, int whole, Floats delays) {
    const Floats t = Floats(float(whole)) - delays;
    // The taps y[-2] to y[3], added in the order of the single reader's sum; y[-4] and y[-3] have no weight.
    const float* const y = now - whole;
    return (tap<0>(y, t) + (tap<-2>(y, t) + tap<2>(y, t))) + (tap<1>(y, t) + (tap<-1>(y, t) + tap<3>(y, t)));
}

} // namespace vanta::sixpoint

namespace vanta::wide {

/// `readFrames` over eight frames, from `delays` into `samples`, in AVX registers: only where
/// `hasWideRegisters()`.
void readEightFrames(const float* now, int whole, const float* delays, float* samples);

} // namespace vanta::wide
