#include "quorel/algos/quorel2.h"

#include "quorel/algos/pan_laws.h"

namespace quorel {
namespace {

using Delay = SincDelay<double>;

constexpr double glideSeconds = 0.025;
constexpr double glideEpsilon = 1e-6;
constexpr double ringSeconds = 0.008;
constexpr double interauralSeconds = 0.00065;

/// From 0.77 at the far ear, through 0.92 straight ahead, to 0.97 at the near ear.
Stereo earGains(double pan) {
    constexpr double trim = 0.291317207831936 * std::numbers::pi;
    return (equalPowerGains(pan) * 0.21885559696832663 + 0.8452457232830662) * trim;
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
    itdSmoother_.initialize(0, glideSeconds, glideEpsilon, sampleRate);
    panSmoother_.initialize(0, glideSeconds, glideEpsilon, sampleRate);
    const int length = int(ringSeconds * sampleRate) + Delay::taps;
    delayL_.resize(length);
    delayR_.resize(length);
    equaliser_.initialize(sampleRate);
}

void Quorel2::nextBuffer(StereoBlock block, double pan, double width, double itd, double spectral) {
    widthStage_.nextBuffer(block, width);
    itdSmoother_.setTarget(float(itd));
    panSmoother_.setTarget(float(pan));
    delayAndAttenuate(block);

    BandLevels levels = getBandLevels(pan);
    for (Stereo& level : levels)
        level *= spectral;
    equaliser_.nextBuffer(block, levels);
}

void Quorel2::delayAndAttenuate(StereoBlock block) {
    Scratch<Delay::ReadPoint> pointsL(block.size()), pointsR(block.size());
    Scratch<Stereo> gains(block.size());
    Delay::ReadPoint pointL = {}, pointR = {};
    Stereo gain = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i == 0 || !itdSmoother_.settled() || !panSmoother_.settled()) {
            const double pan = panSmoother_.nextValue();
            const double side = vanta::sine(pan * (std::numbers::pi / 2));
            const double leftLag = itdSmoother_.nextValue() * side * interauralSeconds * sampleRate_;
            pointL = readPoint(leftLag);
            pointR = readPoint(-leftLag);
            gain = earGains(pan);
        }
        pointsL[i] = pointL;
        pointsR[i] = pointR;
        gains[i] = gain;
    }

    SplitBlock<double> signal(block);
    delayL_.nextBuffer(signal.left.span(), pointsL.span());
    delayR_.nextBuffer(signal.right.span(), pointsR.span());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = gains[i] * signal.frame(i);
}

} // namespace quorel
