#include "quorel/algos/sinc_delay.h"

#include "quorel/algos/block.h"
#include "quorel/algos/sinc_kernels.h"
#include "quorel/algos/sinc_marks_wide.h"
#include "quorel/algos/sinc_sum.h"
#include "vanta/dsp/sine.h"
#include "vanta/math/cpu.h"

#include <algorithm>
#include <bit>
#include <utility>

// At a fraction f after sample 0, the value is
//
//     sin(pi f) / pi  *  sum over n of  (-1)^n window[n] x[n] / (f - n)
//
// The window has an odd length. A zero weight on the oldest tap fills the last register.

namespace quorel {
namespace {

using std::numbers::pi;

template <class Sample>
using Lanes = std::conditional_t<std::is_same_v<Sample, float>, vanta::Float4, vanta::Double2>;

template <class Sample>
constexpr int numLanes = sizeof(Lanes<Sample>) / sizeof(Sample);

using CosineTerms = std::array<double, 4>;
constexpr CosineTerms blackman = {0.42, 0.5, 0.08, 0};
constexpr CosineTerms blackmanNuttall = {0.3635819267707608, 0.4891774371450171, 0.1365995139786921,
                                         0.01064112210553003};

/// What the sum needs of each tap, from the oldest to the newest.
template <class Sample>
struct Taps {
    static constexpr int count = SincDelay<Sample>::taps;

    alignas(16) std::array<Sample, count> offsets = {}; ///< n
    alignas(16) std::array<Sample, count> weights = {}; ///< (-1)^n window[n]
    /// The next tap's weight over this one's, where this one has a weight and a next, as the wide sums in
    /// doubles take the weights.
    alignas(16) std::array<Sample, count> ratios = {};

    constexpr explicit Taps(const CosineTerms& terms) {
        for (int i = 0; i < count; ++i) {
            const int n = i - count / 2;
            offsets[i] = Sample(n);
            if (i == 0)
                continue;
            const double c = vanta::cosine(pi * n / SincDelay<Sample>::shortestDelay);
            const double window =
                terms[0] + terms[1] * c + terms[2] * (2 * c * c - 1) + terms[3] * c * (4 * c * c - 3);
            weights[i] = Sample(n % 2 == 0 ? window : -window);
        }
        for (int i = 1; i + 1 < count; ++i)
            ratios[i] = weights[i] == 0 ? 0 : weights[i + 1] / weights[i];
    }

