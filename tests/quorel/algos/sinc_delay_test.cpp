#include "quorel/algos/sinc_delay.h"
#include "vanta/math/cpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace quorel {
namespace {

/// A delay that stands still, which reads through a stored kernel, or one that glides over a few samples, so
/// that each sample has a fraction of its own, as while a pan moves; through SSE2 or AVX registers.
template <class Sample>
std::vector<Sample> play(bool moving, bool wide) {
    using Delay = SincDelay<Sample>;
    // Not a whole number of registers, so that some outputs are dot products of their own.
    constexpr std::size_t blockFrames = 20;
    Delay delay;
    delay.resize(Delay::taps + 64);
    delay.allowWideRegisters(wide);
    std::minstd_rand random;
    std::vector<Sample> output;
    for (int block = 0; block < 40; ++block) {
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

} // namespace
} // namespace quorel
