/*
 * Runs the pan mixer through whole signals and checks its latency, its crossfades between modes,
 * the state it keeps for faded modes, its bounds under extreme settings and its reset. The tests
 * share a fixture whose render feeds a signal to one mixer with fixed parameters. The mixer
 * carries its state from one render to the next, so the order of the calls is part of what is
 * tested.
 */
#include "quorel/algos/pan_mixer.h"
#include "tests/support/signals.h"
#include "vanta/core/fp_guard.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

using namespace testing_support;
using enum PanMode;

class PanMixerTest : public testing::Test {
protected:
    // Only initialize or a new mixer clears what earlier calls left behind, so a change of mode
    // between two calls is heard as a switch.
    Signal render(const PanMixerParams& params, Signal input) {
        return processed(std::move(input), [&](StereoBlock block) { mixer.nextBuffer(block, params); });
    }

    vanta::FPGuard guard;
    PanMixer mixer;
};

TEST_F(PanMixerTest, ANeutralSettingComesOutAtTheCommonLatency) {
    const PanMixerParams cases[] = {
        {.mode = bypass},
        {.mode = drvl1},
        {.mode = drvl2},
        {.mode = balance, .panLaw = PanLaw::minus3dB},
        {.mode = dualPanner},
        {.mode = microShift, .mushiftWet = 0},
        {.mode = microShiftMS, .mushiftWet = 0},
        {.mode = haasDelay, .haasWet = 0},
        {.mode = haasMS, .haasWet = 0},
        {.mode = chorusPanner, .chorusAmount = 0},
        {.mode = doubler},
        {.mode = peakPanner, .peakGain = 0},
        {.mode = peakMS, .peakGain = 0},
        {.mode = stereoRotate},
        {.mode = widener},
    };
    for (const float rate : {44100.0f, 96000.0f}) {
        const Signal input = noiseSignal(std::size_t(0.6 * rate));
        for (const PanMixerParams& params : cases) {
            mixer.initialize(rate);
            // The single-precision glides of the two earlier binaural modes stop just short.
            const double tolerance = params.mode == drvl1 || params.mode == drvl2 ? 1e-3 : 1e-12;
            // For the two modes with the loose tolerance only the last 1000 samples are compared,
            // once the glides have settled. The others must match from the first sample.
            const std::size_t start = tolerance > 1e-12 ? input.size() - 1000 : 0;
            const Signal output = render(params, input);
            EXPECT_LT(distance(output, input, 63, start), tolerance) << int(params.mode) << " at " << rate;
        }
    }
}

TEST_F(PanMixerTest, QuickSwitchesAmongFourModesKeepTheLevelButAFifthCutsTheOldest) {
    const PanMode fourModes[] = {dualPanner,   stereoRotate, dualPanner, doubler,
                                 stereoRotate, bypass,       dualPanner};
    // A constant looks the same at any delay, so the latency drops out and a deviation from 1 is
    // an error in the summed gains. The 320 samples last under 7 ms at 48 kHz, which makes each
    // switch interrupt the fade before it.
    const Signal constant(320, 1);
    mixer.initialize(48000);
    // A second of ones in each mode fills its delays before the quick switching starts.
    for (const PanMode mode : {bypass, dualPanner, stereoRotate, doubler})
        render({.mode = mode}, Signal(48000, 1));
    for (const PanMode mode : fourModes)
        EXPECT_LT(distance(render({.mode = mode}, constant), constant), 1e-7);

    // The doubler had nearly all of the gain when the switching began.
    EXPECT_LT(render({.mode = widener}, constant)[0][0], 0.8);
}

TEST_F(PanMixerTest, AFadedModeKeepsItsStateOnlyWhileItHasASlot) {
    // 0.2 seconds at 8000 Hz is 1600 samples, the length of the silent render that listens for the
    // echo.
    const PanMixerParams echo = {.mode = haasDelay, .haasDelay = 0.2};
    const auto echoAfterVisiting = [&](std::initializer_list<PanMode> others) {
        mixer.initialize(8000);
        render(echo, noiseSignal(8000));
        for (const PanMode mode : others)
            render({.mode = mode}, noiseSignal(8000));
        // The 100 silent samples outlast the latency of 63, so the last mode's noise has left
        // before the echo is measured.
        render({.mode = others.end()[-1]}, Signal(100));
        return peakOf(render(echo, Signal(1600)));
    };
    // The echo and three other modes fill the four slots, so its delay line survives. The case
    // below visits a fourth and must find the line empty.
    EXPECT_GT(echoAfterVisiting({balance, dualPanner, stereoRotate}), 0.3);
    EXPECT_EQ(echoAfterVisiting({doubler, balance, dualPanner, stereoRotate}), 0);
}

