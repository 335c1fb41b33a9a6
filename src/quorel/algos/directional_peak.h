#pragma once

#include "corvex/dsp/gliding_filter.h"
#include "quorel/algos/mid_side.h"

namespace quorel {

/// A peak equaliser whose gain the pan position shares out between the two channels.
class DirectionalPeak {
public:
    void initialize(float sampleRate) { filter_.initialize(corvex::IvantsovType::peak2, sampleRate); }

    void nextBuffer(StereoBlock block, double pan, double frequency, double gainDb, double quality) {
        // A narrow peak needs more gain than a broad one to move the sound as far.
        const Stereo shares = gainDb * std::sqrt(quality) * Stereo(1 - pan, 1 + pan) * 0.5;
        filter_.nextBuffer(block, frequency, quality, vanta::decibelsToGain(shares));
    }

private:
    corvex::GlidingFilter filter_;
};

using MSDirectionalPeak = MidSide<DirectionalPeak>;

} // namespace quorel
