/*
 * Places a stereo signal by delaying, shelving and scaling each ear on its own. A change of
 * settings makes `aim` work out new targets, and every block then glides towards them. The glides
 * of the delays come first, because the delay lines read one delay per sample; the two channels
 * are then joined again for the shelves and the gains. The two `Ears` types differ in their
 * voicing and in how they smooth the shelves and gains, and `DRVLPan` picks the matching calls at
 * compile time.
 */
#include "quorel/algos/drvl.h"

#include "quorel/algos/pan_laws.h"
#include "vanta/dsp/interpolation.h"
#include "vanta/math/cpu.h"

namespace quorel {
namespace {

// Each delay starts below the smallest target, which is the latency of 3, so the first blocks
// after `initialize` glide even in the centre. The gains likewise start from a half.
constexpr float initialDelay = 2;
constexpr float initialGain = 0.5f;
constexpr float earGlideSeconds = 0.04f;
constexpr corvex::IIRDescriptor besselGlide = {.design = corvex::IIRDesign::bessel, .cutoff = 30};

constexpr double shelfHz = 4032;
constexpr double shelfQuality = 0.52;

/// Delays and levels reach their extremes a little before the knob does; the shelves go on to its end.
constexpr double panOverdrive = 1.08;

/// Unity in the centre, and `differenceDb` apart at the extremes.
Stereo earGains(float position, float differenceDb) {
    // The far ear gets `farGain` alone and the near ear the whole swing on top. For 7.95 dB the
    // ratio is 2.497, so the far gain is 0.486 and the near one 0.486 + 0.514 * 1.414 = 1.213,
    // which is 2.497 times as much. In the centre the swing is scaled by 0.707 and the sum is 1.
    constexpr float sqrt2 = 1.4142135f;
    constexpr float nepersPerDecibel = 0.115129255f;
    const float ratio = std::exp(differenceDb * nepersPerDecibel);
    const float farGain = sqrt2 / (ratio - 1 + sqrt2);
    const float swing = (1 - farGain) * sqrt2;
    return roundedToFloat(farGain + swing * equalPowerGains(position));
}

} // namespace

void DRVL1Ears::initialize(float sampleRate) {
    const double factor = float(vanta::smoothingCoefficient(earGlideSeconds, sampleRate));
    shelves_.initialize(0, {&factor, 1});
    gainL_.initialize(initialGain, earGlideSeconds, sampleRate);
    gainR_.initialize(initialGain, earGlideSeconds, sampleRate);
}

// Leaves the gains of this block in `glidedL_` and `glidedR_`, so it has to run before
// `nextBuffer`, with the same number of frames and no more than `maxBlockFrames`. Both delay spans
// must be equally long, since the first one sets the count for all four lanes.
void DRVL1Ears::glide(DRVLDelay& left, DRVLDelay& right, Stereo targetDelays, Stereo targetGains,
                      std::span<float> delaysL, std::span<float> delaysR) {
    const std::size_t frames = delaysL.size();
    DRVL1Smoother::glide<4>(
        {&left.glide(), &right.glide(), &gainL_, &gainR_},
        {float(targetDelays[0]), float(targetDelays[1]), float(targetGains[0]), float(targetGains[1])},
        {delaysL, delaysR, glidedL_.span().first(frames), glidedR_.span().first(frames)});
}

void DRVL1Ears::nextBuffer(StereoBlock block, const vanta::StereoBiquad& shelves) {
    shelves_.nextBuffer(block, shelves);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = roundedToFloat(block[i] * Stereo(glidedL_[i], glidedR_[i]));
}

void DRVL2Ears::initialize(float sampleRate) {
    shelves_.initialize(vanta::smoothingCoefficient(earGlideSeconds, sampleRate));
    gainL_.initialize(besselGlide, sampleRate, initialGain);
    gainR_.initialize(besselGlide, sampleRate, initialGain);
}

void DRVL2Ears::glide(DRVLDelay& left, DRVLDelay& right, Stereo targetDelays, std::span<float> delaysL,
                      std::span<float> delaysR) {
    DRVL1Smoother::glide<2>({&left.glide(), &right.glide()}, {float(targetDelays[0]), float(targetDelays[1])},
                            {delaysL, delaysR});
}

void DRVL2Ears::nextBuffer(StereoBlock block, const vanta::StereoBiquad& shelves, Stereo gains) {
    shelves_.nextBuffer(block, shelves);
    Scratch<float> left(block.size()), right(block.size());
    gainL_.nextBuffer(float(gains[0]), left.span());
    gainR_.nextBuffer(float(gains[1]), right.span());
    // The output of the shelves is rounded before the gain as well as after it, whereas
    // `DRVL1Ears` rounds the product only.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = roundedToFloat(roundedToFloat(block[i]) * Stereo(left[i], right[i]));
}

void DRVLDelay::initialize(int longestDelay, float glideSeconds, float sampleRate) {
    line_.resize(maxBlockFrames + longestDelay + vanta::SixPointReader::reach);
    delay_.initialize(initialDelay, glideSeconds, sampleRate);
    wide_ = vanta::hasWideRegisters();
}

void DRVLDelay::nextBuffer(std::span<float> samples, std::span<const float> delays) {
    line_.feedBuffer(samples);
    // `front` and `back` below need at least one element.
    if (samples.empty())
        return;
    const float* const now = line_.lastBlock(samples.size());
    // The glide only ever comes nearer to its target, so equal ends mean a steady block.
    if (delays.front() == delays.back()) {
        const vanta::SixPointReader reader(delays[0]);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = reader.read(now + i);
        return;
    }
    // Frames in a moving run that start from the same whole number of samples are read side by side.
    const auto sharesWhole = [&](std::size_t first, std::size_t count) {
        // The bounds are tested first, as the second test reads the last delay of the run. A run
        // with equal ends is turned down too, and goes through the single reader, which is kept
        // while the delay stays the same.
        if (first + count > samples.size() || delays[first] == delays[first + count - 1])
            return false;
        const int whole = vanta::SixPointReader::wholeOf(delays[first]);
        for (std::size_t k = first + 1; k < first + count; ++k)
            if (vanta::SixPointReader::wholeOf(delays[k]) != whole)
                return false;
        return true;
    };
    constexpr std::size_t group = 4, wideGroup = 8;
    vanta::SixPointReader reader(delays[0]);
    // Tries eight frames, then four, then one. If ten delays keep moving and the whole number
    // changes once, at frame 5, then frames 0 to 3 go as a group, 4 alone, 5 to 8 as a group and 9
    // alone. The input is read from the line, so writing over `samples` does not disturb later
    // reads.
    for (std::size_t i = 0; i < samples.size();) {
        if (wide_ && sharesWhole(i, wideGroup)) {
            vanta::wide::readEightFrames(now + i, vanta::SixPointReader::wholeOf(delays[i]), &delays[i],
                                         &samples[i]);
            i += wideGroup;
            continue;
        }
        if (sharesWhole(i, group)) {
            const auto four = vanta::Float4::load(&delays[i]);
            vanta::SixPointReader::readFour(now + i, vanta::SixPointReader::wholeOf(delays[i]), four)
                .store(&samples[i]);
            i += group;
            continue;
        }
        if (delays[i] != reader.delay())
            reader = vanta::SixPointReader(delays[i]);
        samples[i] = reader.read(now + i);
        ++i;
    }
}

template <class Ears>
void DRVLPan<Ears>::initialize(float sampleRate) {
    // The largest amount that `nextBuffer` accepts for `itd`. With the "D1" voicing at 48 kHz the
    // lag is 62.7 samples, so the length is 3 + 62 + 1 = 66, which is also the largest target once
    // `aim` has rounded it.
    constexpr double largestITD = 2;
    const int longestDelay = latency + int(largestITD * Ears::voicing.interauralSeconds * sampleRate) + 1;
    sampleRate_ = sampleRate;
    delayL_.initialize(longestDelay, Ears::voicing.delayGlideSeconds, sampleRate);
    delayR_.initialize(longestDelay, Ears::voicing.delayGlideSeconds, sampleRate);
    shelfDesigner_ = {shelfHz, shelfQuality, sampleRate};
    ears_.initialize(sampleRate);
    // The targets are counted in samples of the old rate, so the next block has to aim again even
    // if its settings are the same.
    settings_.reset();
}

// Delays and gains use the clamped position and so stop changing at a pan of about 0.926. The
// shelves use the unclamped value, so at full pan they reach 1.08 times their voicing: -12.15 dB
// instead of -11.25 at the far ear of "D1".
template <class Ears>
void DRVLPan<Ears>::aim(float pan, float itd, float spectral, float ild) {
    constexpr DRVLVoicing voicing = Ears::voicing;
    const auto overdriven = float(pan * panOverdrive);
    const float position = std::clamp(overdriven, -1.0f, 1.0f);

    const auto seconds =
        float(vanta::sine(position * (std::numbers::pi / 2)) * voicing.interauralSeconds * itd);
    // Only the far ear is delayed beyond the latency; a negative lag counts as 0. For "D1" at 48
    // kHz, a pan of 1 and an `itd` of 1 give a lag of 31.3 samples, so the left target is 34 and
    // the right one stays at 3.
    const auto delayFor = [](float lag) { return float(latency + int(std::max(0.0f, lag) + 0.5f)); };
    targetDelayL_ = delayFor(sampleRate_ * seconds);
    targetDelayR_ = delayFor(-sampleRate_ * seconds);

    const float farDb = std::abs(overdriven) * voicing.farShelfDb * spectral;
    const float nearDb = std::abs(overdriven) * voicing.nearShelfDb * spectral;
    const Stereo shelfDb = overdriven >= 0 ? Stereo(farDb, nearDb) : Stereo(nearDb, farDb);
    // Both shelf gains share the same factors, so when the far one is 0 the near one is too, and
    // no design is needed.
    targetShelves_ = farDb == 0 ? vanta::StereoBiquad{} : shelfDesigner_.highShelf(shelfDb);

    targetGains_ = earGains(position, ild * voicing.levelDifferenceDb);
}

template <class Ears>
void DRVLPan<Ears>::nextBuffer(StereoBlock block, float pan, float itd, float spectral, float ild) {
    if (settings_.changed({pan, itd, spectral, ild}))
        aim(pan, itd, spectral, ild);

    SplitBlock<float> signal(block);
    Scratch<float> delaysL(block.size()), delaysR(block.size());
    const Stereo targetDelays(targetDelayL_, targetDelayR_);
    if constexpr (std::is_same_v<Ears, DRVL1Ears>)
        ears_.glide(delayL_, delayR_, targetDelays, targetGains_, delaysL.span(), delaysR.span());
    else
        ears_.glide(delayL_, delayR_, targetDelays, delaysL.span(), delaysR.span());
    delayL_.nextBuffer(signal.left.span(), delaysL.span());
    delayR_.nextBuffer(signal.right.span(), delaysR.span());
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = signal.frame(i);
    if constexpr (std::is_same_v<Ears, DRVL1Ears>)
        ears_.nextBuffer(block, targetShelves_);
    else
        ears_.nextBuffer(block, targetShelves_, targetGains_);
}

// The member templates are defined in this file and the header declares these instances `extern`,
// so another `Ears` type needs a line in both places.
template class DRVLPan<DRVL1Ears>;
template class DRVLPan<DRVL2Ears>;

} // namespace quorel
