/*
 * Feeds short test signals through the panning algorithms and compares the output with numbers
 * worked out by hand. Each case goes through `render`, which builds a new `PanAlgorithms`, so no
 * delay line or smoothed gain carries over to the next. Constant inputs show the settled gains,
 * impulses the arrival times and frequency responses, and single clicks the place of a grain.
 */
#include "quorel/algos/pan_algorithms.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

using namespace testing_support;
using enum PanMode;

// A float, so that `1000 / rate` is a fraction; between two integers it would be 0.
constexpr float rate = 48000;

Signal render(const PanMixerParams& params, Signal input) {
    PanAlgorithms algorithms;
    algorithms.initialize(params.mode, rate);
    return processed(std::move(input), [&](StereoBlock b) { algorithms.renderPan(b, params.mode, params); });
}

TEST(Panners, SettleOnTheirGainsForAConstantInput) {
    const double half = std::sqrt(0.5);
    const struct {
        PanMixerParams params;
        // A lone number stands for both channels, as in the dual panner's row: with both inputs at
        // the centre, each side gets (1 + 2) * 0.7071 = 2.1213.
        Stereo expected; // for an input of 1 and 2
    } cases[] = {
        {{.mode = balance, .panLaw = PanLaw::minus3dB}, {1, 2}},
        {{.mode = balance, .pan = 1, .panLaw = PanLaw::minus3dB}, {0, 2 * std::sqrt(2)}},
        {{.mode = balance, .panLaw = PanLaw::minus4_5dB}, {1.1879, 2 * 1.1879}},
        {{.mode = balance, .pan = -1, .panLaw = PanLaw::minus4_5dB}, {1.4129, 0}},
        {{.mode = balance, .pan = -1, .width = 0, .panLaw = PanLaw::minus6dB}, {3, 0}},
        {{.mode = dualPanner, .panLaw = PanLaw::minus6dB, .dualL = 0, .dualR = 0}, 3 * half},
        {{.mode = stereoRotate, .rotateL = 0, .rotateR = 0}, {2, 1}},
        {{.mode = stereoRotate, .rotateL = 90, .rotateR = -90}, {-1, -2}},
        {{.mode = chorusPanner, .chorusAmount = 1}, Stereo(1, 2) * 0.4359 * 1.4125},
        {{.mode = doubler, .pan = 1}, {0.5372 + 0.0476, 2 * (1.1004 + 0.0232)}},
        {{.mode = doubler, .pan = -1}, {1.1004 + 0.0232, 2 * (0.5372 + 0.0476)}},
        {{.mode = silence}, 0},
    };
    for (const auto& c : cases) {
        // One second of input, so that the gains have stopped moving by the last frame, the only
        // one compared.
        const Signal output = render(c.params, Signal(48000, {1, 2}));
        EXPECT_LT(distance({output.back()}, {c.expected}), 3e-4) << "case " << &c - cases;
    }
}

TEST(Panners, HaasDelaysTheChannelThatItsSignChooses) {
    const struct {
        PanMode mode;
        double seconds;
        Stereo input;
        // Even the undelayed channel arrives at frame 3, so 0.2 s gives 9600 + 3 and 0.01 s gives
        // 480 + 3. A positive delay holds back the left or, for `haasMS`, the mid; a negative one
        // the right or the side, which is what {1, -1} consists of.
        std::size_t arrivalL, arrivalR;
    } cases[] = {
        {haasDelay, 0.2, 1, 9603, 3}, {haasDelay, -0.01, 1, 3, 483},      {haasMS, 0.01, 1, 483, 483},
        {haasMS, -0.01, 1, 3, 3},     {haasMS, -0.01, {1, -1}, 483, 483},
    };
    for (const auto& c : cases) {
        const Signal output = render({.mode = c.mode, .haasDelay = c.seconds}, impulse(9700, c.input));
        EXPECT_NEAR(output[c.arrivalL][0], c.input[0], 0.002) << "case " << &c - cases;
        EXPECT_NEAR(output[c.arrivalR][1], c.input[1], 0.002) << "case " << &c - cases;
    }
}

TEST(Panners, ThePeakGoesToTheChannelThatIsPannedTo) {
    const PanMixerParams stereo = {.mode = peakPanner, .pan = 0.5, .peakGain = 6, .peakQ = 4};
    const Signal response = render(stereo, impulse(8192));
    // A pan of 0.5 moves half of the 6 dB across: 6 - 3 on the left, 6 + 3 on the right.
    EXPECT_NEAR(decibels(spectrumAt(response, 1000 / rate, 0)), 3, 0.01);
    EXPECT_NEAR(decibels(spectrumAt(response, 1000 / rate, 1)), 9, 0.01);
    EXPECT_LT(distance(render({.mode = peakMS, .pan = 1}, impulse(100)), impulse(100)), 1e-12);
}

TEST(Panners, MicroShiftDelaysTheFarChannelByWholeSamples) {
    // At 30 degrees the delay is exactly 10 ms. A grain that is heard at once lies 2 samples further back,
    // and reaches a click that was 482 samples ahead of it only with its very last sample.
    constexpr std::size_t hop = 394 + 661, grainLength = 394 + 2 * 661, blockStart = hop / 32 * 32;
    const auto lastSampleOfSecondGrain = [&](std::size_t clickAt) {
        Signal input(3200);
        input[clickAt] = 1;
        const Signal output = render({.mode = microShift, .pan = 30.0 / 90, .mushiftWet = 1}, input);
        return output[blockStart + grainLength - 1][0];
    };
    // The sample looked at is 1024 + 1716 - 1 = 2739. A click at 573 reaches it and one at 574
    // does not, which pins the delay to a single sample.
    EXPECT_GT(lastSampleOfSecondGrain(hop - 482), 1e-3);
    EXPECT_LT(std::abs(lastSampleOfSecondGrain(hop - 481)), 1e-4);
}

TEST(Panners, TheWidenerDecorrelatesMonoWithoutColouringIt) {
    const Signal response = render({.mode = widener, .pan = 1}, impulse(16384));
    for (const double frequency : {300, 1000, 2500}) {
        EXPECT_NEAR(decibels(spectrumAt(response, frequency / rate, 0)), 0, 0.1);
        EXPECT_NEAR(decibels(spectrumAt(response, frequency / rate, 1)), 0, 0.1);
        // Both responses have a size of about 1, so a difference above 0.5 must come from phase:
        // the two are at least some 29 degrees apart.
        EXPECT_GT(
            std::abs(spectrumAt(response, frequency / rate, 0) - spectrumAt(response, frequency / rate, 1)),
            0.5);
    }
}

} // namespace
} // namespace quorel
