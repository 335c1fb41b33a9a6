#pragma once

#include "quorel/algos/block.h"
#include "vanta/dsp/delayline.h"
#include "vanta/dsp/short_term_reconstruction.h"

namespace quorel {

/// A granular shifter for small intervals: every 22 ms it resamples the last 36 ms into a windowed grain.
/// A grain is heard from the start of the block in which it falls due. Its samples are worked out as they are
/// played, block by block, so that no block pays for a whole grain.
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
    /// Works out the next `frames` samples of each grain that is still being read.
    void readGrains(std::size_t frames);

    /// A grain being read. Its place in the line stays put while newer samples arrive: the line is long
    /// enough that nothing it reads is overwritten before it is read.
    struct Grain {
        vanta::StereoBlock samples; ///< Its segment, filled up to `filled`.
        const Stereo* now = nullptr;
        Stereo ratio = 1;
        Stereo endDelay = 0; ///< Samples.
        std::size_t filled = 0;
    };

    double sampleRate_ = 0;
    int flatLength_ = 0;
    int taperLength_ = 0;
    std::size_t nextGrain_ = 0; ///< Frames from the start of the next block.
    vanta::Vec<double> window_;
    vanta::Delayline<Stereo> line_;
    vanta::ShortTermReconstruction<Stereo> reconstruction_;
    vanta::Vec<Grain> grains_; ///< As many as the reconstruction has segments; empty when done.
};

} // namespace quorel
