#pragma once

#include "corvex/dsp/change_detector.h"
#include "corvex/dsp/simple_lfo.h"
#include "corvex/dsp/smoothers.h"
#include "quorel/algos/block.h"
#include "vanta/dsp/delayline.h"

namespace quorel {

/// Adds the difference of two chorus voices to one channel and subtracts it from the other, as far as the pan
/// position lets it through on each side.
class ChorusPan {
public:
    void initialize(float sampleRate);
    /// `pan` runs from -1 to 1 and `amount` from 0 to 1; `speed` is in Hz and `depth` in milliseconds.
    void nextBuffer(StereoBlock block, double pan, double amount, double speed, double depth);

private:
    void setSpeed(double speed);
    void returnToRest();
    void renderVoices(StereoBlock block, double depth);

    double sampleRate_ = 0;
    vanta::Delayline<Stereo> line_;
    corvex::ChangeDetector<1> speed_;
    corvex::SimpleLFO lfoL_, lfoR_;
    corvex::OnePoleSmoother<Stereo> delaySeconds_;
    corvex::OnePoleSmoother<Stereo> lows_, band_;
    corvex::OnePoleSmoother<Stereo> panGains_;
    corvex::OnePoleSmoother<double> dryGain_, level_;
};

} // namespace quorel
