#pragma once

#include "vanta/math/simd.h"

#include <cmath>

namespace corvex {

/// A cosine oscillator that rotates a point on the unit circle, with no trigonometry per sample.
class SimpleLFO {
public:
    /// Starts at phase 0. Every `renormalisePeriod` samples the point is put back on the circle.
    void initialize(int renormalisePeriod) {
        point_ = {1, 0};
        countdown_ = period_ = renormalisePeriod;
    }

    /// In radians per sample. The rotation is held in single precision, which fixes the exact frequency.
    void setAngle(float angle) {
        const double sine = std::sin(angle);
        cosine_ = std::cos(angle);
        sines_ = {-sine, sine};
    }

    double next() {
        point_ = point_ * cosine_ + swapped(point_) * sines_;
        const double output = point_[0];
        if (--countdown_ == 0) {
            countdown_ = period_;
            point_ = point_ / std::sqrt(sum(point_ * point_));
        }
        return output;
    }

    /// The last of the next `samples` outputs.
    double advance(std::size_t samples) {
        SimpleLFO lfo = *this;
        double output = point_[0];
        for (std::size_t i = 0; i < samples; ++i)
            output = lfo.next();
        *this = lfo;
        return output;
    }

private:
    vanta::Double2 point_ = {1, 0};
    vanta::Double2 cosine_ = 1;
    vanta::Double2 sines_ = 0;
    int period_ = 1;
    int countdown_ = 1;
};

} // namespace corvex
