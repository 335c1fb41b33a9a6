/*
 * Measures designed biquads by the spectrum of their impulse responses, and checks the gliding
 * filters frame by frame against closed formulas or against one another. The filter objects keep
 * their state from one block to the next, so the order of calls within a test is part of what it
 * checks. The chain of four filters must match four single filters run in turn: exactly in the
 * narrow registers, within a bound in the wide ones.
 */
#include "tests/support/signals.h"
#include "vanta/dsp/biquad_design.h"
#include "vanta/dsp/interpolated_biquad.h"
#include "vanta/math/cpu.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

using namespace testing_support;

Signal impulseResponse(const StereoBiquad& filter) {
    BiquadDelay<Stereo> memory;
    return processed(impulse(4096), [&](StereoBlock block) { memory.nextBuffer(block, filter); });
}

TEST(BiquadDesigner, MeetsItsGainsAtBothEndsAndAtTheCorner) {
    const BiquadDesigner designer(1000, std::numbers::sqrt2 / 2, 48000);
    const Stereo gainDb(20, 0);
    // 20 dB is a gain of 10, and a shelf has half its decibels at the corner: 10 dB, or sqrt(10) =
    // 3.162. With a Q of sqrt(2)/2 the lowpass and highpass let half the power through there, a
    // gain of 0.707.
    const double halfWay = std::sqrt(10.0), halfPower = std::sqrt(0.5);
    const struct {
        const char* name;
        StereoBiquad filter;
        double atDC, atCorner, atNyquist;
    } cases[] = {
        {"lowpass", designer.lowpass(), 1, halfPower, 0},
        {"highpass", designer.highpass(), 0, halfPower, 1},
        {"peak", designer.peak(gainDb), 1, 10, 1},
        {"low shelf", designer.lowShelf(gainDb), 10, halfWay, 1},
        {"high shelf", designer.highShelf(gainDb), 1, halfWay, 10},
    };
    for (const auto& c : cases) {
        // Frequencies are in cycles per sample, so 1000 Hz at 48 kHz is 1000/48000 and half the
        // rate is 0.5.
        const Signal response = impulseResponse(c.filter);
        EXPECT_NEAR(std::abs(spectrumAt(response, 0)), c.atDC, 1e-3) << c.name;
        EXPECT_NEAR(std::abs(spectrumAt(response, 1000.0 / 48000)), c.atCorner, 1e-3) << c.name;
        EXPECT_NEAR(std::abs(spectrumAt(response, 0.5)), c.atNyquist, 1e-3) << c.name;
    }
}

TEST(BiquadDesigner, PassesFlatFromHalfTheRateOn) {
    // The corner of 4032 Hz lies exactly at half of 8064, just above half of 8000 and far above
    // half of 1000. The distance must be 0, so the filter has to be an exact pass-through and not
    // merely close to one.
    for (const float rate : {8064.0f, 8000.0f, 1000.0f})
        EXPECT_EQ(distance(impulseResponse(BiquadDesigner(4032, 0.52, rate).highShelf(-12)), impulse(4096)),
                  0);
}

// 1 + a1 + a2 is the denominator at DC and has to stay positive for the poles to lie inside the
// unit circle. For a 15 Hz corner it is of the order of (2 pi 15 / rate) squared: 2.4e-7 at 192
// kHz but 1.5e-8 at 768 kHz, while floats just below 2 lie 1.2e-7 apart. Rounding a1 to float at
// the high rates could therefore swallow it.
TEST(BiquadDesigner, KeepsABassShelfStableAtEveryRateAndRoundsOnlyUpTo192kHz) {
    for (const float rate : {44100.0f, 192000.0f, 352800.0f, 384000.0f, 768000.0f}) {
        for (double gainDb = -8; gainDb < 0.4; gainDb += 0.01) {
            const StereoBiquad shelf = BiquadDesigner(15, 0.365, rate).lowShelf(gainDb);
            ASSERT_GT(1 + shelf.a1[0] + shelf.a2[0], 0) << rate << " Hz, " << gainDb << " dB";
            // Checked in both directions: up to 192 kHz a1 must already be a float value, above
            // that it must not be one.
            ASSERT_EQ(shelf.a1[0] == roundedToFloat(shelf.a1)[0], rate <= 192000);
        }
    }
}

