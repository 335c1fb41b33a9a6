/*
 * Filters stereo blocks in place with biquads whose coefficients move towards a target. A single
 * filter settles once a block, in startsGliding, whether to glide or to run at fixed coefficients.
 * The chain of four settles this for each filter, then runs them one after another or packs all
 * four into a BiquadChain for wide::filterChain. Filter memory and current coefficients carry over
 * between calls, so blocks must come in order. The last class moves its coefficients once per step
 * of frames instead of once per frame.
 */
#include "vanta/dsp/interpolated_biquad.h"

#include "vanta/core/fatal.h"
#include "vanta/dsp/interpolated_biquad_wide.h"
#include "vanta/math/cpu.h"

#include <algorithm>
#include <limits>

namespace vanta {

void InterpolatedBiquad::initialize(double factor) {
    memory_ = {};
    factor_ = factor;
    initialized_ = false;
}

// The glide is over when its next step would be lost in the rounding of a coefficient near 2.
bool InterpolatedBiquad::hasReached(const StereoBiquad& target) const {
    const auto gap = [&](Stereo StereoBiquad::* member) { return abs(target.*member - current_.*member); };
    const Stereo widest =
        max(max(max(gap(&StereoBiquad::b0), gap(&StereoBiquad::b1)), gap(&StereoBiquad::b2)),
            max(gap(&StereoBiquad::a1), gap(&StereoBiquad::a2)));
    // Either channel alone keeps the glide going. With a factor of 0.01, it ends once no
    // coefficient is further than about 2.2e-14 from its target.
    return !any(widest * factor_ > std::numeric_limits<double>::epsilon());
}

bool InterpolatedBiquad::startsGliding(const StereoBiquad& target) {
    if (initialized_ && !hasReached(target))
        return true;
    initialized_ = true;
    // Landing exactly on the target leaves a gap of zero, so the filter stays at rest until the
    // target changes.
    current_ = target;
    return false;
}

void InterpolatedBiquad::nextBuffer(StereoBlock block, const StereoBiquad& target) {
    if (startsGliding(target))
        glide(block, target);
    else
        memory_.nextBuffer(block, target);
}

void InterpolatedBiquad::glide(StereoBlock block, const StereoBiquad& target) {
    // Each coefficient is its target plus the block's first distance from it, shrunk by (1 - factor) once a
    // sample: the glide's recurrence solved in closed form, so that no coefficient waits on its own last
    // value and only the filter's feedback is a chain of latency from one sample to the next.
    const StereoBiquad distance = {.b0 = current_.b0 - target.b0,
                                   .b1 = current_.b1 - target.b1,
                                   .b2 = current_.b2 - target.b2,
                                   .a1 = current_.a1 - target.a1,
                                   .a2 = current_.a2 - target.a2};
    // The target comes by reference, and writes to the block could alias it; a local copy need not
    // be read again for each frame.
    const StereoBiquad goal = target;
    const Stereo shrink(1 - factor_);
    Stereo remaining(1);
    BiquadDelay<Stereo> memory = memory_;
    StereoBiquad current = current_;
    for (Stereo& frame : block) {
        // Shrinking comes before use, so the first frame is already one step along: with a factor
        // of 0.25, the remaining distance runs 0.75, 0.5625, 0.421875.
        remaining *= shrink;
        current = {.b0 = goal.b0 + distance.b0 * remaining,
                   .b1 = goal.b1 + distance.b1 * remaining,
                   .b2 = goal.b2 + distance.b2 * remaining,
                   .a1 = goal.a1 + distance.a1 * remaining,
                   .a2 = goal.a2 + distance.a2 * remaining};
        frame = memory.nextSample(frame, current);
    }
    memory_ = memory;
    current_ = current;
}

void InterpolatedBiquadChain::initialize(double factor) {
    for (InterpolatedBiquad& filter : filters_)
        filter.initialize(factor);
    if (hasWideRegisters())
        wide::makeChainPowers(1 - factor, powers_.data());
    // This undoes an earlier allowWideRegisters(false), so a caller that wants the narrow way must
    // ask again after each initialize.
    allowWideRegisters(true);
}

void InterpolatedBiquadChain::allowWideRegisters(bool allowed) {
    wide_ = allowed && hasWideRegisters();
}

void InterpolatedBiquadChain::nextBuffer(StereoBlock block, std::span<const StereoBiquad, filters> targets) {
    // The powers reach no further than this: a longer block goes to the AVX registers in pieces.
    while (block.size() > wide::longestChainBlock && wide_) {
        // With wide registers, 80 frames run as 32, 32 and 16. Each piece decides afresh which
        // filters glide, from the coefficients the last piece left.
        nextBuffer(block.first(wide::longestChainBlock), targets);
        block = block.subspan(wide::longestChainBlock);
    }
    std::array<bool, filters> gliding;
    for (std::size_t k = 0; k < filters; ++k)
        gliding[k] = filters_[k].startsGliding(targets[k]);
    // One gliding filter is enough to send all four the wide way. An empty block must stop here,
    // as filterChain writes to the first frame whatever its count.
    if (!wide_ || block.empty() || std::find(gliding.begin(), gliding.end(), true) == gliding.end()) {
        for (std::size_t k = 0; k < filters; ++k) {
            if (gliding[k])
                filters_[k].glide(block, targets[k]);
            else
                filters_[k].memory_.nextBuffer(block, targets[k]);
        }
        return;
    }
    // A filter at rest stands at its target, so it glides no distance.
    constexpr Stereo StereoBiquad::* coefficients[] = {
        &StereoBiquad::b0, &StereoBiquad::b1, &StereoBiquad::b2, &StereoBiquad::a1, &StereoBiquad::a2};
    // The order of both lists is the row order that filterChain indexes by number: b0, b1, b2, a1,
    // a2 and x1, x2, y1, y2.
    constexpr Stereo BiquadDelay<Stereo>::* memories[] = {&BiquadDelay<Stereo>::x1, &BiquadDelay<Stereo>::x2,
                                                          &BiquadDelay<Stereo>::y1, &BiquadDelay<Stereo>::y2};
    // Unrolled, so that every member is at a known place.
    wide::BiquadChain lanes;
#pragma GCC unroll 4
    // Filter k takes lanes 2k and 2k + 1 for left and right, so filter 2 sits in lanes 4 and 5 of
    // each row.
    for (std::size_t k = 0; k < filters; ++k) {
        const InterpolatedBiquad& filter = filters_[k];
#pragma GCC unroll 5
        for (std::size_t i = 0; i < std::size(coefficients); ++i) {
            (targets[k].*coefficients[i]).store(lanes.goals[i] + 2 * k);
            (filter.current_.*coefficients[i] - targets[k].*coefficients[i])
                .store(lanes.distances[i] + 2 * k);
        }
#pragma GCC unroll 4
        for (std::size_t i = 0; i < std::size(memories); ++i)
            (filter.memory_.*memories[i]).store(lanes.memory[i] + 2 * k);
    }
    wide::filterChain(reinterpret_cast<double*>(block.data()), block.size(), powers_.data(), lanes);
#pragma GCC unroll 4
    for (std::size_t k = 0; k < filters; ++k) {
        InterpolatedBiquad& filter = filters_[k];
#pragma GCC unroll 4
        for (std::size_t i = 0; i < std::size(memories); ++i)
            filter.memory_.*memories[i] = Stereo::load(lanes.memory[i] + 2 * k);
        // A resting filter already had its coefficients set to the target by startsGliding.
        if (gliding[k])
#pragma GCC unroll 5
            for (std::size_t i = 0; i < std::size(coefficients); ++i)
                filter.current_.*coefficients[i] = Stereo::load(lanes.last[i] + 2 * k);
    }
}

void InterpBiquadDelay::initialize(int stepShift, std::span<const double> factors) {
    *this = {};
    step_ = std::size_t(1) << stepShift;
    // Both bounds protect the fixed array of factors: a stepShift of 5 gives 32 samples, the
    // longest step allowed.
    require(step_ <= longestStep && factors.size() <= longestStep, "coefficient step too long");
    std::copy(factors.begin(), factors.end(), factors_.begin());
}

void InterpBiquadDelay::nextBuffer(StereoBlock block, const StereoBiquad& target) {
    BiquadDelay<Stereo> memory = memory_;
    StereoBiquad current = current_;
    while (!block.empty()) {
        // Steps count from the start of each block, not across blocks: 20 frames at a step of 8
        // run as 8, 8 and 4.
        const std::size_t length = std::min(step_, block.size());
        current.approach(target, factors_[length == step_ ? 0 : length - 1]);
        for (Stereo& frame : block.first(length))
            frame = roundedToFloat(memory.nextSample(frame, current));
        block = block.subspan(length);
    }
    memory_ = memory;
    current_ = current;
}

} // namespace vanta
