#pragma once

#include "corvex/dsp/smoothers.h"

namespace corvex {

/// Scales the side signal: width 0 is mono, 1 changes nothing, 2 doubles the side.
class StereoWidth {
public:
    /// The first block afterwards takes its width at once.
    void initialize(double sampleRate);
    void nextBuffer(vanta::StereoBlock block, double width);

private:
    SettlingSmoother width_;
    bool initialised_ = false;
};

} // namespace corvex
