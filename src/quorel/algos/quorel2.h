#pragma once

#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/eq4.h"
#include "quorel/algos/sinc_delay.h"

namespace quorel {

/// The second binaural panner: a time, a level and a spectral difference between the ears.
/// The leading ear is always delayed by 63 whole samples, so only the other one is interpolated.
class Quorel2 {
public:
    /// The part of that delay which the mixer makes up for.
    static int latency(float sampleRate);

    void initialize(float sampleRate);
    /// Whether the panner works in AVX registers where the processor has them, as it does after
    /// `initialize`. The two ways agree to a few last places.
    void allowWideRegisters(bool allowed);
    /// `pan` runs from -1 to 1; `width`, `itd` and `spectral` from 0 to 2.
    void nextBuffer(StereoBlock block, double pan, double width, double itd, double spectral);

private:
    /// The pan in the left lane and the amount of the time difference in the right, each gliding to its
    /// target and resting there once it is within `glideEpsilon`.
    struct Glides {
        Stereo current = 0, target = 0;
    };

    void delayAndAttenuate(StereoBlock block);

    float sampleRate_ = 0;
    corvex::StereoWidth widthStage_;
    Glides glides_;
    double glideShrink_ = 0;
    bool wide_ = false;
    SincDelay<double> delayL_, delayR_;
    EQ4 equaliser_;
};

} // namespace quorel
