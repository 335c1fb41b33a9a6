#include "quorel/algos/quorel1.h"

#include "quorel/algos/quorel1_wide.h"
#include "vanta/dsp/sine.h"
#include "vanta/math/cpu.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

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

/// `readPoint` for the frames after `writeIndex`, each at its own delay, four frames at a time in the lanes
/// of one register.
void readPoints(int writeIndex, int ringSize, std::span<const float> delays, std::span<ReadPoint> points) {
    constexpr std::size_t lanes = 4;
    const vanta::Int4 mask = ringSize - 1, behind = 2 * ringSize - 1;
    std::size_t i = 0;
    for (; i + lanes <= delays.size(); i += lanes) {
        const vanta::Int4 index = (vanta::Int4(writeIndex + 1 + int(i)) + vanta::Int4(0, 1, 2, 3)) & mask;
        const vanta::Float4 position =
            toFloat(index) - vanta::Float4::load(&delays[i]) + vanta::Float4(float(2 * ringSize));
        const vanta::Int4 before = vanta::Int4::truncated(position);
        const vanta::Int4 whole = index + behind - before;
        const vanta::Int4 fraction = vanta::Int4::bitsOf(position - toFloat(before));
        // A read point is a whole then a fraction, so two points fill a register.
        static_assert(sizeof(ReadPoint) == 2 * sizeof(float));
        interleavedLow(whole, fraction).store(&points[i]);
        interleavedHigh(whole, fraction).store(&points[i + 2]);
    }
    for (; i < delays.size(); ++i)
        points[i] = readPoint((writeIndex + 1 + int(i)) & (ringSize - 1), ringSize, delays[i]);
}

/// The angle whose cosine sets how far apart the ears' delays lie.
float delayAngle(float position) {
    return (position - 1) * halfPi;
}

/// Whether the C library's cosine has the bits that `wide::earDelays` gives it, outside the frames that it
/// leaves to the library: so has any cosine off by no more than a little over half a unit in the last place,
/// and by very little more than half a unit where its magnitude is above 1/sqrt(2), as glibc's is over every
/// angle that Qor-1 meets (a test checks them all). Checked once, off the audio thread, on a spread of those
/// angles; where it does not hold, the library takes every frame.
bool libraryCosineAgrees() {
    static const bool agrees = [] {
        constexpr std::size_t spread = 1 << 14, chunk = maxBlockFrames;
        std::array<float, chunk> positions, amounts, cosines, negated;
        amounts.fill(1);
        for (std::size_t first = 0; first < spread; first += chunk) {
            for (std::size_t i = 0; i < chunk; ++i)
                positions[i] = 2.0f * float(first + i) / float(spread - 1) - 1.0f;
            // An amount of 1, twice 0.5 and a middle of 0 make the delays the cosines themselves.
            const wide::DelaysDone taken = wide::earDelays(positions.data(), amounts.data(), chunk, halfPi, 2,
                                                           1, 0, cosines.data(), negated.data());
            if (taken.frames != chunk)
                return false;
            for (std::size_t i = 0; i < chunk; ++i)
                if ((taken.doubtful >> i & 1) == 0 &&
                    std::bit_cast<std::uint32_t>(cosines[i]) !=
                        std::bit_cast<std::uint32_t>(std::cos(delayAngle(positions[i]))))
                    return false;
        }
        return true;
    }();
    return agrees;
}

/// Each ear's level at a position, before the make-up gain.
Stereo earLevels(float position) {
    const Stereo angles((position + 1) * quarterPi, (position - 1) * quarterPi);
    return roundedToFloat(vanta::cosine(angles));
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
    allowWideRegisters(true);
}

void Quorel::allowWideRegisters(bool allowed) {
    wide_ = allowed && vanta::hasWideRegisters();
    wideCosine_ = wide_ && libraryCosineAgrees();
    delayL_.allowWideRegisters(allowed);
    delayR_.allowWideRegisters(allowed);
}

Quorel::Placement Quorel::place(float position, float itd) const {
    // The library's own single-precision cosine: one last place here can move the read position a whole step.
    const float middle = middleDelay(), half = halfDifference(itd, std::cos(delayAngle(position)));
    return {position, itd, middle + half, middle - half, earLevels(position)};
}

