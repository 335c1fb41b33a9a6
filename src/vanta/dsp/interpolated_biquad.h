#pragma once

#include "vanta/dsp/biquad.h"
#include "vanta/dsp/interpolated_biquad_wide.h"

#include <array>

namespace vanta {

/// A biquad whose coefficients glide to their targets sample by sample, and rest once they are there.
class InterpolatedBiquad {
public:
    /// `factor` is the glide's one-pole coefficient. The first block afterwards starts at its target.
    void initialize(double factor);
    void nextBuffer(StereoBlock block, const StereoBiquad& target);

private:
    friend class InterpolatedBiquadChain;

    bool hasReached(const StereoBiquad& target) const;
    /// Whether the coefficients are still on their way to `target` at the start of a block; if they are not,
    /// they stand at it from now on.
    bool startsGliding(const StereoBiquad& target);
    void glide(StereoBlock block, const StereoBiquad& target);

    BiquadDelay<Stereo> memory_;
    StereoBiquad current_;
    double factor_ = 1;
    bool initialized_ = false;
};

/// Four `InterpolatedBiquad`s in a chain, each taking what the one before it gave, as their `nextBuffer` in
/// turn does, all with the same glide.
class InterpolatedBiquadChain {
public:
    static constexpr std::size_t filters = 4;

    /// As `InterpolatedBiquad::initialize`. The filters may then glide in AVX registers.
    void initialize(double factor);
    /// Whether the filters may glide side by side in AVX registers where the processor has them, which
    /// agrees with the narrow way to a few last places. While they all rest, each filters the block alone.
    void allowWideRegisters(bool allowed);
    /// Any number of frames; in AVX registers, those of a block longer than `wide::longestChainBlock` go in
    /// pieces of that many.
    void nextBuffer(StereoBlock block, std::span<const StereoBiquad, filters> targets);

private:
    std::array<InterpolatedBiquad, filters> filters_;
    /// As the AVX registers take them, made once.
    std::array<double, wide::chainPowers> powers_ = {};
    bool wide_ = false;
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
