#pragma once

#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/block.h"
#include "quorel/algos/sinc_delay.h"

namespace quorel {

/// The first binaural panner: a time and a level difference between the ears, in single precision.
/// Both ears are delayed by 31 samples and 0.85 ms, one by more and the other by less as the source moves.
class Quorel {
public:
    static constexpr int latency = SincDelay<float>::shortestDelay;

    void initialize(float sampleRate);
    /// Whether the gliding levels and the delays take AVX registers where the processor has them, as they do
    /// after `initialize`. The two ways agree to a few last places.
    void allowWideRegisters(bool allowed);
    /// `pan` runs from -1 to 1; `width` and `itd` from 0 to 2.
    void nextBuffer(StereoBlock block, double pan, double width, double itd);

private:
    /// What the ears get for one smoothed position and ITD amount.
    struct Placement {
        float position, itd;
        float delayL, delayR; ///< Samples behind the write index.
        Stereo gains;
    };

    Placement place(float position, float itd) const;
    /// The read point of both ears lies this far behind, give or take `halfDifference`.
    float middleDelay() const;
    /// Half the difference of the ears' delays, for an ITD amount and the cosine of the position's
    /// `delayAngle`.
    float halfDifference(float itd, float cosine) const;

    float sampleRate_ = 0;
    bool wide_ = false;
    /// Whether the delays' cosines may take AVX registers too: where the library's cosine rounds as they do.
    bool wideCosine_ = false;
    corvex::StereoWidth widthStage_;
    corvex::SettlingSmoother itdSmoother_, panSmoother_;
    SincDelay<float> delayL_, delayR_;
};

} // namespace quorel
