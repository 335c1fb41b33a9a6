/*
 * Pans a stereo signal by way of a chorus. Each block goes into a delay line, renderVoices reads a
 * swept and filtered voice for each ear from it, and nextBuffer mixes the difference of the voices
 * with the dry signal. Gains and delays glide, and carry their values from block to block.
 * `initialize` comes first, since the line's length and the glides depend on the sample rate.
 */
#include "quorel/algos/chorus_pan.h"

#include "quorel/algos/pan_laws.h"
#include "vanta/dsp/interpolation.h"

namespace quorel {
namespace {

/// A voice at the nominal speed and depth.
struct Voice {
    double frequency;     ///< Hz.
    double centre, swing; ///< Seconds.
};

constexpr Voice leftVoice = {0.5865039, 0.006849216, 0.00244218};
constexpr Voice rightVoice = {0.3429864, 0.0079712, 0.00369096};
constexpr double nominalSpeed = 0.464745;
constexpr double nominalDepth = 7.4;
constexpr double delayStretch = 1.05;
// Twice the right voice's longest delay at the nominal depth, 2 * (0.0079712 + 0.00369096) * 1.05,
// which makes room for depths up to 14.8.
constexpr double longestSeconds = 0.024490536;
constexpr int renormalisePeriod = 32;

constexpr double highpassSeconds = 1.6864e-4; // 944 Hz
constexpr double lowpassSeconds = 1.088e-5;   // 14.6 kHz
constexpr double gainGlideSeconds = 0.05;
constexpr double delayGlideSeconds = 0.1;

constexpr double fullWetGain = 0.9;
constexpr double fullMakeUpDb = 3;

Stereo centreDelays() {
    return {leftVoice.centre, rightVoice.centre};
}

} // namespace

void ChorusPan::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    line_.resize(int(longestSeconds * sampleRate) + maxBlockFrames);
    // The oscillators' angles depend on the sample rate, so the next speed must count as new even
    // if it is the same.
    speed_.reset();
    lfoL_.initialize(renormalisePeriod);
    lfoR_.initialize(renormalisePeriod);
    delaySeconds_.initialize(delayGlideSeconds, sampleRate);
    lows_.initialize(highpassSeconds, sampleRate);
    band_.initialize(lowpassSeconds, sampleRate);
    panGains_.initialize(gainGlideSeconds, sampleRate);
    dryGain_.initialize(gainGlideSeconds, sampleRate);
    level_.initialize(gainGlideSeconds, sampleRate);
    returnToRest();
}

void ChorusPan::returnToRest() {
    delaySeconds_.jumpTo(centreDelays());
    lows_.jumpTo(0);
    band_.jumpTo(0);
    panGains_.jumpTo(0);
    dryGain_.jumpTo(0);
    level_.jumpTo(0);
}

void ChorusPan::setSpeed(double speed) {
    const auto angleOf = [&](const Voice& voice) {
        return float(vanta::radiansPerSample(float(voice.frequency * (speed / nominalSpeed)), sampleRate_));
    };
    lfoL_.setAngle(angleOf(leftVoice));
    lfoR_.setAngle(angleOf(rightVoice));
}

void ChorusPan::nextBuffer(StereoBlock block, double pan, double amount, double speed, double depth) {
    // Fed even while the effect is idle, so that the voices have a past to read when it starts.
    line_.feedBuffer(block);
    const double levelTarget = vanta::decibelsToGain(fullMakeUpDb * amount);
    // Holds only from a rest until the effect is first heard. Once level_ has risen, an amount of
    // 0 takes the full path, with a wet gain of 0.
    const bool neverHeard = std::abs(levelTarget - 1) < 1e-5 && level_.value() < 1e-7;
    if (neverHeard)
        return returnToRest();

    if (speed_.changed({speed}))
        setSpeed(speed);
    Scratch<Stereo> voices(block.size());
    renderVoices(voices.span(), depth);

    const double wetGain = fullWetGain * amount;
    // Keeps the squares of the wet and dry gains at a sum of 1: an amount of 1 gives 0.9 and about
    // 0.436.
    const double dryTarget = std::sqrt(std::max(0.0, 1 - wetGain * wetGain));
    const Stereo panTargets = std::numbers::sqrt2 * equalPowerGains(pan);
    auto panGains = panGains_;
    auto dryGain = dryGain_, level = level_;
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Each ear gets its own voice less the other's: 0.5 and 0.2 become 0.3 and -0.3.
        const Stereo wet = (voices[i] - swapped(voices[i])) * wetGain * panGains.follow(panTargets);
        block[i] = (wet + block[i] * dryGain.follow(dryTarget)) * level.follow(levelTarget);
    }
    // The glides ran on copies; without this the next block would start from the old values and
    // jump.
    panGains_ = panGains;
    dryGain_ = dryGain;
    level_ = level;
}

void ChorusPan::renderVoices(StereoBlock block, double depth) {
    // Stretches centre and swing alike; the nominal depth gives 1.05.
    const double scale = depth / nominalDepth * delayStretch;
    const Stereo swings(leftVoice.swing, rightVoice.swing);
    const Stereo* now = line_.lastBlock(block.size());
    for (Stereo& frame : block) {
        const Stereo sweep = Stereo(lfoL_.next(), lfoR_.next()) * swings + centreDelays();
        // The delay glides towards the sweep, so a sudden change of depth does not make the read
        // position leap.
        const Stereo voice = vanta::readLinear(now++, sampleRate_ * delaySeconds_.follow(sweep * scale));
        // Taking the lows away makes a high-pass, and band_ then trims the top.
        frame = band_.follow(voice - lows_.follow(voice));
    }
}

} // namespace quorel
