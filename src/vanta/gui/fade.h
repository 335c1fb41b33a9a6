#pragma once

#include <cmath>

namespace vanta {

/// A widget's animated amount, from 0 to 1, which follows a state exponentially.
class Fade {
public:
    float value() const { return value_; }

    /// Moves towards 1 while `on`, else towards 0, at `rate` per second. False once the step is too small to
    /// see: the value then rests, and the widget needs no redraw.
    bool advance(bool on, double dt, double rate) {
        const double kept = std::exp(-dt * rate);
        const auto next = float(value_ * kept + (on ? 1 - kept : 0));
        if (std::abs(next - value_) <= smallestStep)
            return false;
        value_ = next;
        return true;
    }

private:
    static constexpr float smallestStep = 0.001f;

    float value_ = 0;
};

} // namespace vanta
