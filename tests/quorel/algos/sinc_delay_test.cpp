#include "quorel/algos/sinc_delay.h"
#include "vanta/math/cpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace quorel {
namespace {

/// A delay that stands still, which reads through a stored kernel, or one that glides over a few samples, so
/// that each sample has a fraction of its own, as while a pan moves; through SSE2 or AVX registers.
template <class Sample>
std::vector<Sample> play(bool moving, bool wide, std::size_t blockFrames = 20) {
    using Delay = SincDelay<Sample>;
    // Not a whole number of registers, so that some outputs are dot products of their own.
    Delay delay;
    // The history holds a block as well as the longest delay.
    delay.resize(Delay::taps + 64 + int(blockFrames));
    delay.allowWideRegisters(wide);
    std::minstd_rand random;
    std::vector<Sample> output;
    for (std::size_t block = 0; block < 800 / blockFrames; ++block) {
        std::vector<Sample> samples(blockFrames);
        std::vector<typename Delay::ReadPoint> points(blockFrames);
        for (std::size_t i = 0; i < blockFrames; ++i) {
            samples[i] = Sample(std::uniform_real_distribution<double>(-1, 1)(random));
            const double seconds = double(block * blockFrames + i) / 1000;
            const double delaySamples = Delay::shortestDelay + 20.3 + (moving ? 15 * std::sin(seconds) : 0);
            const int whole = int(std::ceil(delaySamples));
            points[i] = {whole, Sample(whole - delaySamples)};
        }
        delay.nextBuffer(samples, points);
        output.insert(output.end(), samples.begin(), samples.end());
    }
    return output;
}

template <class Sample>
double largestDifference(bool moving) {
    const std::vector<Sample> narrow = play<Sample>(moving, false), wide = play<Sample>(moving, true);
    double largest = 0;
    for (std::size_t i = 0; i < narrow.size(); ++i)
        largest = std::max(largest, std::abs(double(narrow[i]) - double(wide[i])));
    return largest;
}

TEST(SincDelay, ReadsAlikeInNarrowAndWideRegisters) {
    if (!vanta::hasWideRegisters())
        GTEST_SKIP() << "this processor has no AVX";
    // The two add the taps in different orders, so they differ only by rounding.
    for (const bool moving : {false, true}) {
        EXPECT_LT(largestDifference<double>(moving), 1e-13) << moving;
        EXPECT_LT(largestDifference<float>(moving), 1e-5) << moving;
        EXPECT_GT(largestDifference<float>(moving), 0) << moving << ": both runs took the same way";
    }
}

// Longer than an algorithm's block, as a caller of its own may pass.
TEST(SincDelay, ReadsLongBlocksAsShortOnes) {
    for (const bool wide : {false, vanta::hasWideRegisters()}) {
        const std::vector<double> shortDoubles = play<double>(true, wide),
                                  longDoubles = play<double>(true, wide, 80);
        const std::vector<float> shortFloats = play<float>(true, wide),
                                 longFloats = play<float>(true, wide, 80);
        ASSERT_EQ(shortDoubles.size(), longDoubles.size());
        for (std::size_t i = 0; i < shortDoubles.size(); ++i) {
            ASSERT_NEAR(shortDoubles[i], longDoubles[i], 1e-13) << "frame " << i << (wide ? ", wide" : "");
            ASSERT_NEAR(shortFloats[i], longFloats[i], 1e-5f) << "frame " << i << (wide ? ", wide" : "");
        }
    }
}

/// A delay's worth of history and `frames` of input, of random samples.
template <class Sample>
std::pair<std::vector<Sample>, std::vector<Sample>> randomHistoryAndInput(std::size_t frames) {
    std::minstd_rand random;
    std::vector<Sample> history(SincDelay<Sample>::taps), input(frames);
    for (std::vector<Sample>* samples : {&history, &input})
        for (Sample& sample : *samples)
            sample = Sample(std::uniform_real_distribution<double>(-1, 1)(random));
    return {history, input};
}

/// The largest difference between the narrow and the wide reads of one block that glides by `step` from
/// `start`, over history and input of random samples.
template <class Sample>
double largestDifference(Sample start, Sample step) {
    using Delay = SincDelay<Sample>;
    constexpr std::size_t frames = 32;
    const auto [history, input] = randomHistoryAndInput<Sample>(frames);
    std::vector<typename Delay::ReadPoint> points(frames);
    for (std::size_t i = 0; i < frames; ++i)
        points[i] = {Delay::shortestDelay + 2, start + Sample(i) * step};
    const std::vector<typename Delay::ReadPoint> still(history.size(), {Delay::shortestDelay, 0});
    std::vector<Sample> reads[2];
    for (const bool wide : {false, true}) {
        Delay delay;
        delay.resize(Delay::taps + 64);
        delay.allowWideRegisters(wide);
        std::vector<Sample> filled = history;
        delay.nextBuffer(filled, still);
        reads[wide] = input;
        delay.nextBuffer(reads[wide], points);
    }
    double largest = 0;
    for (std::size_t i = 0; i < frames; ++i)
        largest = std::max(largest, std::abs(double(reads[0][i]) - double(reads[1][i])));
    return largest;
}

// Next to a fraction of 0 or 1, the distance to the nearest tap is nearly zero, and a sum that rounded it
// before dividing by it would lose the sample there.
TEST(SincDelay, ReadsAlikeInNarrowAndWideRegistersNextToAWholeDelay) {
    if (!vanta::hasWideRegisters())
        GTEST_SKIP() << "this processor has no AVX";
    EXPECT_LT(largestDifference(1e-12, 1e-13), 1e-13);
    EXPECT_LT(largestDifference(1 - 1e-12, 1e-14), 1e-13);
    EXPECT_LT(largestDifference(0x1p-30f, 0x1p-30f), 1e-5);
    EXPECT_LT(largestDifference(1 - 0x1p-19f, 0x1p-24f), 1e-5);
}

/// Frames that glide, but for one at `odd` that breaks the run: a fraction of zero, one that repeats the
/// frame's before, or a read point that repeats the frame's after; or frames that stand still, but for the
/// one at `odd`; or frames that glide with a whole delay one longer from `odd` on.
template <class Sample>
std::vector<typename SincDelay<Sample>::ReadPoint> brokenGlide(std::size_t frames, std::size_t odd,
                                                               int kind) {
    std::vector<typename SincDelay<Sample>::ReadPoint> points(frames);
    for (std::size_t i = 0; i < frames; ++i)
        points[i] = {SincDelay<Sample>::shortestDelay + 1, Sample(0.1 + 0.05 * double(i))};
    if (kind == 0)
        points[odd].fraction = 0;
    else if (kind == 1 && odd > 0)
        points[odd] = points[odd - 1];
    else if (kind == 2 && odd + 1 < frames)
        points[odd + 1] = points[odd];
    else if (kind == 3)
        for (std::size_t i = 0; i < frames; ++i)
            points[i].fraction = Sample(i == odd ? 0.7 : 0.2);
    else if (kind == 4)
        for (std::size_t i = odd; i < frames; ++i)
            ++points[i].whole;
    return points;
}

template <class Sample>
void expectBlocksReadAsSingleFrames(bool wide, Sample tolerance) {
    using Delay = SincDelay<Sample>;
    constexpr std::size_t frames = 13;
    // The taps reach back past the block, into history that has something in it.
    const auto [history, input] = randomHistoryAndInput<Sample>(frames);
    const std::vector<typename Delay::ReadPoint> still(history.size(), {Delay::shortestDelay, 0});
    for (std::size_t odd = 0; odd < frames; ++odd) {
        for (const int kind : {0, 1, 2, 3, 4}) {
            const auto points = brokenGlide<Sample>(frames, odd, kind);
            Delay whole, single;
            for (Delay* delay : {&whole, &single}) {
                delay->resize(Delay::taps + 64);
                delay->allowWideRegisters(wide);
                std::vector<Sample> filled = history;
                delay->nextBuffer(filled, still);
            }
            std::vector<Sample> block = input;
            whole.nextBuffer(block, points);
            for (std::size_t i = 0; i < frames; ++i) {
                Sample sample = input[i];
                single.nextBuffer({&sample, 1}, {&points[i], 1});
                EXPECT_NEAR(block[i], sample, tolerance)
                    << "frame " << i << ", odd " << odd << ", kind " << kind;
            }
        }
    }
}

// A block's search for frames that move may pass over several at once; a frame of fraction zero that it took
// for a moving one would divide by zero.
TEST(SincDelay, ReadsABlockAsItsFramesOneAtATime) {
    for (const bool wide : {false, vanta::hasWideRegisters()}) {
        expectBlocksReadAsSingleFrames<double>(wide, 1e-13);
        expectBlocksReadAsSingleFrames<float>(wide, 1e-5f);
    }
}

} // namespace
} // namespace quorel
