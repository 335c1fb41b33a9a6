/*
 * Compares sine within half pi and cosine within pi of zero with the standard library, and the
 * stereo cosine with the scalar one.
 */
#include "vanta/dsp/sine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanta {
namespace {

TEST(Sine, AgreesWithTheLibraryOverItsWholeRange) {
    for (int step = -1000; step <= 1000; ++step) {
        const double angle = step * std::numbers::pi / 1000;
        // The bound shrinks with the angle, so sine(0) must be exactly 0.
        ASSERT_NEAR(sine(angle / 2), std::sin(angle / 2), 1e-15 * std::abs(angle));
        ASSERT_NEAR(cosine(angle), std::cos(angle), 1e-15);
        ASSERT_EQ(cosine(Stereo(0, angle))[1], cosine(angle));
    }
}

} // namespace
} // namespace vanta
