/*
 * Pans by level alone, after a width stage. `BalancePan` scales each channel in place, while
 * `DualPan` and `DualRotatePan` turn their settings into a pair of output gains for each input
 * channel and leave the mixing to `MatrixPan::mix`. All gains are smoothed, so a new setting is
 * only a target.
 */
#include "quorel/algos/level_panners.h"

#include "quorel/algos/pan_laws.h"

namespace quorel {
namespace {

/// For each `PanLaw`. The first and last give unity gain in the centre; the middle one gives 1.5 dB more.
constexpr std::array<double, 3> balanceMakeUp = {std::numbers::sqrt2, 1.68, 2};

constexpr double radiansPerDegree = std::numbers::pi / 180;

} // namespace

void BalancePan::initialize(float sampleRate) {
    widthStage_.initialize(sampleRate);
    gains_.initialize(sampleRate);
}

void BalancePan::nextBuffer(StereoBlock block, PanLaw law, double pan, double width) {
    widthStage_.nextBuffer(block, width);
    const Stereo placement = panGains(law, pan);
    gains_.setTarget(placement * balanceMakeUp[std::size_t(law)]);
    gains_.apply(block);
}

void MatrixPan::initialize(float sampleRate) {
    widthStage_.initialize(sampleRate);
    fromLeft_.initialize(sampleRate);
    fromRight_.initialize(sampleRate);
}

void MatrixPan::mix(StereoBlock block, Stereo fromLeft, Stereo fromRight, double width) {
    widthStage_.nextBuffer(block, width);
    // The glides run on local copies, which must be stored back after the loop or the next block
    // would start from the old gains.
    auto left = fromLeft_, right = fromRight_;
    left.setTarget(fromLeft);
    right.setTarget(fromRight);
    for (Stereo& frame : block)
        frame = left.next() * frame[0] + right.next() * frame[1];
    fromLeft_ = left;
    fromRight_ = right;
}

void DualPan::nextBuffer(StereoBlock block, double leftPosition, double rightPosition, PanLaw law,
                         double width) {
    mix(block, panGains(law, leftPosition), panGains(law, rightPosition), width);
}

// At -90 and 90 degrees the channels pass straight through, as the gains are (1, 0) and (0, 1); at
// 0 and 0 they change places. The squares of each pair add up to 1. Angles are not clamped, and 45
// degrees for the left gives (-0.707, 0.707).
void DualRotatePan::nextBuffer(StereoBlock block, double leftDegrees, double rightDegrees, double width) {
    const double left = (leftDegrees + 90) * radiansPerDegree;
    const double right = (rightDegrees - 90) * radiansPerDegree;
    mix(block, {std::cos(left), std::sin(left)}, {-std::sin(right), std::cos(right)}, width);
}

} // namespace quorel
