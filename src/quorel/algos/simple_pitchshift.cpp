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
    const int numSegments = (grainLength + maxBlockFrames - 2) / hop + 1;
    reconstruction_.initialize(numSegments, grainLength);
    grains_.assign(std::size_t(numSegments), {});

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
    readGrains(block.size());
    reconstruction_.nextBuffer(block);
}

// A grain's sample i lies at the same place in the input whenever it is read. Read as it is played, it lies
// about one grain behind the newest sample throughout, as it would when read all at the start.
void SimplePitchshift::startGrain(const Stereo* now, Stereo delaySeconds, Stereo ratio) {
    const Stereo endDelay = guardSamples + toDouble(vanta::Int4::truncated(sampleRate_ * delaySeconds));
    Grain* const grain =
        std::find_if(grains_.begin(), grains_.end(), [](const Grain& g) { return g.samples.empty(); });
    vanta::require(grain != grains_.end(), "every grain is still being read");
    *grain = {reconstruction_.startSegment(window_.size()), now, ratio, endDelay, 0};
}

void SimplePitchshift::readGrains(std::size_t frames) {
    const std::span<const double> window = window_;
    for (Grain& grain : grains_) {
        const std::size_t end = std::min(grain.samples.size(), grain.filled + frames);
        const auto last = double(grain.samples.size() - 1);
        for (std::size_t i = grain.filled; i < end; ++i)
            grain.samples[i] =
                vanta::readQuintic(grain.now, (last - double(i)) * grain.ratio + grain.endDelay) * window[i];
        grain.filled = end;
        if (end == grain.samples.size())
            grain = {};
    }
}

} // namespace quorel
