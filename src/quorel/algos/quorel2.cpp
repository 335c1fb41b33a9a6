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
    // The glides first, in local copies that stay in registers; once both rest, the frames repeat the last.
    Scratch<double> pans(block.size()), amounts(block.size());
    corvex::SettlingSmoother panSmoother = panSmoother_, itdSmoother = itdSmoother_;
    std::size_t moving = 0;
    for (; moving < block.size(); ++moving) {
        if (moving != 0 && itdSmoother.settled() && panSmoother.settled())
            break;
        pans[moving] = panSmoother.nextValue();
        amounts[moving] = itdSmoother.nextValue();
    }
    panSmoother_ = panSmoother;
    itdSmoother_ = itdSmoother;

    // Then the lags of two frames at a time, in the lanes of one register.
    Scratch<double> leftLags(block.size());
    for (std::size_t i = 0; i < moving; i += 2) {
        const std::size_t next = std::min(i + 1, moving - 1);
        const Stereo side = vanta::sine(Stereo(pans[i], pans[next]) * (std::numbers::pi / 2));
        const Stereo lag = Stereo(amounts[i], amounts[next]) * side * interauralSeconds * double(sampleRate_);
        leftLags[i] = lag[0];
        leftLags[next] = lag[1];
    }

    Scratch<Delay::ReadPoint> pointsL(block.size()), pointsR(block.size());
    Scratch<Stereo> gains(block.size());
    for (std::size_t i = 0; i < moving; ++i) {
        pointsL[i] = readPoint(leftLags[i]);
        pointsR[i] = readPoint(-leftLags[i]);
        gains[i] = earGains(pans[i]);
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