    Lanes<Sample> weightsAt(int i) const { return Lanes<Sample>::load(&weights[i]); }
    Lanes<Sample> distancesAt(int i, Sample fraction) const {
        return fraction - Lanes<Sample>::load(&offsets[i]);
    }
};

template <class Sample>
constexpr Taps<Sample> tapTable(std::is_same_v<Sample, float> ? blackman : blackmanNuttall);

/// Whether the taps at offsets n and -n have the same weight, as the wide sums take them, and the oldest tap,
/// which has no such partner, none.
template <class Sample>
constexpr bool even(const Taps<Sample>& taps) {
    constexpr int centre = Taps<Sample>::count / 2;
    for (int n = 1; n < centre; ++n)
        if (taps.weights[centre + n] != taps.weights[centre - n])
            return false;
    return taps.weights[0] == 0;
}

static_assert(even(tapTable<float>) && even(tapTable<double>));

/// sin(pi f) / pi. Next to f = 1 the rounding of the angle to single precision changes the gain measurably.
float sincNumerator(float fraction) {
    const double angle = std::numbers::pi_v<float> * fraction;
    return float(vanta::sine(std::min(angle, pi - angle)) * std::numbers::inv_pi);
}

double sincNumerator(double fraction) {
    return vanta::sine(pi * std::min(fraction, 1 - fraction)) * std::numbers::inv_pi;
}

/// Both lanes as `sincNumerator` gives each.
vanta::Double2 sincNumerators(float first, float second) {
    constexpr float piFloat = std::numbers::pi_v<float>;
    const vanta::Double2 angle(piFloat * first, piFloat * second);
    return vanta::sine(min(angle, pi - angle)) * std::numbers::inv_pi;
}

vanta::Double2 sincNumerators(double first, double second) {
    return sinc::numerators(vanta::Double2(first, second));
}

using wide::Neighbours;

void addBits(Neighbours& neighbours, std::size_t frame, int wholes, int fractions, int zeros) {
    neighbours.sameWhole |= std::uint32_t(wholes) << frame;
    neighbours.sameFraction |= std::uint32_t(fractions) << frame;
    neighbours.zeroFraction |= std::uint32_t(zeros) << frame;
}

/// `wide::compareNeighbours` in narrow registers, four frames at a time. The last four overlap those before
/// them.
std::size_t compareInLanes(std::span<const SincDelay<float>::ReadPoint> points, float* fractions,
                           Neighbours& neighbours) {
    using vanta::Float4, vanta::Int4;
    // A read point is a whole then a fraction, so two points fill a register.
    const auto wholesAndFractions = [&](std::size_t frame) {
        const Int4 first = Int4::load(&points[frame]), second = Int4::load(&points[frame + 2]);
        return std::pair(evenLanes(first, second), floatOfBits(oddLanes(first, second)));
    };
    const auto compare = [&](std::size_t frame) {
        const auto [wholes, fraction] = wholesAndFractions(frame);
        const auto [nextWholes, next] = wholesAndFractions(frame + 1);
        fraction.store(&fractions[frame]);
        addBits(neighbours, frame, laneBits(floatOfBits(lanesEqual(wholes, nextWholes))),
                laneBits(lanesEqual(fraction, next)), laneBits(lanesEqual(fraction, 0.0f)));
    };
    return compareInGroups<4>(points.size(), compare);
}

/// The same two frames at a time. A double read point is a whole, four bytes of nothing, then a fraction.
std::size_t compareInLanes(std::span<const SincDelay<double>::ReadPoint> points, double* fractions,
                           Neighbours& neighbours) {
    using vanta::Double2;
    const auto compare = [&](std::size_t frame) {
        const auto sameWhole = [&](std::size_t i) { return int(points[i].whole == points[i + 1].whole); };
        const Double2 fraction(points[frame].fraction, points[frame + 1].fraction);
        const Double2 next(points[frame + 1].fraction, points[frame + 2].fraction);
        fraction.store(&fractions[frame]);
        addBits(neighbours, frame, sameWhole(frame) | sameWhole(frame + 1) << 1,
                laneBits(lanesEqual(fraction, next)), laneBits(lanesEqual(fraction, 0.0)));
    };
    return compareInGroups<2>(points.size(), compare);
}

/// Whether every read point of a block is the first one's, to the bit.
template <class Point>
bool allAlike(std::span<const Point> points) {
    using vanta::Int4;
    // Two float points fill a register, and a double one fills it alone, with four bytes of nothing that the
    // comparison leaves out.
    constexpr std::size_t perRegister = sizeof(Int4) / sizeof(Point);
    constexpr int padding = perRegister == 1 ? 0b0010 : 0;
    if (points.size() < perRegister)
        return true;
    const Int4 first = perRegister == 1 ? Int4::load(&points[0])
                                        : joinHalves(Int4::loadHalf(&points[0]), Int4::loadHalf(&points[0]));
    const auto allSet = [](Int4 alike) { return (laneBits(floatOfBits(alike)) | padding) == 0b1111; };
    const auto alikeAt = [&](std::size_t frame) { return lanesEqual(Int4::load(&points[frame]), first); };
    // The last first, for a block that moves has rarely come back to its first point by then. It may overlap
    // the register before it.
    Int4 alike = alikeAt(points.size() - perRegister);
    if (!allSet(alike))
        return false;
    for (std::size_t frame = 0; frame + perRegister < points.size(); frame += perRegister)
        alike = alike & alikeAt(frame);
    return allSet(alike);
}

/// A run of this many equal read points or more is read through the stored kernel, whose tuning costs about
/// as much as the divisions of these frames. The frames of a shorter run inside a moving stretch take the
/// sinc's divisions as the stretch does, for the kernel would be tuned to their fraction for them alone.
constexpr int kernelRun = 8;

/// What a block's frames need of the way they are read, a bit for each frame, the first in the lowest.
static_assert(maxBlockFrames <= 32);
struct Marks {
    std::uint32_t repeats = 0;    ///< the frame's read point is the next frame's
    std::uint32_t moving = 0;     ///< takes the sinc's divisions of its own
    std::uint32_t sameWholes = 0; ///< the frame's whole delay is the next frame's
};

/// The bits of a block of `frames` frames, at least one.
constexpr std::uint32_t everyFrame(std::size_t frames) {
    return std::uint32_t(-1) >> (32 - frames);
}

/// The frames of runs of at least `kernelRun` equal read points, from the bits of those whose point is the
/// next one's.
constexpr std::uint32_t inLongRuns(std::uint32_t repeats) {
    static_assert(kernelRun == 8);
    // The frames that begin 3, 5 and then 8 equal points, for two runs that overlap make a longer one ...
    const std::uint32_t threes = repeats & repeats >> 1;
    const std::uint32_t fives = threes & threes >> 2;
    const std::uint32_t eights = fives & fives >> 3;
    // ... and each of those with the seven after it.
    const std::uint32_t pairs = eights | eights << 1, fours = pairs | pairs << 2;
    return fours | fours << 4;
}

// Seven repeats from frame 1 make a run of eight frames, six from frame 9 one of seven.
static_assert(inLongRuns(0b0111'1110'1111'1110) == 0b1'1111'1110 && inLongRuns(0b111'1111) == 0xff);

/// The `Marks` of a block whose frame before had the fraction `previous`, and its fractions in a row.
template <class Sample>
Marks markFrames(std::span<const typename SincDelay<Sample>::ReadPoint> points, Sample previous,
                 Sample* fractions, bool wide) {
    Neighbours neighbours = {};
    std::size_t frame =
        wide ? wide::compareNeighbours(points.data(), points.size(), fractions, neighbours) : 0;
    if (frame == 0)
        frame = compareInLanes(points, fractions, neighbours);
    for (; frame < points.size(); ++frame) {
        const auto point = points[frame];
        fractions[frame] = point.fraction;
        const bool last = frame + 1 == points.size();
        addBits(neighbours, frame, !last && point.whole == points[frame + 1].whole,
                !last && point.fraction == points[frame + 1].fraction, point.fraction == 0);
    }
    const std::uint32_t repeats = neighbours.sameWhole & neighbours.sameFraction;
    // A frame that keeps the fraction of the frame before while its whole delay steps reads through the
    // kernel of that fraction, which a delay that moves by whole samples tunes only once.
    const std::uint32_t asBefore =
        neighbours.sameFraction << 1 | std::uint32_t(points[0].fraction == previous);
    const std::uint32_t startsRun = asBefore & ~(repeats << 1);
    return {repeats, ~(neighbours.zeroFraction | inLongRuns(repeats) | startsRun) & everyFrame(points.size()),
            neighbours.sameWhole};
}

/// The sum of the sinc's terms, before its numerator.
template <class Sample>
Sample sumOverDistances(const Sample* oldest, Sample fraction, bool wide) {
    const Taps<Sample>& t = tapTable<Sample>;
    return wide ? wide::sincSum(oldest, fraction, t.weights.data(), t.offsets.data(), t.count)
                : sinc::sumOverDistances<Lanes<Sample>>(oldest, fraction, t.weights.data(), t.offsets.data(),
                                                        t.count);
}

} // namespace

template <class Sample>
void SincDelay<Sample>::resize(int length) {
    history_.resize(length - 1);
    allowWideRegisters(true);
}

template <class Sample>
void SincDelay<Sample>::allowWideRegisters(bool allowed) {
    wide_ = allowed && vanta::hasWideRegisters();
}

template <class Sample>
void SincDelay<Sample>::nextBuffer(std::span<Sample> samples, std::span<const ReadPoint> points) {
    history_.feedBuffer(samples);
    const Sample* const undelayed = history_.lastBlock(samples.size());
    for (std::size_t first = 0; first < samples.size(); first += maxBlockFrames) {
        const std::size_t frames = std::min<std::size_t>(maxBlockFrames, samples.size() - first);
        readBlock(undelayed + first, points.subspan(first, frames), samples.subspan(first, frames));
    }
}

template <class Sample>
void SincDelay<Sample>::readBlock(const Sample* undelayed, std::span<const ReadPoint> points,
                                  std::span<Sample> output) {
    Scratch<Sample> fractions(points.size());
    if (allAlike(points)) {
        readRun(undelayed - points[0].whole, points[0].fraction, output);
    } else if (const Marks marks = markFrames<Sample>(points, lastFraction_, &fractions[0], wide_);
               marks.moving == everyFrame(points.size())) {
        // Most often, while the delay moves, every frame of the block does.
        readMoving(undelayed, points, &fractions[0], marks.sameWholes, output);
    } else {
        for (std::size_t start = 0, end = 0; start < points.size(); start = end) {
            if ((marks.moving >> start & 1) != 0) {
                end = start + std::size_t(std::countr_one(marks.moving >> start));
                readMoving(undelayed + start, points.subspan(start, end - start), &fractions[start],
                           marks.sameWholes >> start, output.subspan(start, end - start));
            } else {
                end = start + 1 + std::size_t(std::countr_one(marks.repeats >> start));
                readRun(undelayed + start - points[start].whole, points[start].fraction,
                        output.subspan(start, end - start));
            }
        }
    }
    lastFraction_ = points.back().fraction;
}

// Frames that share a whole delay read neighbouring samples, so a group of them fills the lanes of a
// register, one frame to a lane. AVX registers take the numerators along with the sums; narrow ones leave
// them for the end, two frames in the lanes of one register.
template <class Sample>
void SincDelay<Sample>::readMoving(const Sample* undelayed, std::span<const ReadPoint> points,
                                   const Sample* fractions, std::uint32_t sameWholes,
                                   std::span<Sample> output) {
    const Taps<Sample>& t = tapTable<Sample>;
    const auto oldest = [&](std::size_t frame) { return undelayed + frame - points[frame].whole - taps / 2; };
    const std::size_t frames = points.size();
    constexpr std::size_t mostAtOnce = wide::framesAtOnce<Sample>;
    const std::size_t group = wide_ ? mostAtOnce : numLanes<Sample>;
    // The frames of a group from `first`, each read as if it had the whole delay of the frame `as`.
    const auto readGroup = [&](std::size_t first, std::size_t as, Sample* reads) {
        const Sample* const from = oldest(as) - (as - first);
        if (!wide_)
            sinc::sumsOverDistances<Lanes<Sample>>(from, &fractions[first], t.weights.data(),
                                                   t.offsets.data(), t.count, reads);
        else if constexpr (std::is_same_v<Sample, double>)
            wide::sincReads(from, &fractions[first], t.weights.data(), t.ratios.data(), t.count, reads);
        else
            wide::sincReads(from, &fractions[first], t.weights.data(), t.count, reads);
    };
    // Where a group's frames but its last each have the next one's whole delay, or the whole delay steps
    // only once among them, the group is read at once: at both wholes in the second case, each frame taking
    // the read at its own.
    const std::uint32_t shared = (1u << (group - 1)) - 1;
    for (std::size_t i = 0; i < frames;) {
        const std::uint32_t steps = ~sameWholes >> i & shared;
        if (i + group <= frames && (steps == 0 || std::has_single_bit(steps))) {
            readGroup(i, i, &output[i]);
            if (steps != 0) {
                const std::size_t stepped = std::size_t(std::countr_zero(steps)) + 1;
                std::array<Sample, mostAtOnce> afterStep;
                readGroup(i, i + group - 1, afterStep.data());
                std::copy(afterStep.begin() + std::ptrdiff_t(stepped),
                          afterStep.begin() + std::ptrdiff_t(group), &output[i + stepped]);
            }
            i += group;
            continue;
        }
        output[i] = sumOverDistances(oldest(i), fractions[i], wide_);
        if (wide_)
            output[i] *= sincNumerator(fractions[i]);
        ++i;
    }
    if (wide_)
        return;
    std::size_t i = 0;
    for (; i + 1 < frames; i += 2) {
        const vanta::Double2 numerators = sincNumerators(fractions[i], fractions[i + 1]);
        output[i] *= Sample(numerators[0]);
        output[i + 1] *= Sample(numerators[1]);
    }
    if (i < frames)
        output[i] *= sincNumerator(fractions[i]);
}

template <class Sample>
void SincDelay<Sample>::readRun(const Sample* centre, Sample fraction, std::span<Sample> output) {
    if (fraction == 0) {
        std::copy_n(centre, output.size(), output.begin());
    } else {
        if (fraction != kernelFraction_)
            tuneKernel(fraction);
        convolve(centre - taps / 2, output);
    }
}

template <class Sample>
void SincDelay<Sample>::tuneKernel(Sample fraction) {
    const Taps<Sample>& table = tapTable<Sample>;
    const Sample numerator = sincNumerator(fraction);
    for (int i = 0; i < taps; i += numLanes<Sample>)
        (table.weightsAt(i) / table.distancesAt(i, fraction) * numerator).store(&kernel_[i]);
    kernelFraction_ = fraction;
}

template <class Sample>
void SincDelay<Sample>::convolve(const Sample* oldest, std::span<Sample> output) const {
    if (wide_)
        wide::convolve(kernel_.data(), taps, oldest, output.data(), output.size());
    else
        sinc::convolve<Lanes<Sample>>(kernel_.data(), taps, oldest, output.data(), output.size());
}

template class SincDelay<float>;
template class SincDelay<double>;

} // namespace quorel
