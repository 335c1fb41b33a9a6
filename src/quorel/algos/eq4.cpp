#include "quorel/algos/eq4.h"

#include "vanta/dsp/sine.h"
#include "vanta/dsp/units.h"

namespace quorel {
namespace {

constexpr float glideSeconds = 0.09f;

/// A row for each azimuth as one ear sees it: from its own side, through straight ahead, to the far side.
// clang-format off
constexpr double levelsByAzimuth[9][4] = {
    { 0,        0,        1.4526, -0.492972},
    { 0,        0.4206,   0.6315,  0.924714},
    { 0,        0.8412,  -0.1896,  2.3424},
    {-0.4696,   0.5924,   0.405,   1.4054},
    { 0,        0,        0,       0},
    { 0.07794, -0.20356, -0.5482, -0.5294},
    { 0.1875,  -0.3756,  -1.0332, -1.3084},
    {-1.913,    0.104,   -0.4608, -5.4956},
    {-4.0128,   0.5836,   0.1116, -9.6828},
};
// clang-format on

/// Where an ear's azimuth lies between two rows of `levelsByAzimuth`.
struct Between {
    int row;
    float fraction;
};

Between between(float panAwayFromEar) {
    const float position = std::clamp(4 + 4 * panAwayFromEar, 0.0f, 7.999999f);
    const int row = int(position);
    return {row, position - float(row)};
}

double levelAt(Between at, std::size_t band) {
    return levelsByAzimuth[at.row][band] * (1 - at.fraction) +
           levelsByAzimuth[at.row + 1][band] * at.fraction;
}

/// A first-order high shelf that matches the analog magnitude at DC and at 0.43 of the sample rate, and is
/// stable wherever its corner lies.
vanta::StereoBiquad matchedHighShelf(double cornerPerRate, Stereo gainDb) {
    constexpr double kappa = 1 / (1 - vanta::cosine(2 * std::numbers::pi * 0.43));
    constexpr double inverseSquaredMatch = 1.3520822065981613; // 1 / (2 * 0.43)^2
    constexpr double twoOverPiSquared = 0.20264236728467555;
    const auto root = [&](Stereo ratio) {
        const Stereo d =
            (ratio / (cornerPerRate * cornerPerRate) + inverseSquaredMatch) * twoOverPiSquared - kappa;
        return d / (d + 1 + sqrt(2 * d + 1));
    };
    const Stereo gain = vanta::decibelsToGain(gainDb);
    const Stereo pole = root(1 / gain);
    const Stereo zero = root(gain);
    const Stereo b0 = (1 - pole) / (1 - zero);
    return {.b0 = b0, .b1 = -zero * b0, .a1 = -pole};
}

} // namespace

BandLevels getBandLevels(double pan) {
    const Between left = between(float(pan)), right = between(-float(pan));
    BandLevels levels;
    for (std::size_t band = 0; band < levels.size(); ++band)
        levels[band] = {levelAt(left, band), levelAt(right, band)};
    return levels;
}

void EQ4::initialize(float sampleRate) {
    sampleRate_ = sampleRate;
    bass_ = {15, 0.365, sampleRate};
    lowMid_ = {150, 0.212175, sampleRate};
    highMid_ = {1500, 0.25, sampleRate};
    designedFor_.reset();
    bands_.initialize(vanta::smoothingCoefficient(glideSeconds, sampleRate));
}

bool EQ4::isDesignedFor(const BandLevels& gains) const {
    const auto same = [](Stereo a, Stereo b) { return !any(a != b); };
    return designedFor_ && std::equal(gains.begin(), gains.end(), designedFor_->begin(), same);
}

void EQ4::nextBuffer(StereoBlock block, const BandLevels& gains) {
    constexpr double trebleHz = 8800;
    if (!isDesignedFor(gains)) {
        designedFor_ = gains;
        targets_ = {bass_.lowShelf(gains[0]), lowMid_.peak(gains[1]), highMid_.peak(gains[2]),
                    matchedHighShelf(trebleHz / sampleRate_, gains[3])};
    }
    bands_.nextBuffer(block, targets_);
}

} // namespace quorel
