/*
 * Checks the stereo filter against the analog formulas it should follow, and its block methods
 * against the same filter retuned frame by frame. The comparisons copy one filter before any sound
 * passes, so both sides start from the same state and hear the same noise. A last test covers the
 * gliding wrapper, from its neutral setting to a new one.
 */
#include "corvex/dsp/gliding_filter.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

using namespace testing_support;
using vanta::StereoBlock;
using Complex = std::complex<double>;

constexpr double rate = 48000;
constexpr double damping = 0.4;
constexpr double gain = 4;

IvantsovIIR makeFilter(IvantsovType type, vanta::Stereo frequency) {
    IvantsovIIR filter;
    filter.initialize(rate);
    filter.setType(type);
    filter.setFrequency(frequency);
    filter.setDamping(damping);
    filter.setGain(gain);
    return filter;
}

/// The textbook filter, with its corner at s = j.
Complex analogResponse(IvantsovType type, Complex s) {
    using enum IvantsovType;
    // Damping 0 leaves x * x + 1, which vanishes at s = j and so makes the notch.
    const auto pair = [](Complex x, double d) { return x * x + 2 * d * x + 1.0; };
    // The gain of 4 gives 2 and about 1.414, the square and fourth roots. Splitting the gain
    // between numerator and denominator centres a shelf's slope on the corner.
    const double half = std::sqrt(gain), quarter = std::sqrt(half);
    switch (type) {
    case highpass1: return s / (s + 1.0);
    case lowpass1: return 1.0 / (s + 1.0);
    case allpass1: return (1.0 - s) / (s + 1.0);
    case highShelf1: return (s * half + 1.0) / (s / half + 1.0);
    case lowShelf1: return (s + half) / (s + 1 / half);
    case highpass2: return s * s / pair(s, damping);
    case bandpass2: return 2 * damping * s / pair(s, damping);
    case lowpass2: return 1.0 / pair(s, damping);
    // On the imaginary axis, -s turns the numerator into the conjugate of the denominator, so the
    // magnitude is 1.
    case allpass2: return pair(-s, damping) / pair(s, damping);
    case notch2: return pair(s, 0) / pair(s, damping);
    case highShelf2: return pair(s * quarter, damping) / pair(s / quarter, damping);
    // At s = 0 this is the full gain; far above the corner the powers of quarter cancel it and
    // leave 1.
    case lowShelf2: return gain * pair(s / quarter, damping) / pair(s * quarter, damping);
    // At s = j only the damping terms remain, and their ratio is half * half, the full gain.
    case peak2: return pair(s, damping * half) / pair(s, damping / half);
    }
    return 0;
}

TEST(IvantsovIIR, FollowsTheAnalogMagnitudeInEveryTypeEvenWithTheCornerBeyondHalfTheRate) {
    const vanta::Stereo corners(1000, 30000);
    // Relies on peak2 being the last type and on the types being numbered from 0 without gaps; a
    // type added after it would go untested.
    for (int number = 0; number <= int(IvantsovType::peak2); ++number) {
        const auto type = IvantsovType(number);
        IvantsovIIR filter = makeFilter(type, corners);
        // The spectrum of the impulse response is the filter's frequency response, so one run
        // serves all the frequencies below.
        const Signal response =
            processed(impulse(4096), [&](StereoBlock block) { filter.nextBuffer(block); });
        for (const double frequency : {30, 500, 1000, 2000, 8000}) {
            for (const int channel : {0, 1}) {
                // The formulas have their corner at s = j, so the frequency is divided by the
                // channel's own corner: 500 Hz against 1000 gives 0.5j.
                const double expected = std::abs(analogResponse(type, {0, frequency / corners[channel]}));
                // The right channel, with its corner above half the rate, gets a wider tolerance
                // that grows with expected magnitudes above 1.
                EXPECT_NEAR(std::abs(spectrumAt(response, frequency / rate, channel)), expected,
                            channel == 0 ? 0.005 : 0.05 * std::max(1.0, expected))
                    << "type " << number << " at " << frequency << " Hz, channel " << channel;
            }
        }
    }
}

