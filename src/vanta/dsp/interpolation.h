#pragma once

#include "vanta/dsp/stereo.h"

/// Reading between the samples of a delay line. `now` points at the frame that a delay of 0 means, and each
/// channel has its own delay, in samples.
namespace vanta {

/// The samples around a delay, and how far the delay lies beyond the one at offset 0.
class DelayTaps {
public:
    DelayTaps(const Stereo* now, Stereo delay) {
        const Int4 whole = Int4::truncated(delay);
        left_ = now - whole[0];
        right_ = now - whole[1];
        fraction_ = delay - toDouble(whole);
    }

    Stereo fraction() const { return fraction_; }
    /// A positive offset is further in the past.
    Stereo operator[](int offset) const { return spliced(left_[-offset], right_[-offset]); }

private:
    const Stereo* left_;
    const Stereo* right_;
    Stereo fraction_;
};

inline Stereo readLinear(const Stereo* now, Stereo delay) {
    const DelayTaps y(now, delay);
    return y[0] * (1 - y.fraction()) + y[1] * y.fraction();
}

/// How many samples further back than its delay `readQuintic` reaches.
inline constexpr int quinticReach = 2;

/// Four-point quintic interpolation, continuous up to the second derivative. The delay is at least 1, and is
/// rounded to single precision.
inline Stereo readQuintic(const Stereo* now, Stereo delay) {
    const DelayTaps y(now, roundedToFloat(delay));
    const Stereo t = y.fraction();
    const Stereo slope = y[1] - y[-1];
    const Stereo curvature = y[-1] - 2 * y[0] + y[1];
    const Stereo jerk = 3 * (y[1] - y[0]) + (y[-1] - y[2]);
    return y[0] + 0.5 * t * (slope + t * (curvature + t * jerk * (3 + t * (2 * t - 5))));
}

/// Six-point quintic interpolation of one channel in single precision, at a delay above 2.
class SixPointReader {
public:
    /// How many samples further back than its delay it reaches. The two oldest only fill a register.
    static constexpr int reach = 5;

    explicit SixPointReader(float delay) : delay_(delay), whole_(wholeOf(delay)) {
        const Float4 t = float(whole_) - delay;
        const auto weights = [t](int column) {
            const auto c = [column](int power) { return Float4::load(&polynomials[power][column]); };
            return c(0) + t * (c(1) + t * (c(2) + t * (c(3) + t * (c(4) + t * c(5)))));
        };
        older_ = weights(0);
        newer_ = weights(4);
    }

    float delay() const { return delay_; }

    /// The whole number of samples that a reader at `delay` starts from.
    static int wholeOf(float delay) {
        const int whole = int(delay);
        return whole + (float(whole) < delay);
    }

    /// Four frames in a row, the first at `now`, each read at its own delay as its own reader would read it,
    /// where all four delays have the same `wholeOf`. The frames share the loads, and no sum crosses lanes.
    static Float4 readFour(const float* now, int whole, Float4 delays) {
        const Float4 t = Float4(float(whole)) - delays;
        // The taps y[-2] to y[3] of the four frames, added in the order of `read`'s sum; y[-4] and y[-3]
        // have no weight.
        const float* const y = now - whole;
        return (tap<0>(y, t) + (tap<-2>(y, t) + tap<2>(y, t))) +
               (tap<1>(y, t) + (tap<-1>(y, t) + tap<3>(y, t)));
    }

    float read(const float* now) const {
        const float* const y = now - whole_;
        return sum(older_ * Float4::load(y - 4) + newer_ * Float4::load(y));
    }

private:
    // A row for each power of t, a column for each of the samples y[-4] to y[3].
    // clang-format off
    alignas(16) static constexpr float polynomials[6][8] = {
        {0, 0,              0,              0,              1,              0,              0,             0},
        {0, 0,  0.0833333358f, -0.6666666865f,              0,  0.6666666865f, -0.0833333358f,             0},
        {0, 0, -0.0416666679f,  0.6666666865f,         -1.25f,  0.6666666865f, -0.0416666679f,             0},
        {0, 0,        -0.375f,         1.625f, -2.9166667461f,          2.75f,        -1.375f, 0.2916666567f},
        {0, 0,  0.5416666865f, -2.6666667461f,          5.25f, -5.1666665077f,  2.5416667461f,         -0.5f},
        {0, 0, -0.2083333284f,  1.0416666269f, -2.0833332539f,  2.0833332539f, -1.0416666269f, 0.2083333284f},
    };
    // clang-format on

    // The same, each in all four lanes, for `readFour` to load rather than spread every call.
    struct Spread {
        alignas(16) float lanes[6][8][4];
    };
    static constexpr Spread spread = [] {
        Spread table = {};
        for (int power = 0; power < 6; ++power)
            for (int column = 0; column < 8; ++column)
                for (float& lane : table.lanes[power][column])
                    lane = polynomials[power][column];
        return table;
    }();

    /// Whether a column's coefficients are zero for all powers up to `power`.
    static constexpr bool zeroUpTo(int column, int power) {
        for (int p = 0; p <= power; ++p)
            if (polynomials[p][column] != 0)
                return false;
        return true;
    }

    /// A column's weight by Horner's rule, from `power` up, as `SixPointReader` evaluates it. Where the
    /// coefficients below are all zero, adding them would change nothing but the sign of a zero, so the
    /// step is a product alone.
    template <int column, int power = 0>
    static Float4 weightOf(Float4 t) {
        const Float4 c = Float4::load(spread.lanes[power][column]);
        if constexpr (power == 5)
            return c;
        else if constexpr (zeroUpTo(column, power))
            return t * weightOf<column, power + 1>(t);
        else
            return c + t * weightOf<column, power + 1>(t);
    }

    template <int offset>
    static Float4 tap(const float* y, Float4 t) {
        return weightOf<offset + 4>(t) * Float4::load(y + offset);
    }

    float delay_;
    int whole_;
    Float4 older_, newer_;
};

} // namespace vanta
