/*
 * Checks the last steps of the output: dithering doubles down to floats, and tracking level and
 * peak per channel. The single-channel dither is tested by its average and by pinned values, and
 * then serves as the reference that the stereo version must match bit for bit. The volume tests
 * count samples exactly, since the tracker looks at only some of them.
 */
#include "corvex/dsp/float_dither.h"
#include "corvex/dsp/volume_tracker.h"
#include "vanta/core/fp_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace corvex {
namespace {

TEST(FloatDither, IsUnbiasedBelowTheLastPlaceAtEveryMagnitude) {
    for (const float base : {1.0f, -0.75f, 1e-6f, 3e20f}) {
        // The gap to the next float above, about 1.19e-7 at 1.0.
        const double lastPlace = std::nextafter(base, INFINITY) - base;
        FloatDither dither;
        dither.initialize(0);
        double total = 0;
        for (int i = 0; i < 10000; ++i) {
            // The offset is added in double, as a float could not hold it. Each result lies whole
            // places from the base, and only their average can show the 0.3; plain rounding would
            // average 0.
            const double places = (dither.next(base + 0.3 * lastPlace) - double(base)) / lastPlace;
            ASSERT_LE(std::abs(places), 1);
            total += places;
        }
        EXPECT_NEAR(total / 10000, 0.3, 0.05) << base;
    }
}

TEST(FloatDither, PutsEachChannelsOwnNoiseOnSilence) {
    // Pinned outputs: the noise must be repeatable from the channel number alone, and differ
    // between channels.
    const float firstOutputs[2][2] = {{-7.9470753e-09f, -3.031651e-08f}, {1.2054556e-08f, -5.0100661e-08f}};
    for (const unsigned channel : {0u, 1u}) {
        FloatDither dither;
        dither.initialize(channel);
        for (const float expected : firstOutputs[channel])
            EXPECT_FLOAT_EQ(dither.next(0), expected);
    }
}

// Blocks of every length that straddle where the stereo dither makes its numbers, over samples of every kind,
// in plain registers and, where the processor has them, wide ones; with the processor's own control register
// and with the audio thread's, which flushes tiny results to zero.
class StereoDitherTest : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    static void expectTheVeryBits(bool wide);
};

TEST_P(StereoDitherTest, GivesTheVeryBitsOfOneDitherPerChannel) {
    const auto [wide, guarded] = GetParam();
    if (!guarded)
        return expectTheVeryBits(wide);
    // Must stay alive during the call below, since its destructor ends the guarded state.
    const vanta::FPGuard guard;
    expectTheVeryBits(wide);
}

void StereoDitherTest::expectTheVeryBits(bool wide) {
    const double kinds[] = {0,      1e-300, -1e-40, 1e-30,     0.3, -0.999, 1,
                            7.5e20, 3e38,   1e39,   -INFINITY, NAN, 1e-310};
    // Where a float rounds up, or just not, into the next binade, to the least normal float and past the
    // greatest.
    const double edges[] = {0x1.ffffffp-1,         -0x1.fffffefffffffp-1,   0x1p-126,       0x1.fffffep-127,
                            0x1.ffffffp-127,       -0x1.fffffefffffffp-127, 0x1.fffffep127, -0x1.ffffffp127,
                            0x1.fffffefffffffp127, -0x1.fffffdfffffffp-127};
    std::vector<double> samples(std::begin(kinds), std::end(kinds));
    samples.insert(samples.end(), std::begin(edges), std::end(edges));
    StereoDither stereo;
    stereo.initialize();
    stereo.allowWideRegisters(wide);
    FloatDither left, right;
    left.initialize(0);
    right.initialize(1);
    // Never reset, so the 23 samples shift against the blocks. A round takes 861 frames, 37 times
    // 23 plus 10, and so the next one starts ten samples further on.
    std::size_t next = 0;
    for (int round = 0; round < 3; ++round) {
        // Starts at 0 because an empty block must not use up any random numbers.
        for (std::size_t frames = 0; frames <= 41; ++frames) {
            std::vector<vanta::Stereo> block(frames);
            for (vanta::Stereo& frame : block) {
                // The right channel reads five samples ahead, negated and scaled, so that swapped
                // channels would show.
                frame = {samples[next % std::size(samples)],
                         -samples[(next + 5) % std::size(samples)] * 0.77};
                ++next;
            }
            std::vector<float> outLeft(frames), outRight(frames);
            stereo.nextBuffer(block, outLeft.data(), outRight.data());
            for (std::size_t i = 0; i < frames; ++i) {
                const float expected[] = {left.next(block[i][0]), right.next(block[i][1])};
                // Bits are compared because NaN never equals itself, while 0 and -0 would pass as
                // equal.
                ASSERT_EQ(std::bit_cast<std::uint32_t>(outLeft[i]), std::bit_cast<std::uint32_t>(expected[0]))
                    << frames << " " << i << " " << block[i][0];
                ASSERT_EQ(std::bit_cast<std::uint32_t>(outRight[i]),
                          std::bit_cast<std::uint32_t>(expected[1]))
                    << frames << " " << i << " " << block[i][1];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registers, StereoDitherTest, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const auto& info) {
                             // The four combinations need distinct names: Plain, PlainGuarded,
                             // Wide and WideGuarded.
                             return std::string(std::get<0>(info.param) ? "Wide" : "Plain") +
                                    (std::get<1>(info.param) ? "Guarded" : "");
                         });

class VolumeTrackerTest : public testing::Test {
protected:
    VolumeTrackerTest() { tracker.initialize(48000); }

    /// The right channel stays silent.
    void feed(float value, std::size_t frames) {
        tracker.nextBuffer(std::vector<float>(frames, value), std::vector<float>(frames));
    }

    VolumeTracker tracker;
};

TEST_F(VolumeTrackerTest, LooksAtEverySixteenthSampleAcrossBlocks) {
    feed(0, 5);
    // These ones fill samples 5 to 15 and go unseen, as only sample 0 has been looked at. The next
    // feed starts at sample 16, which counts, and by its magnitude.
    feed(1, 11);
    EXPECT_EQ(tracker.peaks()[0], 0);
    feed(-0.5f, 1);
    EXPECT_EQ(tracker.peaks(), (VolumeTracker::PerChannel{0.5f, 0}));
}

TEST_F(VolumeTrackerTest, HoldsAPeakForAFifthOfASecondAndThenFallsToTheLevel) {
    feed(0.5f, 19200);
    // 19200 samples are 0.4 s, one time constant, so the level has covered 1 - 1/e of the way to
    // 0.5, about 0.316.
    const double level = 0.5 * (1 - std::exp(-1));
    EXPECT_NEAR(tracker.levels()[0], level, 1e-4);

    // Sixteen samples hold exactly one that is looked at: enough to set the peak, yet it hardly
    // moves the level.
    feed(1, 16);
    // 0.19 s of silence, still within the hold.
    feed(0, 9120);
    EXPECT_FLOAT_EQ(tracker.peaks()[0], 1);
    // Now 0.25 s of silence in all. The level has decayed to about 0.169, and the peak has had
    // some 0.05 s since its hold to come down to it.
    feed(0, 2880);
    EXPECT_NEAR(tracker.levels()[0], level * std::exp(-0.25 / 0.4), 1e-3);
    EXPECT_NEAR(tracker.peaks()[0], tracker.levels()[0], 3e-3);
}

} // namespace
} // namespace corvex
