#pragma once

#include "quorel/algos/block.h"
#include "vanta/dsp/biquad_design.h"

#include <numbers>

namespace quorel {

/// A fourth-order Linkwitz-Riley crossover: two Butterworth sections for each band. The bands add up to an
/// all-pass.
class BandSplitter {
public:
    void initialize(float sampleRate, float crossoverHz) {
        const vanta::BiquadDesigner butterworth(crossoverHz, std::numbers::sqrt2_v<float> / 2, sampleRate);
        low_ = {butterworth.lowpass()};
        high_ = {butterworth.highpass()};
    }

    /// Both blocks hold the input, and are left with their band.
    void nextBuffer(StereoBlock low, StereoBlock high) {
        low_.nextBuffer(low);
        high_.nextBuffer(high);
    }

private:
    struct Band {
        vanta::StereoBiquad section;
        vanta::BiquadDelay<Stereo> first = {}, second = {};

        void nextBuffer(StereoBlock block) {
            first.nextBuffer(block, section);
            second.nextBuffer(block, section);
        }
    };

    Band low_, high_;
};

} // namespace quorel
