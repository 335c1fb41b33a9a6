#include "quorel/algos/simple_pitchshift.h"

#include "vanta/dsp/interpolation.h"
#include "vanta/dsp/sine.h"

#include <cmath>

namespace quorel {
namespace {

constexpr double flatSeconds = 0.00819;
constexpr double taperSeconds = 0.013785912;
constexpr double highestRatio = 1.01;

/// A grain ends this many samples before the newest one, which leaves the interpolator room.
constexpr int guardSamples = 2;

} // namespace

void SimplePitchshift::initialize(double sampleRate, double maxDelay) {
    sampleRate_ = sampleRate;
    const int flat = int(flatSeconds * sampleRate);
    setTukeyWindow(flat + flat % 2, int(taperSeconds * sampleRate));
    nextGrain_ = 0;

    // A grain keeps its segment from the start of its first block to the end of its last. That makes two at a
    // time, except at rates so low that a block is longer than the flat part of the window.
    const int grainLength = int(window_.size());
    const int hop = flatLength_ + taperLength_;
    reconstruction_.initialize((grainLength + maxBlockFrames - 2) / hop + 1, grainLength);

    const int longestDelay = int(maxDelay * sampleRate + grainLength * highestRatio) + 1 + guardSamples;
    line_.resize(maxBlockFrames + longestDelay + vanta::quinticReach);
}

void SimplePitchshift::setTukeyWindow(int flatLength, int taperLength) {
    if (flatLength == flatLength_ && taperLength == taperLength_)
        return;
    flatLength_ = flatLength;
    taperLength_ = taperLength;
    window_.assign(flatLength + 2 * taperLength, 1);

    // The tapers are a little fuller than an equal-power fade.
    constexpr double bulge = 0.165;
    for (int i = 0; i < taperLength; ++i) {
        const double x = (i + 1.0) / (taperLength + 1);
        window_[i] = window_[window_.size() - 1 - i] =
            vanta::sine(x * (std::numbers::pi / 2)) * (1 + bulge * x * (1 - x));
    }
}

void SimplePitchshift::nextBuffer(StereoBlock block, Stereo delaySeconds, Stereo ratio) {
    line_.feedBuffer(block);
    for (; nextGrain_ < block.size(); nextGrain_ += flatLength_ + taperLength_)
        startGrain(line_.lastBlock(block.size()) + nextGrain_, delaySeconds, ratio);
    nextGrain_ -= block.size();
    reconstruction_.nextBuffer(block);
}

void SimplePitchshift::startGrain(const Stereo* now, Stereo delaySeconds, Stereo ratio) {
    const Stereo endDelay = guardSamples + toDouble(vanta::Int4::truncated(sampleRate_ * delaySeconds));
    const std::span<const double> window = window_;
    const StereoBlock grain = reconstruction_.startSegment(window.size());
    auto stepsToEnd = double(grain.size());
    for (std::size_t i = 0; i < grain.size(); ++i)
        grain[i] = vanta::readQuintic(now, --stepsToEnd * ratio + endDelay) * window[i];
}

} // namespace quorel
