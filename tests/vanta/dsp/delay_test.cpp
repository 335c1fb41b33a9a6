/*
 * Checks the delay memories and the interpolated reads made from them. Integer ramps show which
 * sample sits at which age, polynomials show that a read between samples is accurate, and noise
 * shows that the vector readers equal the scalar one. Ages count backwards from a pointer to the
 * newest sample, so the past must lie contiguously in front of that pointer.
 */
#include "tests/support/signals.h"
#include "vanta/dsp/interpolation.h"
#include "vanta/dsp/short_term_reconstruction.h"
#include "vanta/dsp/simple_delay.h"
#include "vanta/math/cpu.h"

#include <gtest/gtest.h>

#include <vector>

namespace vanta {
namespace {

using namespace testing_support;

TEST(Delayline, ReadsAWholeRingBackWithoutWrapping) {
    Delayline<int> line;
    line.resize(8);
    // Asking for 8 yields a ring of 16, and the loops below read back all 16 entries.
    ASSERT_EQ(line.size(), 16);
    // 40 samples go round the ring two and a half times, so the newest sample stands at every
    // position at least twice. Entries that have not been fed yet must read as 0.
    for (int sample = 1; sample <= 40; ++sample) {
        line.feedSample(sample);
        for (int age = 0; age < 16; ++age)
            ASSERT_EQ(line.newest()[-age], std::max(0, sample - age));
    }
}

// Blocks that end at, run past, or are longer than the end of the ring.
TEST(Delayline, ReadsAWholeRingBackAfterBlocksOfAnyLength) {
    Delayline<int> line;
    line.resize(8);
    int fed = 0;
    // The running totals are 3, 16, 32, 37, 77, 78, 78 and 95. The second and third blocks end
    // exactly at the end of the ring, 40 is longer than the whole ring, 0 must change nothing, and
    // 17 starts at index 14 and runs past the end.
    for (const int frames : {3, 13, 16, 5, 40, 1, 0, 17}) {
        std::vector<int> block(static_cast<std::size_t>(frames));
        for (int& sample : block)
            sample = ++fed;
        line.feedBuffer(block);
        for (int age = 0; age < line.size(); ++age)
            ASSERT_EQ(line.newest()[-age], std::max(0, fed - age)) << "after " << frames << ", age " << age;
        // The write index wraps to 0 at the end of the ring: after 32 samples it is 0, after 37 it
        // is 5.
        EXPECT_EQ(line.writeIndex(), fed % line.size());
    }
}

TEST(SimpleDelay, DelaysByWholeFramesAtAnyBlockSizeAndStartsSilent) {
    const Signal input = noiseSignal(500);
    SimpleDelay<Stereo> delay;
    for (const int frames : {63, 0, 1, 32}) {
        for (const int blockFrames : {32, 1, 7}) {
            // The same object is initialized again for all twelve combinations, so no frames of
            // the previous run may be left in it. The delays are longer than, equal to and shorter
            // than the blocks, and 0 passes the input through.
            delay.initialize(blockFrames, frames);
            const Signal output = processed(input, [&](StereoBlock b) { delay.nextBuffer(b); }, blockFrames);
            EXPECT_EQ(distance(output, input, frames), 0) << frames << " in blocks of " << blockFrames;
        }
    }
}

TEST(Interpolation, ReproducesPolynomialsBetweenTheSamples) {
    const auto line = [](double t) { return 0.3 - 0.1 * t; };
    const auto parabola = [](double t) { return 0.3 - 0.1 * t + 0.02 * t * t; };
    Signal lines, parabolas;
    std::vector<float> singles;
    // The samples stand for the times -15 to 0 with the newest last, so a delay of 2.125 reads the
    // line at t = -2.125, which is 0.5125.
    for (int t = -15; t <= 0; ++t) {
        lines.emplace_back(line(t));
        parabolas.emplace_back(parabola(t));
        singles.push_back(float(parabola(t)));
    }
    for (const double delay : {2.125, 3.0, 4.5, 6.9375}) {
        // The second channel reads 1.25 samples further back, which shows that each channel uses
        // its own delay. The longest is 8.1875, well within the 16 samples.
        const Stereo delays(delay, delay + 1.25);
        for (const int channel : {0, 1}) {
            EXPECT_NEAR(readLinear(&lines.back(), delays)[channel], line(-delays[channel]), 1e-14);
            EXPECT_NEAR(readQuintic(&parabolas.back(), delays)[channel], parabola(-delays[channel]), 1e-14);
        }
        EXPECT_NEAR(SixPointReader(float(delay)).read(&singles.back()), parabola(-delay), 1e-5);
    }
}

TEST(Interpolation, FourFramesAtOnceReadAsFourReaders) {
    std::vector<float> noise;
    for (const Stereo frame : noiseSignal(40))
        noise.push_back(float(frame[0]));
    // Starting in the middle leaves room for the longest delay behind and for the later frames
    // ahead.
    const float* const now = &noise[20];
    // Each row shares its whole number of samples: 5 for the first two, 3 and 9 for the others.
    const std::array<std::array<float, 4>, 4> rows = {{{4.001f, 4.25f, 4.5f, 5.0f},
                                                       {4.999999f, 4.75f, 4.3f, 4.0000005f},
                                                       {2.125f, 2.5f, 2.75f, 3.0f},
                                                       {8.9f, 8.6f, 8.3f, 8.0001f}}};
    for (const auto& delays : rows) {
        // The whole part is rounded up: 4.001 and 5.0 both give 5. The four delays must agree on
        // it because one value is passed for all of them; 4.0000005f, the next float above 4, is
        // the tightest case.
        const int whole = SixPointReader::wholeOf(delays[0]);
        const Float4 four = SixPointReader::readFour(now, whole, Float4::load(delays.data()));
        for (int frame = 0; frame < 4; ++frame) {
            ASSERT_EQ(SixPointReader::wholeOf(delays[frame]), whole);
            // Frame k reads from now + k with its own delay, and the result must equal the scalar
            // reader exactly, not nearly.
            EXPECT_EQ(four[frame], SixPointReader(delays[frame]).read(now + frame)) << delays[frame];
        }
    }
}

TEST(Interpolation, EightFramesInWideRegistersReadAsEightReaders) {
    // The wide reader needs instructions that a processor without these registers cannot execute,
    // so the test has to stop before calling it.
    if (!hasWideRegisters())
        GTEST_SKIP() << "no wide registers here";
    std::vector<float> noise;
    for (const Stereo frame : noiseSignal(40))
        noise.push_back(float(frame[0]));
    const float* const now = &noise[20];
    // Each row shares its whole number of samples: 5, then 3.
    const std::array<std::array<float, 8>, 2> rows = {
        {{4.001f, 4.1f, 4.25f, 4.5f, 4.75f, 4.9f, 4.9999995f, 5.0f},
         {2.9f, 2.125f, 2.5f, 2.75f, 3.0f, 2.0000002f, 2.6f, 2.3f}}};
    for (const auto& delays : rows) {
        const int whole = SixPointReader::wholeOf(delays[0]);
        std::array<float, 8> eight;
        wide::readEightFrames(now, whole, delays.data(), eight.data());
        for (int frame = 0; frame < 8; ++frame) {
            ASSERT_EQ(SixPointReader::wholeOf(delays[frame]), whole);
            EXPECT_EQ(eight[frame], SixPointReader(delays[frame]).read(now + frame)) << delays[frame];
        }
    }
}

// Segments of 5 frames start at frames 0, 3 and 6 because the blocks are 3 long. Frames 3 and 4
// therefore sum 1 + 10, frames 6 and 7 sum 10 + 100, and frame 11 is silent again. At most two
// overlap, and the third can take the place of the first, which ended after frame 4.
TEST(ShortTermReconstruction, SumsOverlappingSegmentsAndReusesFinishedOnes) {
    ShortTermReconstruction<double> reconstruction;
    reconstruction.initialize(2, 5);
    std::vector<double> heard;
    for (const double height : {1, 10, 100, 0}) {
        // The last round starts no segment, so its block plays out the remainder of the third one.
        if (height != 0)
            std::ranges::fill(reconstruction.startSegment(5), height);
        std::array<double, 3> block;
        reconstruction.nextBuffer(block);
        heard.insert(heard.end(), block.begin(), block.end());
    }
    EXPECT_EQ(heard, (std::vector<double>{1, 1, 1, 11, 11, 10, 110, 110, 100, 100, 100, 0}));
}

} // namespace
} // namespace vanta
