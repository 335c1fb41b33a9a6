/*
 * Mixes a delayed dry copy of the input with a wet path that runs in place through width, pitch
 * shift and highpass. Ratios, delays and gain targets are recomputed only when pan or wet changes,
 * and stay in members for the blocks between.
 */
#include "quorel/algos/micro_shift_pan.h"

#include "vanta/dsp/sine.h"

namespace quorel {
namespace {

constexpr double fullSemitones = 0.14;
constexpr double fullDelaySeconds = 0.02;
constexpr double dryDelaySeconds = 0.0007;
constexpr int longestDryDelay = 63;
constexpr double centreWetGain = 0.7328245331;
constexpr double sideWetBoost = 0.26;

} // namespace

int MicroShiftPan::latency(float sampleRate) {
    // 44.1 kHz gives 30 samples; above 90 kHz the cap holds it at 63, the whole latency that
    // `PanMixer` has to fill.
    return std::min(longestDryDelay, int(sampleRate * dryDelaySeconds));
}

void MicroShiftPan::initialize(float sampleRate) {
    widthStage_.initialize(sampleRate);
    shifter_.initialize(sampleRate, fullDelaySeconds);
    highpass_.initialize(corvex::IvantsovType::highpass2, sampleRate);
    dryDelay_.initialize(maxBlockFrames, latency(sampleRate));
    wetGain_.initialize(sampleRate);
    dryGain_.initialize(sampleRate);
    settings_.reset();
}

void MicroShiftPan::aim(double pan, double wet) {
    const double ratio = std::exp2(fullSemitones * pan / 12);
    ratios_ = {ratio, 1 / ratio};

    // In extended precision, because the delay is cut to whole samples: at 30 degrees a sine one bit short of
    // a half would lose a sample.
    const auto side = double(std::sin(pan * (std::numbers::pi_v<long double> / 2)));
    // The clamp leaves at most one channel late: pan 1/3 gives about 10 ms on the left and 0 on
    // the right.
    delaySeconds_ = max(Stereo(side, -side) * fullDelaySeconds, 0);

    const double blend = wet * (std::numbers::pi / 2);
    wetGain_.setTarget(vanta::sine(blend) * centreWetGain * (1 + sideWetBoost * std::abs(side)));
    dryGain_.setTarget(vanta::cosine(blend));
}

void MicroShiftPan::nextBuffer(StereoBlock block, double pan, double wet, double width, double cutoff) {
    if (settings_.changed({pan, wet}))
        aim(pan, wet);

    // The dry copy must be taken before the stages below overwrite the block.
    Scratch<Stereo> dry(block);
    dryDelay_.nextBuffer(dry.span());

    widthStage_.nextBuffer(block, width);
    shifter_.nextBuffer(block, delaySeconds_, ratios_);
    highpass_.nextBuffer(block, cutoff);

    auto wetGain = wetGain_, dryGain = dryGain_;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = wetGain.next() * block[i] + dryGain.next() * dry[i];
    wetGain_ = wetGain;
    dryGain_ = dryGain;
}

} // namespace quorel
