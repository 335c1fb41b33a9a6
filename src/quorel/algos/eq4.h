#pragma once

#include "quorel/algos/block.h"
#include "vanta/dsp/biquad_design.h"
#include "vanta/dsp/interpolated_biquad.h"

#include <optional>

namespace quorel {

/// Gains in dB for both ears: the 15 Hz shelf, the peaks at 150 and 1500 Hz, and the 8.8 kHz shelf.
using BandLevels = std::array<Stereo, 4>;

/// The colouring that the head gives a source at `pan`, from -1 to 1.
BandLevels getBandLevels(double pan);

/// The four-band equalisers of both ears.
class EQ4 {
public:
    void initialize(float sampleRate);
    /// As `vanta::InterpolatedBiquadChain::allowWideRegisters`.
    void allowWideRegisters(bool allowed) { bands_.allowWideRegisters(allowed); }
    /// The first block after `initialize` takes its gains at once; later changes glide.
    void nextBuffer(StereoBlock block, const BandLevels& gains);

private:
    bool isDesignedFor(const BandLevels& gains) const;

    float sampleRate_ = 0;
    vanta::BiquadDesigner bass_, lowMid_, highMid_;
    std::optional<BandLevels> designedFor_;
    std::array<vanta::StereoBiquad, 4> targets_;
    vanta::InterpolatedBiquadChain bands_;
};

} // namespace quorel
