#include "quorel/algos/quorel1.h"

#include "vanta/dsp/sine.h"

#include <cmath>

namespace quorel {
namespace {

using ReadPoint = SincDelay<float>::ReadPoint;

constexpr double glideSeconds = 0.05;
constexpr double glideEpsilon = 1e-6;
constexpr double ringSeconds = 0.004;

constexpr float interauralSeconds = 0.00085f;
constexpr float halfPi = 1.5707964f;
constexpr float quarterPi = 0.7853982f;
constexpr float makeUpGain = 1.30221f;
constexpr float farEarFloor = 0.005585f;

/// The more the time difference does, the less far the level panning goes.
double reachOfPan(double itd) {
    return 0.813 + 0.187 * std::max(0.0, 1 - itd);
}

/// The position is formed in single precision from the ring's own index, so even a steady delay is rounded in
/// a few different ways as the index goes round. That is part of this mode's sound.
ReadPoint readPoint(int writeIndex, int ringSize, float delay) {
    const float position = float(writeIndex) - delay + float(2 * ringSize);
    const int before = int(position);
    return {writeIndex - 1 + 2 * ringSize - before, position - float(before)};
}

} // namespace

void Quorel::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    widthStage_.initialize(sampleRate);
    itdSmoother_.initialize(0, glideSeconds, glideEpsilon, sampleRate);
    panSmoother_.initialize(0, glideSeconds, glideEpsilon, sampleRate);
    const int length = int(ringSeconds * sampleRate) + SincDelay<float>::taps;
    delayL_.resize(length);
    delayR_.resize(length);
}

Quorel::Placement Quorel::place(float position, float itd) const {
    const float middle = float(latency + 1) + interauralSeconds * sampleRate_;
    // The library's own single-precision cosine: one last place here can move the read position a whole step.
    const float half = itd * std::cos((position - 1) * halfPi) * interauralSeconds * 0.5f * sampleRate_;
    const Stereo angles((position + 1) * quarterPi, (position - 1) * quarterPi);
    return {position, itd, middle + half, middle - half, roundedToFloat(vanta::cosine(angles))};
}

void Quorel::nextBuffer(StereoBlock block, double pan, double width, double itd) {
    widthStage_.nextBuffer(block, width);
    itdSmoother_.setTarget(float(itd));
    const float floorGain = std::min(1.0f, float(itd)) * farEarFloor;
    const int ringSize = delayL_.history().size();
    int writeIndex = delayL_.history().writeIndex();

    // The glides first, in local copies that stay in registers.
    Scratch<float> amounts(block.size()), positions(block.size());
    corvex::SettlingSmoother itdSmoother = itdSmoother_, panSmoother = panSmoother_;
    for (std::size_t i = 0; i < block.size(); ++i) {
        amounts[i] = float(itdSmoother.nextValue());
        panSmoother.setTarget(reachOfPan(amounts[i]) * float(pan));
        positions[i] = float(panSmoother.nextValue());
    }
    itdSmoother_ = itdSmoother;
    panSmoother_ = panSmoother;

    Scratch<ReadPoint> pointsL(block.size()), pointsR(block.size());
    Scratch<Stereo> gains(block.size());
    Placement ears = {};
    for (std::size_t i = 0; i < block.size(); ++i) {
        const float amount = amounts[i], position = positions[i];
        if (i == 0 || position != ears.position || amount != ears.itd)
            ears = place(position, amount);

        writeIndex = (writeIndex + 1) & (ringSize - 1);
        pointsL[i] = readPoint(writeIndex, ringSize, ears.delayL);
        pointsR[i] = readPoint(writeIndex, ringSize, ears.delayR);
        gains[i] = ears.gains * makeUpGain + floorGain;
    }

    SplitBlock<float> signal(block);
    delayL_.nextBuffer(signal.left.span(), pointsL.span());
    delayR_.nextBuffer(signal.right.span(), pointsR.span());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = gains[i] * signal.frame(i);
}

} // namespace quorel
