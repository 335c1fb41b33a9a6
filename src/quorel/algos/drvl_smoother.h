#pragma once

#include "vanta/dsp/units.h"

namespace quorel {

/// An exponential glide in single precision. Rounding stops it a little short of its target, which for a
/// delay leaves a fraction of a sample; that is part of the sound of the modes that use it.
class DRVL1Smoother {
public:
    void initialize(float value, float seconds, float sampleRate) {
        current_ = value;
        coefficient_ = float(vanta::smoothingCoefficient(seconds, sampleRate));
    }

    float value() const { return current_; }

    float nextValue(float target) {
        const float distance = target - current_;
        if (std::abs(distance) < epsilon)
            return current_ = target;
        return current_ += distance * coefficient_;
    }

private:
    static constexpr float epsilon = 1e-10f;

    float current_ = 0;
    float coefficient_ = 1;
};

} // namespace quorel