float Quorel::middleDelay() const {
    return float(latency + 1) + interauralSeconds * sampleRate_;
}

float Quorel::halfDifference(float itd, float cosine) const {
    return itd * cosine * interauralSeconds * 0.5f * sampleRate_;
}

void Quorel::nextBuffer(StereoBlock block, double pan, double width, double itd) {
    widthStage_.nextBuffer(block, width);
    itdSmoother_.setTarget(float(itd));
    const float floorGain = std::min(1.0f, float(itd)) * farEarFloor;
    const int ringSize = delayL_.history().size();
    const int writeIndex = delayL_.history().writeIndex();

    // The glides first, in local copies that stay in registers.
    Scratch<float> amounts(block.size()), positions(block.size());
    corvex::SettlingSmoother itdSmoother = itdSmoother_, panSmoother = panSmoother_;
    if (itdSmoother.settled()) {
        // The pan's target stands still too, and its glide need not go one sample at a time.
        const float amount = float(itdSmoother.nextValue());
        std::fill_n(&amounts[0], block.size(), amount);
        panSmoother.setTarget(reachOfPan(amount) * float(pan));
        panSmoother.nextValues(positions.span());
    } else {
        for (std::size_t i = 0; i < block.size(); ++i) {
            amounts[i] = float(itdSmoother.nextValue());
            panSmoother.setTarget(reachOfPan(amounts[i]) * float(pan));
            positions[i] = float(panSmoother.nextValue());
        }
    }
    itdSmoother_ = itdSmoother;
    panSmoother_ = panSmoother;

    Scratch<float> delaysL(block.size()), delaysR(block.size());
    Scratch<Stereo> gains(block.size());
    // Only a choice of speed: a glide places every frame anew, its levels in AVX registers, and otherwise
    // each frame takes its neighbour's placement where it can. The delays are the same either way; the
    // levels agree to a few last places of a float.
    const std::size_t last = block.size() - 1;
    if (wide_ && !block.empty() && (positions[0] != positions[last] || amounts[0] != amounts[last])) {
        // The delays' cosines in AVX registers, but the library's where those could differ from it.
        const float middle = middleDelay();
        wide::DelaysDone taken;
        if (wideCosine_)
            taken = wide::earDelays(&positions[0], &amounts[0], block.size(), halfPi, interauralSeconds,
                                    sampleRate_, middle, &delaysL[0], &delaysR[0]);
        const auto placeDelays = [&](std::size_t i) {
            const float half = halfDifference(amounts[i], std::cos(delayAngle(positions[i])));
            delaysL[i] = middle + half;
            delaysR[i] = middle - half;
        };
        for (std::uint32_t doubtful = taken.doubtful; doubtful != 0; doubtful &= doubtful - 1)
            placeDelays(std::size_t(std::countr_zero(doubtful)));
        for (std::size_t i = taken.frames; i < block.size(); ++i)
            placeDelays(i);
        std::size_t i = wide::earGains(&positions[0], block.size(), quarterPi, makeUpGain, floorGain,
                                       reinterpret_cast<double*>(&gains[0]));
        for (; i < block.size(); ++i)
            gains[i] = earLevels(positions[i]) * makeUpGain + floorGain;
    } else {
        Placement ears = {};
        for (std::size_t i = 0; i < block.size(); ++i) {
            const float amount = amounts[i], position = positions[i];
            if (i == 0 || position != ears.position || amount != ears.itd)
                ears = place(position, amount);
            delaysL[i] = ears.delayL;
            delaysR[i] = ears.delayR;
            gains[i] = ears.gains * makeUpGain + floorGain;
        }
    }
    Scratch<ReadPoint> pointsL(block.size()), pointsR(block.size());
    readPoints(writeIndex, ringSize, delaysL.span(), pointsL.span());
    readPoints(writeIndex, ringSize, delaysR.span(), pointsR.span());

    SplitBlock<float> signal(block);
    delayL_.nextBuffer(signal.left.span(), pointsL.span());
    delayR_.nextBuffer(signal.right.span(), pointsR.span());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = gains[i] * signal.frame(i);
}

} // namespace quorel
