#pragma once

#include "corvex/dsp/gliding_filter.h"
#include "quorel/algos/mid_side.h"
#include "vanta/dsp/delayline.h"

namespace quorel {

/// Delays one channel against the other, high-passes the pair and mixes it with the dry signal.
class HaasPan {
public:
    static constexpr int latency = 3;

    void initialize(float sampleRate);
    /// The left channel lags by `delaySeconds`, from -0.2 to 0.2; `wet` runs from 0 to 1; `cutoff` is in Hz.
    void nextBuffer(StereoBlock block, double delaySeconds, double wet, double cutoff);

private:
    double sampleRate_ = 0;
    vanta::Delayline<Stereo> line_;
    corvex::OnePoleSmoother<Stereo> delays_;
    corvex::GlidingFilter highpass_;
    corvex::ClicklessGain<double> wet_;
};

using MSHaasPan = MidSide<HaasPan>;

} // namespace quorel
