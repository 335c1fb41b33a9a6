#pragma once

#include "vanta/dsp/six_point_kernel.h"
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
            const auto c = [column](int power) {
                return Float4::load(&sixpoint::polynomials[power][column]);
            };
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
        return sixpoint::readFrames(now, whole, delays);
    }

    float read(const float* now) const {
        const float* const y = now - whole_;
        return sum(older_ * Float4::load(y - 4) + newer_ * Float4::load(y));
    }

private:
    float delay_;
    int whole_;
    Float4 older_, newer_;
};

} // namespace vanta