TEST(InterpolatedBiquad, StartsAtItsTargetThenGlidesAndArrivesExactly) {
    InterpolatedBiquad filter;
    filter.initialize(0.25);
    // With b0 as the sole coefficient and an input of ones, the output is the gliding coefficient
    // itself.
    const auto gainsTowards = [&](double gain) {
        return processed(Signal(200, 1), [&](StereoBlock block) { filter.nextBuffer(block, {.b0 = gain}); });
    };
    EXPECT_EQ(gainsTowards(3)[0][0], 3);
    // The filter still holds 3 from the call before, so a quarter of the remaining way per frame
    // gives 2.75, then 2.5625, and so on.
    const Signal glide = gainsTowards(2);
    for (const int i : {0, 1, 40})
        EXPECT_NEAR(glide[i][0], 2 + std::pow(0.75, i + 1), 1e-14);
    // After 200 frames the formula leaves 0.75^200, about 1e-25, which is far below the spacing of
    // doubles near 2, so exact equality can be asked for.
    EXPECT_EQ(glide.back()[0], 2);
}

TEST(InterpolatedBiquadChain, FiltersAsItsFiltersInTurnWhetherTheyGlideOrRest) {
    const BiquadDesigner bass(15, 0.365, 44100), low(150, 0.21, 44100), high(1500, 0.25, 44100),
        treble(8800, 0.7, 44100);
    const auto bands = [&](Stereo gainDb) {
        return std::array{bass.lowShelf(gainDb), low.peak(-gainDb), high.peak(gainDb * 0.5),
                          treble.highShelf(gainDb)};
    };
    // The first block takes its targets at once; then all four glide; then two glide while two rest; then
    // all four come to rest. Blocks of every length, down to one frame, so that the chain's ends overlap, and
    // one longer than the AVX registers take at once.
    const std::array starts = bands({2, -1}), moved = bands({-6, 3}), mixed = bands({9, -9});
    const std::size_t lengths[] = {32, 1, 7, 32, 2, 3, 32, 5, 31, 4, 77};
    const auto targetsOf = [&](std::size_t block) {
        std::array<StereoBiquad, 4> targets = block == 0 ? starts : moved;
        // Filters 1 and 3 keep the targets they have approached since block 1, while 0 and 2 set
        // out again here and so arrive later. That gives the stretch in which gliding and resting
        // filters are mixed.
        if (block >= 40)
            targets[0] = mixed[0], targets[2] = mixed[2];
        return targets;
    };
    const std::size_t blocks = 4000;
    std::size_t frames = 0;
    for (std::size_t block = 0; block < blocks; ++block)
        frames += lengths[block % std::size(lengths)];

    // Each call starts from noise of the same length and cuts it into the same blocks with the
    // same targets, so two results differ only by the filter that was passed in.
    const auto render = [&](auto&& filter) {
        Signal signal = noiseSignal(frames);
        std::size_t done = 0;
        for (std::size_t block = 0; block < blocks; ++block) {
            const std::size_t length = lengths[block % std::size(lengths)];
            filter(StereoBlock(signal).subspan(done, length), targetsOf(block));
            done += length;
        }
        return signal;
    };
    const auto chain = [&](bool wide) {
        InterpolatedBiquadChain filters;
        filters.initialize(0.003);
        filters.allowWideRegisters(wide);
        return render([&](StereoBlock block, const std::array<StereoBiquad, 4>& targets) {
            filters.nextBuffer(block, targets);
        });
    };
    std::array<InterpolatedBiquad, 4> alone;
    for (InterpolatedBiquad& filter : alone)
        filter.initialize(0.003);
    // The reference runs one filter over the whole block before the next one starts, which is the
    // order the chain has to be equivalent to.
    const Signal inTurn = render([&](StereoBlock block, const std::array<StereoBiquad, 4>& targets) {
        for (std::size_t k = 0; k < alone.size(); ++k)
            alone[k].nextBuffer(block, targets[k]);
    });
    EXPECT_EQ(distance(chain(false), inTurn), 0);
    // The fused steps of the AVX registers round otherwise, which the bass shelf's poles near 1 magnify.
    if (hasWideRegisters()) {
        // The bound is relative to the loudest output, since the rounding errors grow with the
        // signal.
        EXPECT_LT(distance(chain(true), inTurn), 1e-10 * peakOf(inTurn));
    }
}

// The 11 frames make two steps of four and a last one of three. Going from a flat b0 of 1 to 0,
// the factor 0.5 gives 0.5 and then 0.25; the short step takes the factor 0.25 and gives 0.25 *
// 0.75 = 0.1875. The factor 0.125 would have given 0.21875. These values are exact in binary, so
// the distance can be 0.
TEST(InterpBiquadDelay, GlidesFromFlatOncePerStepWithAFactorForTheShortLastStep) {
    InterpBiquadDelay filter;
    filter.initialize(2, std::array{0.5, 0.125, 0.25});
    Signal gains(11, 1);
    filter.nextBuffer(gains, {.b0 = 0});
    const double expected[] = {0.5, 0.5, 0.5, 0.5, 0.25, 0.25, 0.25, 0.25, 0.1875, 0.1875, 0.1875};
    EXPECT_EQ(distance(gains, Signal(std::begin(expected), std::end(expected))), 0);
}

} // namespace
} // namespace vanta
