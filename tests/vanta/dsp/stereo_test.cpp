/*
 * Checks that two separate float channels are joined into stereo frames of doubles, with and
 * without the wide registers.
 */
#include "vanta/dsp/stereo.h"

#include <gtest/gtest.h>

#include <vector>

namespace vanta {
namespace {

TEST(JoinChannels, GivesEachFrameItsOwnLeftAndRightInEitherRegisters) {
    for (const bool wide : {false, true}) {
        // The lengths lie on and around multiples of 4 and 8, so both full vectors and leftover
        // frames occur, as does an empty input.
        for (const std::size_t frames : {0, 1, 3, 4, 7, 8, 13}) {
            std::vector<float> left(frames), right(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                left[i] = 0.25f + float(i);
                right[i] = -0.5f - float(i);
            }
            // The extra frame holds a marker that a write past the end would destroy.
            std::vector<Stereo> out(frames + 1, Stereo(7, 7));
            joinChannels(left.data(), right.data(), frames, out.data(), wide);
            for (std::size_t i = 0; i < frames; ++i) {
                ASSERT_EQ(out[i][0], double(left[i])) << wide << " " << frames << " " << i;
                ASSERT_EQ(out[i][1], double(right[i])) << wide << " " << frames << " " << i;
            }
            EXPECT_EQ(out[frames][0], 7) << "no frame beyond the last";
        }
    }
}

} // namespace
} // namespace vanta
