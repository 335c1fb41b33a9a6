#pragma once

#include "corvex/dsp/simple_lfo.h"
#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/block.h"
#include "vanta/dsp/delayline.h"

namespace quorel {

/// Makes a second voice, 25 ms late and slightly unsteady, and moves it and the source to opposite sides.
class DoublerPan {
public:
    void initialize(float sampleRate);
    /// The double goes to the side of `pan`, from -1 to 1, and is silent at 0.
    void nextBuffer(StereoBlock block, double pan, double width);

private:
    void returnToRest();
    void aim(double pan);

    double sampleRate_ = 0;
    corvex::StereoWidth widthStage_;
    vanta::Delayline<Stereo> line_;
    corvex::SimpleLFO flutter_, wow_;
    corvex::OnePoleSmoother<Stereo> doubleGains_; ///< Left and right; the source gets them swapped.
    corvex::OnePoleSmoother<double> doubleLevel_, sourceLevel_;
};

} // namespace quorel
