#include "quorel/algos/sinc_delay.h"

#include "quorel/algos/block.h"
#include "quorel/algos/sinc_kernels.h"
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

/// The start of `readMoving`'s search, four frames at a time in the lanes of one register: how many frames
/// from the first each have a fraction other than zero and than the frame's before, and a read point other
/// than the frame's after, with their fractions. It leaves the last frames for the search one at a time to
/// finish.
std::size_t movingFloats(std::span<const SincDelay<float>::ReadPoint> points, float previous,
                         float* fractions) {
    using vanta::Float4, vanta::Int4;
    constexpr std::size_t lanes = 4;
    // A read point is a whole then a fraction, so two points fill a register.
    const auto wholesAndFractions = [&](std::size_t frame) {
        const Int4 first = Int4::load(&points[frame]), second = Int4::load(&points[frame + 2]);
        return std::pair(evenLanes(first, second), floatOfBits(oddLanes(first, second)));
    };
    std::size_t frames = 0;
    // Each frame compares its fraction with the frame's before and its read point with the frame's after.
    for (; frames + lanes < points.size(); frames += lanes) {
        const auto [wholes, fraction] = wholesAndFractions(frames);
        const auto [nextWholes, next] = wholesAndFractions(frames + 1);
        const Float4 before = frames == 0 ? Float4(previous, fraction[0], fraction[1], fraction[2])
                                          : wholesAndFractions(frames - 1).second;
        const Float4 repeated = floatOfBits(lanesEqual(nextWholes, wholes)) & lanesEqual(next, fraction);
        const int stops = laneBits(repeated | lanesEqual(fraction, 0.0f) | lanesEqual(fraction, before));
        fraction.store(&fractions[frames]);
        if (stops != 0)
            return frames + std::size_t(std::countr_zero(unsigned(stops)));
    }
    return frames;
}

/// The start of `readMoving`'s search in doubles, two frames at a time in the lanes of one register: it
/// passes over pairs in which no frame has a fraction of zero or equal to a neighbour's, so that each is
/// alone, and leaves the first other pair and the last frame for the search one at a time to decide.
std::size_t movingDoubles(std::span<const SincDelay<double>::ReadPoint> points, double previous,
                          double* fractions) {
    using vanta::Double2;
    const auto fractionsAt = [&](std::size_t frame) {
        return Double2(points[frame].fraction, points[frame + 1].fraction);
    };
    std::size_t frames = 0;
    for (; frames + 2 < points.size(); frames += 2) {
        const Double2 fraction = fractionsAt(frames), after = fractionsAt(frames + 1);
        const Double2 before = frames == 0 ? Double2(previous, fraction[0]) : fractionsAt(frames - 1);
        if (any(lanesEqual(fraction, 0.0) | lanesEqual(fraction, before) | lanesEqual(fraction, after)))
            break;
        fraction.store(&fractions[frames]);
    }
    return frames;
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
    for (std::size_t start = 0, end = 0; start < samples.size(); start = end) {
        const ReadPoint point = points[start];
        end = start + 1;
        while (end < samples.size() && points[end] == point)
            ++end;
        if (end - start == 1 && point.fraction != 0 && point.fraction != lastFraction_)
            end = start + readMoving(undelayed + start, points.subspan(start), samples.subspan(start));
        else
            readRun(undelayed + start - point.whole, point.fraction, samples.subspan(start, end - start));
    }
}

// Each frame of a moving stretch stands alone, with a fraction new to it, until one repeats its neighbour's
// read point or fraction or has none. The numerators then take two frames in the lanes of one register.
template <class Sample>
std::size_t SincDelay<Sample>::readMoving(const Sample* undelayed, std::span<const ReadPoint> points,
                                          std::span<Sample> output) {
    Scratch<Sample> fractions(points.size());
    std::size_t frames = 0;
    if constexpr (std::is_same_v<Sample, float>)
        frames = movingFloats(points, lastFraction_, &fractions[0]);
    else
        frames = movingDoubles(points, lastFraction_, &fractions[0]);
    for (Sample previous = frames == 0 ? lastFraction_ : fractions[frames - 1]; frames < points.size();
         ++frames) {
        const ReadPoint point = points[frames];
        const bool alone = frames + 1 == points.size() || points[frames + 1] != point;
        if (!alone || point.fraction == 0 || point.fraction == previous)
            break;
        fractions[frames] = previous = point.fraction;
    }
    const Taps<Sample>& t = tapTable<Sample>;
    const auto oldest = [&](std::size_t frame) { return undelayed + frame - points[frame].whole - taps / 2; };
    // Frames that share a whole delay read neighbouring samples, so a group of them fills the lanes of a
    // register, one frame to a lane.
    // AVX registers take the numerators along with the sums; narrow ones leave them for the end.
    const std::size_t group = wide_ ? wide::framesAtOnce<Sample> : numLanes<Sample>;
    for (std::size_t i = 0; i < frames;) {
        const auto sameWhole = [&](const ReadPoint& p) { return p.whole == points[i].whole; };
        const bool shared = i + group <= frames && std::ranges::all_of(points.subspan(i, group), sameWhole);
        if (!shared) {
            output[i] = sumOverDistances(oldest(i), fractions[i], wide_);
            if (wide_)
                output[i] *= sincNumerator(fractions[i]);
            ++i;
            continue;
        }
        if (wide_)
            wide::sincReads(oldest(i), &fractions[i], t.weights.data(), t.count, &output[i]);
        else
            sinc::sumsOverDistances<Lanes<Sample>>(oldest(i), &fractions[i], t.weights.data(),
                                                   t.offsets.data(), t.count, &output[i]);
        i += group;
    }
    lastFraction_ = fractions[frames - 1];
    if (wide_)
        return frames;
    std::size_t i = 0;
    for (; i + 1 < frames; i += 2) {
        const vanta::Double2 numerators = sincNumerators(fractions[i], fractions[i + 1]);
        output[i] *= Sample(numerators[0]);
        output[i + 1] *= Sample(numerators[1]);
    }
    if (i < frames)
        output[i] *= sincNumerator(fractions[i]);
    return frames;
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
    lastFraction_ = fraction;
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
