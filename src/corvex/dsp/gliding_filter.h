#pragma once

#include "corvex/dsp/ivantsov_iir.h"
#include "corvex/dsp/smoothers.h"

#include <array>

namespace corvex {

/// An `IvantsovIIR` behind knobs: its settings glide for a few milliseconds, with a new design at every
/// sample while they move and none once they rest.
class GlidingFilter {
public:
    static constexpr double butterworthQuality = std::numbers::sqrt2 / 2;

    /// The first block afterwards takes its settings at once.
    void initialize(IvantsovType type, double sampleRate);
    /// `frequency` in Hz; `gain` is linear.
    void nextBuffer(vanta::StereoBlock block, double frequency, double quality = butterworthQuality,
                    vanta::Stereo gain = 1);

private:
    /// The gains of this many frames are worked out ahead of their filtering.
    static constexpr std::size_t framesPerGlide = IvantsovIIR::maxGlidingFrames;

    void tune(double frequency, double quality, vanta::Stereo gain);

    IvantsovIIR filter_;
    OnePoleSmoother<double> frequency_;
    OnePoleSmoother<double> quality_;
    OnePoleSmoother<vanta::Stereo> gain_;
    /// Of the gain's glide, for as many frames as are glided at once.
    std::array<vanta::Stereo, framesPerGlide> gainPowers_;
};

} // namespace corvex
