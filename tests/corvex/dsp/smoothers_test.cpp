#include "corvex/dsp/stereo_width.h"
#include "tests/support/signals.h"

#include <array>

#include <gtest/gtest.h>

namespace corvex {
namespace {

using namespace testing_support;

TEST(SettlingSmoother, GlidesWithItsTimeConstantAndThenLandsExactly) {
    SettlingSmoother smoother;
    smoother.initialize(1, 0.1, 1e-3, 1000);
    smoother.setTarget(0);
    // exp(-n / 100) falls below epsilon at n = 691.
    for (int n = 1; n <= 691; ++n)
        ASSERT_NEAR(smoother.nextValue(), std::exp(-n / 100.0), 1e-12);
    EXPECT_FALSE(smoother.settled());
    EXPECT_EQ(smoother.nextValue(), 0);
    EXPECT_TRUE(smoother.settled());
}

TEST(SettlingSmoother, AStretchOfValuesAtOnceIsTheSameGlideAsItsSteps) {
    // Stretches of every length up to 32, which glide, land within one, and then rest, compared with steps
    // of a twin: the glide agrees to the last places, and the landing falls on the same value.
    SettlingSmoother stepped, stretched;
    for (SettlingSmoother* smoother : {&stepped, &stretched}) {
        smoother->initialize(1, 0.01, 1e-3, 1000);
        smoother->setTarget(-1);
    }
    std::array<float, 32> values;
    int landedAt = -1, value = 0;
    for (std::size_t frames = 0; frames <= values.size(); ++frames) {
        stretched.nextValues(std::span(values).first(frames));
        for (std::size_t i = 0; i < frames; ++i, ++value) {
            const double step = stepped.nextValue();
            ASSERT_NEAR(values[i], step, 1e-6) << frames << " frames, value " << i;
            if (step == -1 && landedAt < 0)
                landedAt = value;
            ASSERT_EQ(values[i] == -1, step == -1) << frames << " frames, value " << i;
        }
        ASSERT_EQ(stretched.settled(), stepped.settled()) << frames << " frames";
    }
    // The distance 2 exp(-n / 10) falls below epsilon after 77 steps, so the 78th value lands.
    EXPECT_EQ(landedAt, 77);
    EXPECT_TRUE(stretched.settled());
}

TEST(OnePoleSmoother, AStretchOfValuesAtOnceIsTheSameGlideAsItsSteps) {
    // The stretch from powers made once gives the very values of the other.
    OnePoleSmoother<vanta::Stereo> stepped, stretched, powered;
    for (OnePoleSmoother<vanta::Stereo>* smoother : {&stepped, &stretched, &powered}) {
        smoother->initialize(0.004, 48000);
        smoother->setTarget({1, -2});
        smoother->setTarget({3, 0.5});
    }
    std::array<vanta::Stereo, 32> values, fromPowers, powers;
    powered.powers(powers);
    // A retarget between stretches, and stretches of every length up to the most.
    for (std::size_t frames = 0; frames <= values.size(); ++frames) {
        if (frames == 20)
            for (OnePoleSmoother<vanta::Stereo>* smoother : {&stepped, &stretched, &powered})
                smoother->setTarget({-1, 4});
        stretched.next(std::span(values).first(frames));
        powered.next(std::span(fromPowers).first(frames), powers);
        for (std::size_t i = 0; i < frames; ++i) {
            const vanta::Stereo step = stepped.next();
            for (const int channel : {0, 1}) {
                ASSERT_NEAR(values[i][channel], step[channel], 1e-14) << frames << " frames, value " << i;
                ASSERT_EQ(fromPowers[i][channel], values[i][channel]) << frames << " frames, value " << i;
            }
        }
        ASSERT_NEAR(stretched.value()[1], stepped.value()[1], 1e-14);
        ASSERT_EQ(powered.value()[1], stretched.value()[1]);
    }
}

TEST(ClicklessGain, TakesItsFirstTargetAtOnceAndThenFollowsTwoAnalogPoles) {
    ClicklessGain<double> gain;
    gain.initialize(48000);
    gain.setTarget(1);
    EXPECT_EQ(gain.next(), 1);
    gain.setTarget(0);
    for (int n = 1; n < 9600; ++n) {
        const double ms = n / 48.0;
        ASSERT_NEAR(gain.next(), (35 * std::exp(-ms / 35) - 7 * std::exp(-ms / 7)) / 28, 3e-4);
    }
}

TEST(ClicklessGain, AppliesABlockAsItsStepsWouldAndComesToRest) {
    ClicklessGain<vanta::Stereo> blocks, steps;
    for (auto* gain : {&blocks, &steps}) {
        gain->initialize(48000);
        gain->setTarget({1, 0.25});
    }
    double worst = 0;
    for (int block = 0; block < 400; ++block) {
        // A new target now and then, also while the last glide is still under way.
        if (block % 90 == 1) {
            const vanta::Stereo target = {0.1 * (block % 7), 1 - 0.1 * (block % 5)};
            blocks.setTarget(target);
            steps.setTarget(target);
        }
        Signal signal(block % 3 == 0 ? 1 : 32, {1, -2});
        blocks.apply(signal);
        for (const vanta::Stereo& frame : signal) {
            const vanta::Stereo expected = steps.next() * vanta::Stereo(1, -2);
            worst = std::max({worst, std::abs(frame[0] - expected[0]), std::abs(frame[1] - expected[1])});
        }
    }
    EXPECT_LT(worst, 1e-12);
    // Two seconds on, it stands still where the steps would, a few hundred last places from its target at
    // most.
    Signal rest;
    for (int block = 0; block < 3000; ++block) {
        rest.assign(32, {1, 1});
        blocks.apply(rest);
    }
    EXPECT_EQ(rest.front()[0], rest.back()[0]);
    EXPECT_EQ(rest.front()[1], rest.back()[1]);
    EXPECT_NEAR(rest.back()[0], 0.1 * (361 % 7), 1e-13);
    EXPECT_NEAR(rest.back()[1], 1 - 0.1 * (361 % 5), 1e-13);
}

TEST(StereoWidth, ScalesTheSideAtOnceInTheFirstBlockAndGlidesLater) {
    const struct {
        double width, left, right;
    } cases[] = {{0, 0.5, 0.5}, {1, 1, 0}, {2, 1.5, -0.5}};
    StereoWidth stage;
    for (const auto& c : cases) {
        const auto run = [&](double width) {
            return processed(Signal(1000, {1, 0}), [&](vanta::StereoBlock b) { stage.nextBuffer(b, width); });
        };
        stage.initialize(1000);
        EXPECT_EQ(distance(run(c.width), Signal(1000, {c.left, c.right})), 0);
        const Signal glide = run(1);
        EXPECT_NEAR(glide[49][1], c.right * std::exp(-1), 1e-12);
        EXPECT_EQ(glide.back()[1], 0);
    }
}

} // namespace
} // namespace corvex
