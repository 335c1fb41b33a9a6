#include "corvex/dsp/volume_tracker.h"

#include <algorithm>
#include <cmath>

namespace corvex {
namespace {

constexpr std::size_t stride = 16;
constexpr double levelSeconds = 0.4;
constexpr double peakSeconds = 0.004;
constexpr float holdSeconds = 0.2f;

} // namespace

void VolumeTracker::initialize(float sampleRate) {
    const float analysisRate = sampleRate / stride;
    *this = {};
    analysisPeriod_ = 1 / analysisRate;
    levelRetention_ = float(std::exp(-1 / (analysisRate * levelSeconds)));
    peakRetention_ = float(std::exp(-1 / (analysisRate * peakSeconds)));
}

// Inlined into `nextBuffer`: a call for each channel at every sixteenth frame took a fifth of the meters' and
// history's time.
[[gnu::always_inline]] inline void VolumeTracker::analyse(std::size_t channel, float sample) {
    const float amplitude = std::abs(sample);
    float& level = level_[channel];
    float& held = heldPeak_[channel];
    float& holdTime = holdTime_[channel];

    level = (1 - levelRetention_) * amplitude + levelRetention_ * level;
    if (amplitude > held) {
        held = amplitude;
        holdTime = 0;
    } else if ((holdTime += analysisPeriod_) >= holdSeconds) {
        holdTime = holdSeconds;
        held = std::max(level, amplitude);
        // Restarting both channels makes their peaks fall together.
        if (amplitude > level)
            holdTime_ = {};
    }
    peak_[channel] = std::max(held, (1 - peakRetention_) * held + peakRetention_ * peak_[channel]);
}

void VolumeTracker::nextBuffer(std::span<const float> left, std::span<const float> right) {
    // A copy stays in registers, where the members would chain each sample looked at to the last through
    // memory.
    VolumeTracker tracker = *this;
    std::size_t frame = samplesToSkip_;
    for (; frame < left.size(); frame += stride) {
        tracker.analyse(0, left[frame]);
        tracker.analyse(1, right[frame]);
    }
    tracker.samplesToSkip_ = frame - left.size();
    *this = tracker;
}

} // namespace corvex