TEST(IvantsovIIR, SweepingOncePerBlockSoundsLikeRetuningAtEverySample) {
    // The argument only runs from 0 to 0.2 over 9600 samples, so the corner rises slowly from 1000
    // to about 1079 Hz.
    const auto frequencyAt = [](int sample) { return 1000 + 400 * std::sin(sample / rate); };
    IvantsovIIR swept = makeFilter(IvantsovType::allpass2, frequencyAt(0)), retuned = swept;
    int sample = 0;
    Signal expected = noiseSignal(9600);
    for (vanta::Stereo& frame : expected) {
        // Incremented before use, so the 32nd frame gets the frequency at 32, the very target of
        // the first swept block.
        retuned.setFrequency(frequencyAt(++sample));
        frame = retuned.nextSample(frame);
    }
    sample = 0;
    const auto sweep = [&](StereoBlock block) {
        // The step must equal the block length that processed() uses when none is given, or the
        // two sweeps drift apart.
        swept.nextBufferSweepingTo(block, frequencyAt(sample += 32));
    };
    EXPECT_LT(distance(processed(noiseSignal(9600), sweep), expected), 1e-6);
}

TEST(IvantsovIIR, AGlidingPeakGainSoundsAsIfSetBeforeEachFrame) {
    // Different gains in the two ears, and blocks of one frame, of an odd count and of the most; with AVX
    // registers and without; and a centre so low that the designs' terms lie beyond the range of the
    // estimates that the AVX registers start from.
    struct Case {
        std::size_t frames;
        bool wide;
        double frequency;
    };
    constexpr std::size_t most = IvantsovIIR::maxGlidingFrames;
    const Case cases[] = {{1, true, 2500},  {7, true, 2500},     {most, true, 2500},
                          {7, false, 2500}, {most, false, 2500}, {most, true, 1e-6}};
    for (const auto [frames, wide, frequency] : cases) {
        const auto gainAt = [](int sample) {
            // The left gain swings between 1 and 5 while the right climbs from 0.25 to about 2.65
            // over the 2400 frames.
            return vanta::Stereo(3 + 2 * std::sin(sample / 300.0), 0.25 + 0.001 * sample);
        };
        IvantsovIIR batched = makeFilter(IvantsovType::peak2, frequency), stepped = batched;
        batched.allowWideRegisters(wide);
        std::vector<vanta::Stereo> gains(frames);
        int sample = 0;
        const auto glide = [&](StereoBlock block) {
            for (std::size_t i = 0; i < block.size(); ++i)
                gains[i] = gainAt(sample++);
            // The span is cut to the block because 2400 is no multiple of 7: after 342 full
            // blocks, 6 frames remain.
            batched.nextBufferGlidingGain(block, std::span(gains).first(block.size()));
        };
        const auto step = [&](StereoBlock block) {
            for (vanta::Stereo& frame : block) {
                stepped.setGain(gainAt(sample++));
                frame = stepped.nextSample(frame);
            }
        };
        const Signal expected = processed(noiseSignal(2400), step, frames);
        // Both lambdas count with the same variable, so it must restart for the second run to see
        // the same gains.
        sample = 0;
        EXPECT_LT(distance(processed(noiseSignal(2400), glide, frames), expected),
                  1e-12 * std::max(1.0, peakOf(expected)))
            << frames << " frames, " << (wide ? "wide" : "narrow") << ", at " << frequency << " Hz";
    }
}

TEST(GlidingFilter, GlidesToANewSettingAndEndsUpWhereAFreshFilterStarts) {
    GlidingFilter moved, fresh;
    const auto run = [](GlidingFilter& filter, double frequency, double quality, double peak) {
        return processed(noiseSignal(19200),
                         [&](StereoBlock block) { filter.nextBuffer(block, frequency, quality, peak); });
    };
    moved.initialize(IvantsovType::peak2, rate);
    fresh.initialize(IvantsovType::peak2, rate);
    // A peak gain of 1 must leave the noise as it was, whatever the frequency and quality.
    EXPECT_LT(distance(run(moved, 200, 1, 1), noiseSignal(19200)), 1e-12);

    const Signal glide = run(moved, 3000, 2, 4), expected = run(fresh, 3000, 2, 4);
    // A large difference is demanded first: a filter that jumped straight to the new setting would
    // pass the closeness check below without ever gliding.
    EXPECT_GT(distance(glide, expected), 0.05);
    EXPECT_LT(distance(glide, expected, 0, 9600), 1e-10);
}

} // namespace
} // namespace corvex
