/*
 * Applies the width first, keeps that result as the dry signal, then limits the band of the block
 * and sends it through three all-passes in series whose frequencies drift oppositely in the two
 * channels. The result is crossfaded with the dry signal. `initialize` must run before the first
 * block, since the drift's angles are worked out from the stored sample rate.
 */
#include "quorel/algos/stereoize.h"

#include "vanta/dsp/biquad_design.h"

namespace quorel {
namespace {

struct Drift {
    double centre; ///< Hz.
    double damping;
    double depth;
    double speed; ///< Radians per second: periods of about 93, 50 and 27 seconds.

    /// The left channel goes up by the ratio by which the right one goes down.
    Stereo frequencyAt(double lfo) const {
        // At an `lfo` of 1 the first drift gives a ratio of 1.436, so 574.4 Hz on the left and
        // about 278.6 Hz on the right. Each depth is below 1, which keeps the ratio above zero for
        // an `lfo` within -1 to 1.
        const double ratio = 1 + depth * lfo;
        return Stereo(ratio, 1 / ratio) * centre;
    }
};

constexpr Drift drifts[] = {
    {400, 0.08537216286959744, 0.436, 0.067419837792575223657},
    {1166, 0.11018336715962705, 0.33984, 0.12592445385323759589},
    {2476.22, 0.125, 0.16, 0.23513627409534520857},
};

constexpr int renormalisePeriod = 256;
constexpr double rumbleHz = 16.8;
constexpr double rumbleQuality = 0.8;
constexpr double rumbleGainDb = -30;
constexpr double lowpassHz = 50000;

} // namespace

void Stereoize::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    widthStage_.initialize(sampleRate);
    // A shelf of -30 dB leaves the lowest frequencies at about 0.032 of their amplitude.
    rumbleShelf_ = vanta::BiquadDesigner(rumbleHz, rumbleQuality, sampleRate).lowShelf(rumbleGainDb);
    rumbleMemory_ = {};
    // The smoother is given a time constant, 1 / (2 pi f), which for 50000 Hz is about 3.18
    // microseconds.
    lowpass_.initialize(1 / (2 * std::numbers::pi * lowpassHz), sampleRate);
    lowpass_.jumpTo(0);
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        auto& [lfo, allpass] = stages_[i];
        lfo.initialize(renormalisePeriod);
        allpass.initialize(sampleRate);
        allpass.setType(corvex::IvantsovType::allpass2);
        allpass.setDamping(drifts[i].damping);
        allpass.setFrequency(drifts[i].frequencyAt(1));
    }
    direction_.reset();
    amount_.initialize(sampleRate);
}

void Stereoize::nextBuffer(StereoBlock block, bool negative, double amount, double width) {
    widthStage_.nextBuffer(block, width);
    // Taken after the width and before the band limit, so an amount of 0 still has the width but
    // neither the filters nor the all-passes.
    Scratch<Stereo> dry(block);
    limitBand(block);
    decorrelate(block, negative);

    // The gain moves on in a local copy, which has to be stored back after the loop for the next
    // block to carry on from where this one ended.
    auto wet = amount_;
    wet.setTarget(amount);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = dry[i] + wet.next() * (block[i] - dry[i]);
    amount_ = wet;
}

void Stereoize::limitBand(StereoBlock block) {
    auto memory = rumbleMemory_;
    auto lowpass = lowpass_;
    for (Stereo& frame : block)
        frame = lowpass.follow(memory.nextSample(frame, rumbleShelf_));
    rumbleMemory_ = memory;
    lowpass_ = lowpass;
}

// The drift is so slow that over one block it departs from a straight line by only a few parts in 10^9.
void Stereoize::decorrelate(StereoBlock block, bool negative) {
    const double direction = negative ? -1 : 1;
    const bool turned = direction_.changed({direction});
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        auto& [lfo, allpass] = stages_[i];
        // The angle per sample depends only on direction and sample rate, so it is set only when
        // the direction is reported as changed.
        if (turned)
            lfo.setAngle(float(direction * drifts[i].speed / sampleRate_));
        // The LFO moves on by the whole block, and its value there is the frequency the sweep ends
        // at, so the drift's speed does not depend on the block size.
        allpass.nextBufferSweepingTo(block, drifts[i].frequencyAt(lfo.advance(block.size())));
    }
}

} // namespace quorel
