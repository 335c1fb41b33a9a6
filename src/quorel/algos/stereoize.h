#pragma once

#include "corvex/dsp/change_detector.h"
#include "corvex/dsp/ivantsov_iir.h"
#include "corvex/dsp/simple_lfo.h"
#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/block.h"
#include "vanta/dsp/biquad.h"

namespace quorel {

/// Makes stereo from mono: three all-passes that drift in opposite directions in the two channels.
class Stereoize {
public:
    void initialize(float sampleRate);
    /// `negative` reverses the drift; `amount` runs from 0 (dry) to 1.
    void nextBuffer(StereoBlock block, bool negative, double amount, double width);

private:
    struct Stage {
        corvex::SimpleLFO lfo;
        corvex::IvantsovIIR allpass;
    };

    void limitBand(StereoBlock block);
    void decorrelate(StereoBlock block, bool negative);

    float sampleRate_ = 0;
    corvex::StereoWidth widthStage_;
    vanta::StereoBiquad rumbleShelf_;
    vanta::BiquadDelay<Stereo> rumbleMemory_;
    corvex::OnePoleSmoother<Stereo> lowpass_;
    std::array<Stage, 3> stages_;
    corvex::ChangeDetector<1> direction_;
    corvex::ClicklessGain<double> amount_;
};

} // namespace quorel