/// Every control at one end of its range or the other.
PanMixerParams extremeSettings(PanMode mode, std::minstd_rand& random) {
    const auto either = [&](double low, double high) { return random() >> 8 & 1 ? low : high; };
    // Values go to the fields by position, so this list must follow the order in which
    // PanMixerParams declares them. Braces evaluate from left to right, which keeps the random
    // sequence repeatable.
    return {mode,
            either(-1, 1),
            either(0, 2),
            either(0, 2),
            either(-0.2, 0.2),
            either(10, 400),
            either(0, 1),
            either(0, 2),
            either(-1, 1),
            PanLaw(random() % 3),
            either(-1, 1),
            either(-1, 1),
            either(-180, 180),
            either(-180, 180),
            either(0, 2),
            either(0, 2),
            either(10, 400),
            either(0, 1),
            either(0, 1),
            either(0.23, 10),
            either(0.2, 11.1),
            either(10, 40000),
            either(-24, 24),
            either(0.1, 15)};
}

TEST_F(PanMixerTest, StaysBoundedAtAnyRateAndBlockSize) {
    std::minstd_rand random;
    for (const float rate : {1000.0f, 1234.5678f, 2900.0f, 3001.0f, 8000.0f, 8065.0f, 352800.0f, 768000.0f}) {
        // A quarter of a second, held between 20,000 and 120,000 samples: 1000 Hz would give only
        // 250 and is raised, 768 kHz would give 192,000 and is cut.
        const Signal input = noiseSignal(std::size_t(std::clamp(rate * 0.25f, 20000.0f, 120000.0f)));
        for (int number = 0; number < numPanModes; ++number) {
            const auto mode = PanMode(number);
            mixer.initialize(rate);
            Signal output = input;
            PanMixerParams params = extremeSettings(mode, random);
            for (StereoBlock rest = output; !rest.empty();) {
                if (random() % (input.size() / 128) == 0)
                    params = extremeSettings(mode, random);
                // Lengths run from 0 to maxBlockFrames inclusive, so empty blocks are tried too;
                // the loop then draws again without moving on.
                const std::size_t frames =
                    std::min<std::size_t>(random() % (maxBlockFrames + 1), rest.size());
                mixer.nextBuffer(rest.first(frames), params);
                rest = rest.subspan(frames);
            }
            // The highest and narrowest peak is 93 dB.
            const double limit = mode == peakPanner || mode == peakMS ? 1e5 : 8;
            EXPECT_LT(peakOf(output), limit) << PAN_MODE_LABELS[number] << " at " << rate;
        }
    }
}

TEST_F(PanMixerTest, AResetLeavesNoTraceOfNonFiniteInputOrOfAnotherRate) {
    const Signal input = noiseSignal(4800);
    for (int number = 0; number < numPanModes; ++number) {
        const PanMixerParams params = {.mode = PanMode(number), .pan = 0.4, .width = 1.2};
        // A new mixer for each mode, so that the reference output owes nothing to the mode tested
        // before.
        mixer = {};
        mixer.initialize(48000);
        const Signal fresh = render(params, input);
        // The first pass resets at an unchanged rate, the second comes back from another one. In
        // both, the output must equal the reference exactly.
        for (const float rate : {48000.0f, 96000.0f}) {
            mixer.initialize(rate);
            render({.mode = params.mode, .pan = -0.7}, Signal(4800, {NAN, INFINITY}));
            mixer.initialize(48000);
            EXPECT_EQ(distance(render(params, input), fresh), 0) << PAN_MODE_LABELS[number];
        }
    }
}

} // namespace
} // namespace quorel
