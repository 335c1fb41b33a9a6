#include "vanta/dsp/interpolated_biquad.h"

#include "vanta/core/fatal.h"

#include <algorithm>
#include <limits>

namespace vanta {

void InterpolatedBiquad::initialize(double factor) {
    memory_ = {};
    factor_ = factor;
    initialized_ = false;
}

// The glide is over when its next step would be lost in the rounding of a coefficient near 2.
bool InterpolatedBiquad::hasReached(const StereoBiquad& target) const {
    const auto gap = [&](Stereo StereoBiquad::* member) { return abs(target.*member - current_.*member); };
    const Stereo widest =
        max(max(max(gap(&StereoBiquad::b0), gap(&StereoBiquad::b1)), gap(&StereoBiquad::b2)),
            max(gap(&StereoBiquad::a1), gap(&StereoBiquad::a2)));
    return !any(widest * factor_ > std::numeric_limits<double>::epsilon());
}

void InterpolatedBiquad::nextBuffer(StereoBlock block, const StereoBiquad& target) {
    if (!initialized_ || hasReached(target)) {
        initialized_ = true;
        current_ = target;
        memory_.nextBuffer(block, target);
        return;
    }
    BiquadDelay<Stereo> memory = memory_;
    StereoBiquad current = current_;
    for (Stereo& frame : block) {
        current.approach(target, factor_);
        frame = memory.nextSample(frame, current);
    }
    memory_ = memory;
    current_ = current;
}

void InterpBiquadDelay::initialize(int stepShift, std::span<const double> factors) {
    *this = {};
    step_ = std::size_t(1) << stepShift;
    require(step_ <= longestStep && factors.size() <= longestStep, "coefficient step too long");
    std::copy(factors.begin(), factors.end(), factors_.begin());
}

void InterpBiquadDelay::nextBuffer(StereoBlock block, const StereoBiquad& target) {
    BiquadDelay<Stereo> memory = memory_;
    StereoBiquad current = current_;
    while (!block.empty()) {
        const std::size_t length = std::min(step_, block.size());
        current.approach(target, factors_[length == step_ ? 0 : length - 1]);
        for (Stereo& frame : block.first(length))
            frame = roundedToFloat(memory.nextSample(frame, current));
        block = block.subspan(length);
    }
    memory_ = memory;
    current_ = current;
}

} // namespace vanta
