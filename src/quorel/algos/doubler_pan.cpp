/*
 * Widens the input, writes it into a delay line and reads it back about 25 ms late, with two
 * oscillators moving the read point, then mixes this double with the source on the opposite side.
 * Each block sets new targets for the gains, which glide from sample to sample. Once the pan is 0
 * and the double has faded out, the mixing is skipped and the block leaves as the width stage made
 * it.
 */
#include "quorel/algos/doubler_pan.h"

#include "quorel/algos/pan_laws.h"
#include "vanta/dsp/interpolation.h"

namespace quorel {
namespace {

struct Wobble {
    double speed; ///< Radians per second.
    double depth; ///< Seconds.
};

constexpr double delaySeconds = 0.025;
constexpr Wobble flutter = {314.15926535897932384, 1.277332e-5}; // 50 Hz
constexpr Wobble wow = {5.6924749969469668975, 0.00288};         // 0.906 Hz
constexpr int renormalisePeriod = 8;

constexpr double glideSeconds = 0.05;
constexpr double restingGain = 0.7071067811;
constexpr double restingLevel = 1.67880401812;
constexpr double inaudibleLevel = 1e-7;

/// How far the voices move towards the sides at full pan.
constexpr double spread = 0.945;

} // namespace

void DoublerPan::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    widthStage_.initialize(sampleRate);
    // Has room for both oscillators at their peak together: 0.02789 s at 48 kHz is 1338.85
    // samples, which gives 1339.
    const int longestDelay = int((delaySeconds + wow.depth + flutter.depth) * sampleRate) + 1;
    line_.resize(maxBlockFrames + longestDelay + vanta::quinticReach);
    flutter_.initialize(renormalisePeriod);
    flutter_.setAngle(float(flutter.speed / sampleRate));
    wow_.initialize(renormalisePeriod);
    wow_.setAngle(float(wow.speed / sampleRate));
    doubleGains_.initialize(glideSeconds, sampleRate);
    doubleLevel_.initialize(glideSeconds, sampleRate);
    sourceLevel_.initialize(glideSeconds, sampleRate);
    returnToRest();
}

void DoublerPan::returnToRest() {
    doubleGains_.jumpTo(restingGain);
    doubleLevel_.jumpTo(0);
    sourceLevel_.jumpTo(restingLevel);
}

void DoublerPan::aim(double pan) {
    const double amount = std::abs(pan);
    const double doubleShare = 1.27 * amount;
    const double sourceShare = 1 - 0.38 * amount;
    // Holds the loudness as the double comes in; in the centre it is the square root of 2.
    const double makeUp =
        (2.16 * amount + 1) * restingLevel / ((doubleShare + 1) * (doubleShare + 1)) * 0.84239348197224044946;
    doubleGains_.setTarget(equalPowerGains(spread * pan));
    doubleLevel_.setTarget(makeUp * doubleShare);
    sourceLevel_.setTarget(makeUp * sourceShare);
}

void DoublerPan::nextBuffer(StereoBlock block, double pan, double width) {
    widthStage_.nextBuffer(block, width);
    line_.feedBuffer(block);
    // The line must be fed before this return, so that the double has its past ready when the pan
    // moves again. The oscillators stand still meanwhile.
    if (pan == 0 && doubleLevel_.value() < inaudibleLevel)
        return returnToRest();

    aim(pan);
    const Stereo* now = line_.lastBlock(block.size());
    for (Stereo& frame : block) {
        const double seconds = wow_.next() * wow.depth + (flutter_.next() * flutter.depth + delaySeconds);
        const Stereo doubled = vanta::readQuintic(now++, seconds * sampleRate_);
        const Stereo gains = doubleGains_.next();
        frame = doubled * gains * doubleLevel_.next() + frame * swapped(gains) * sourceLevel_.next();
    }
}

} // namespace quorel
