#pragma once

#include <array>
#include <span>

namespace corvex {

/// The ballistics of a stereo meter: a slow level, and a peak that is held and then falls back to that level.
/// It looks at every sixteenth sample only.
class VolumeTracker {
public:
    using PerChannel = std::array<float, 2>;

    void initialize(float sampleRate);
    /// The two channels have the same length.
    void nextBuffer(std::span<const float> left, std::span<const float> right);

    /// Linear amplitudes, as of the last sample given.
    const PerChannel& peaks() const { return peak_; }
    const PerChannel& levels() const { return level_; }

private:
    void analyse(std::size_t channel, float sample);

    std::size_t samplesToSkip_ = 0;
    float analysisPeriod_ = 0; ///< Seconds.
    float levelRetention_ = 0;
    float peakRetention_ = 0;
    PerChannel level_ = {};
    PerChannel peak_ = {};
    PerChannel heldPeak_ = {};
    PerChannel holdTime_ = {};
};

} // namespace corvex
