#pragma once

#include "vanta/dsp/biquad.h"

#include <array>

namespace vanta {

/// A biquad whose coefficients glide to their targets sample by sample, and rest once they are there.
class InterpolatedBiquad {
public:
    /// `factor` is the glide's one-pole coefficient. The first block afterwards starts at its target.
    void initialize(double factor);
    void nextBuffer(StereoBlock block, const StereoBiquad& target);

private:
    bool hasReached(const StereoBiquad& target) const;

    BiquadDelay<Stereo> memory_;
    StereoBiquad current_;
    double factor_ = 1;
    bool initialized_ = false;
};

/// A biquad with single-precision output, whose coefficients start flat and glide once per step of samples.
class InterpBiquadDelay {
public:
    static constexpr std::size_t longestStep = 32;

    /// A step is 2^`stepShift` samples. `factors[0]` is the glide's coefficient for a whole step, and
    /// `factors[k - 1]` for the shorter step of k samples that may end a block.
    void initialize(int stepShift, std::span<const double> factors);
    void nextBuffer(StereoBlock block, const StereoBiquad& target);

private:
    BiquadDelay<Stereo> memory_;
    StereoBiquad current_;
    std::size_t step_ = 1;
    std::array<double, longestStep> factors_ = {};
};

} // namespace vanta
