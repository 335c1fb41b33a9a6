#pragma once

#include "corvex/dsp/change_detector.h"
#include "corvex/dsp/gliding_filter.h"
#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/mid_side.h"
#include "quorel/algos/simple_pitchshift.h"
#include "vanta/dsp/simple_delay.h"

namespace quorel {

/// Detunes and delays the channels against each other: the far one goes up and late, the near one down.
class MicroShiftPan {
public:
    /// The delay of the dry signal.
    static int latency(float sampleRate);

    void initialize(float sampleRate);
    /// `pan` runs from -1 to 1, `wet` from 0 to 1 and `width` from 0 to 2; the wet signal's `cutoff` is in
    /// Hz.
    void nextBuffer(StereoBlock block, double pan, double wet, double width, double cutoff);

private:
    void aim(double pan, double wet);

    corvex::StereoWidth widthStage_;
    SimplePitchshift shifter_;
    corvex::GlidingFilter highpass_;
    vanta::SimpleDelay<Stereo> dryDelay_;
    corvex::ClicklessGain<double> wetGain_, dryGain_;

    corvex::ChangeDetector<2> settings_;
    Stereo delaySeconds_ = 0;
    Stereo ratios_ = 1;
};

using MSMicroShiftPan = MidSide<MicroShiftPan>;

} // namespace quorel
