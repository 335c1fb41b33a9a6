#include "quorel/algos/quorel2.h"

#include "quorel/algos/equal_power_wide.h"
#include "quorel/algos/pan_laws.h"
#include "vanta/dsp/units.h"
#include "vanta/math/cpu.h"

#include <cstddef>

namespace quorel {
namespace {

using Delay = SincDelay<double>;

constexpr double glideSeconds = 0.025;
constexpr double glideEpsilon = 1e-6;
constexpr double ringSeconds = 0.008;
constexpr double interauralSeconds = 0.00065;

/// sin(pan pi / 2), which is sin^2 - cos^2 of the angle whose cosine and sine the gains are.
double sideOf(Stereo equalPower) {
    return (equalPower[1] - equalPower[0]) * (equalPower[1] + equalPower[0]);
}

/// For an ear that lags by `samples`, or leads when that is negative.
Delay::ReadPoint readPoint(double samples) {
    const double delay = Delay::shortestDelay + std::max(0.0, samples);
    const int below = int(delay);
    const int whole = below + (below < delay);
    return {whole, whole - delay};
}

} // namespace

int Quorel2::latency(float sampleRate) {
    return std::max(0, Delay::shortestDelay - int(sampleRate * (2 * interauralSeconds)));
}

void Quorel2::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    widthStage_.initialize(sampleRate);
    glides_ = {};
    glideShrink_ = 1 - vanta::smoothingCoefficient(glideSeconds, sampleRate);
    const int length = int(ringSeconds * sampleRate) + Delay::taps;
    delayL_.resize(length);
    delayR_.resize(length);
    equaliser_.initialize(sampleRate);
    allowWideRegisters(true);
}

void Quorel2::allowWideRegisters(bool allowed) {
    wide_ = allowed && vanta::hasWideRegisters();
    delayL_.allowWideRegisters(allowed);
    delayR_.allowWideRegisters(allowed);
    equaliser_.allowWideRegisters(allowed);
}

void Quorel2::nextBuffer(StereoBlock block, double pan, double width, double itd, double spectral) {
    widthStage_.nextBuffer(block, width);
    glides_.target = Stereo(float(pan), float(itd));
    delayAndAttenuate(block);

    BandLevels levels = getBandLevels(pan);
    for (Stereo& level : levels)
        level *= spectral;
    equaliser_.nextBuffer(block, levels);
}

void Quorel2::delayAndAttenuate(StereoBlock block) {
    // While the glides move, each frame has its own read points and gains; once both rest, the frames repeat
    // the last. A glide's distance shrinks by the same factor every sample, so that is all one frame waits
    // for from the last. The later steps run a loop each: short bodies let the processor overlap many frames.
    Scratch<Stereo> glided(block.size());
    const Stereo target = glides_.target, shrink = glideShrink_;
    Stereo current = glides_.current, distance = target - current;
    std::size_t moving = 0;
    for (; moving < block.size(); ++moving) {
        if (moving != 0 && !any(current != target))
            break;
        distance = select(Stereo(glideEpsilon) > abs(distance), 0, distance * shrink);
        current = target - distance;
        glided[moving] = current;
    }
    glides_.current = current;

    Scratch<Stereo> equalPower(block.size()), gains(block.size());
    Scratch<Delay::ReadPoint> pointsL(block.size()), pointsR(block.size());
    const double samplesPerLag = interauralSeconds * double(sampleRate_);
    static_assert(sizeof(Stereo) == 2 * sizeof(double));
    static_assert(sizeof(Delay::ReadPoint) == 2 * sizeof(double) && offsetof(Delay::ReadPoint, whole) == 0 &&
                  offsetof(Delay::ReadPoint, fraction) == sizeof(double));
    std::size_t first = 0;
    if (wide_)
        first = wide::earsOf(reinterpret_cast<const double*>(&glided[0]), samplesPerLag, Delay::shortestDelay,
                             reinterpret_cast<double*>(&equalPower[0]), reinterpret_cast<double*>(&gains[0]),
                             &pointsL[0], &pointsR[0], moving);
    for (std::size_t i = first; i < moving; ++i)
        equalPower[i] = equalPowerGains(glided[i][0]);
    for (std::size_t i = first; i < moving; ++i)
        gains[i] = binauralEarGains(equalPower[i]);
    for (std::size_t i = first; i < moving; ++i) {
        const double leftLag = glided[i][1] * sideOf(equalPower[i]) * samplesPerLag;
        pointsL[i] = readPoint(leftLag);
        pointsR[i] = readPoint(-leftLag);
    }
    for (std::size_t i = moving; i < block.size(); ++i) {
        pointsL[i] = pointsL[moving - 1];
        pointsR[i] = pointsR[moving - 1];
        gains[i] = gains[moving - 1];
    }

    SplitBlock<double> signal(block);
    delayL_.nextBuffer(signal.left.span(), pointsL.span());
    delayR_.nextBuffer(signal.right.span(), pointsR.span());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = gains[i] * signal.frame(i);
}

} // namespace quorel
