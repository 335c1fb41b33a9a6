#pragma once

#include "quorel/algos/block.h"
#include "vanta/dsp/delayline.h"
#include "vanta/dsp/short_term_reconstruction.h"

namespace quorel {

/// A granular shifter for small intervals: every 22 ms it resamples the last 36 ms into a windowed grain.
/// A grain is heard from the start of the block in which it falls due.
class SimplePitchshift {
public:
    /// `maxDelay` in seconds.
    void initialize(double sampleRate, double maxDelay);
    /// Each channel has its own extra delay and its own pitch ratio, at most 1.01. They apply from the next
    /// grain.
    void nextBuffer(StereoBlock block, Stereo delaySeconds, Stereo ratio);

private:
    void setTukeyWindow(int flatLength, int taperLength);
    void startGrain(const Stereo* now, Stereo delaySeconds, Stereo ratio);

    double sampleRate_ = 0;
    int flatLength_ = 0;
    int taperLength_ = 0;
    std::size_t nextGrain_ = 0; ///< Frames from the start of the next block.
    vanta::Vec<double> window_;
    vanta::Delayline<Stereo> line_;
    vanta::ShortTermReconstruction<Stereo> reconstruction_;
};

} // namespace quorel
