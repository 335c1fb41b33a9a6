#include "corvex/dsp/float_dither.h"
#include "corvex/dsp/volume_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace corvex {
namespace {

TEST(FloatDither, IsUnbiasedBelowTheLastPlaceAtEveryMagnitude) {
    for (const float base : {1.0f, -0.75f, 1e-6f, 3e20f}) {
        const double lastPlace = std::nextafter(base, INFINITY) - base;
        FloatDither dither;
        dither.initialize(0);
        double total = 0;
        for (int i = 0; i < 10000; ++i) {
            const double places = (dither.next(base + 0.3 * lastPlace) - double(base)) / lastPlace;
            ASSERT_LE(std::abs(places), 1);
            total += places;
        }
        EXPECT_NEAR(total / 10000, 0.3, 0.05) << base;
    }
}

TEST(FloatDither, PutsEachChannelsOwnNoiseOnSilence) {
    const float firstOutputs[2][2] = {{-7.9470753e-09f, -3.031651e-08f}, {1.2054556e-08f, -5.0100661e-08f}};
    for (const unsigned channel : {0u, 1u}) {
        FloatDither dither;
        dither.initialize(channel);
        for (const float expected : firstOutputs[channel])
            EXPECT_FLOAT_EQ(dither.next(0), expected);
    }
}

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
    feed(1, 11);
    EXPECT_EQ(tracker.peaks()[0], 0);
    feed(-0.5f, 1);
    EXPECT_EQ(tracker.peaks(), (VolumeTracker::PerChannel{0.5f, 0}));
}

TEST_F(VolumeTrackerTest, HoldsAPeakForAFifthOfASecondAndThenFallsToTheLevel) {
    feed(0.5f, 19200);
    const double level = 0.5 * (1 - std::exp(-1));
    EXPECT_NEAR(tracker.levels()[0], level, 1e-4);

    feed(1, 16);
    feed(0, 9120);
    EXPECT_FLOAT_EQ(tracker.peaks()[0], 1);
    feed(0, 2880);
    EXPECT_NEAR(tracker.levels()[0], level * std::exp(-0.25 / 0.4), 1e-3);
    EXPECT_NEAR(tracker.peaks()[0], tracker.levels()[0], 3e-3);
}

} // namespace
} // namespace corvex
