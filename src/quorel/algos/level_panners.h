#pragma once

#include "corvex/dsp/stereo_width.h"
#include "quorel/algos/block.h"
#include "quorel/model/pan_mode.h"

/// The panners that only mix. Positions run from -1 (left) to 1 (right), widths from 0 to 2.
namespace quorel {

/// Turns one channel down and the other up.
class BalancePan {
public:
    void initialize(float sampleRate);
    void nextBuffer(StereoBlock block, PanLaw law, double pan, double width);

private:
    corvex::StereoWidth widthStage_;
    corvex::ClicklessGain<Stereo> gains_;
};

/// A width stage, and then a gain from each input to each output.
class MatrixPan {
public:
    void initialize(float sampleRate);

protected:
    void mix(StereoBlock block, Stereo fromLeft, Stereo fromRight, double width);

private:
    corvex::StereoWidth widthStage_;
    corvex::ClicklessGain<Stereo> fromLeft_, fromRight_;
};

/// Places each input on its own.
class DualPan : public MatrixPan {
public:
    void nextBuffer(StereoBlock block, double leftPosition, double rightPosition, PanLaw law, double width);
};

/// Rotates each input on its own. The inputs stay where they are at -90 and 90 degrees.
class DualRotatePan : public MatrixPan {
public:
    void nextBuffer(StereoBlock block, double leftDegrees, double rightDegrees, double width);
};

} // namespace quorel
