#include "quorel/algos/haas_pan.h"

#include "vanta/dsp/interpolation.h"

namespace quorel {
namespace {

constexpr double longestSeconds = 0.2;
constexpr double delayGlideSeconds = 0.22;

/// For a channel that lags by `samples`, or leads when that is negative.
int wholeDelay(double samples) {
    return HaasPan::latency + int(std::max(0.0, samples) + 0.5);
}

} // namespace

void HaasPan::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    line_.resize(maxBlockFrames + wholeDelay(longestSeconds * sampleRate) + vanta::quinticReach);
    delays_.initialize(delayGlideSeconds, sampleRate);
    highpass_.initialize(corvex::IvantsovType::highpass2, sampleRate);
    wet_.initialize(sampleRate);
}

void HaasPan::nextBuffer(StereoBlock block, double delaySeconds, double wet, double cutoff) {
    line_.feedBuffer(block);
    const double leftLag = sampleRate_ * delaySeconds;
    auto delays = delays_;
    delays.setTarget({double(wholeDelay(leftLag)), double(wholeDelay(-leftLag))});

    // Delays count from the block's last frame: that is the figure which gets rounded to single precision.
    const Stereo* const newest = line_.newest();
    auto age = double(block.size());
    for (Stereo& frame : block)
        frame = vanta::readQuintic(newest, delays.next() + --age);
    delays_ = delays;

    highpass_.nextBuffer(block, cutoff);

    const Stereo* dry = line_.lastBlock(block.size()) - latency;
    auto mix = wet_;
    mix.setTarget(wet);
    for (Stereo& frame : block) {
        const double share = mix.next();
        frame = share * frame + (1 - share) * *dry++;
    }
    wet_ = mix;
}

} // namespace quorel
