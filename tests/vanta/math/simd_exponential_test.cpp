/*
 * Compares the vectorised logarithm and exponential with the double precision ones of the standard
 * library, by relative error.
 */
#include "vanta/math/simd_exponential.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace vanta {
namespace {

constexpr double fewUlps = 4e-7;

TEST(SimdExponential, Log2KeepsItsRelativePrecisionAlsoNearOne) {
    for (float x = 1e-3f; x < 1e3f; x *= 1.0007f) {
        // The tolerance shrinks with the result, so near x = 1, where the logarithm nears 0, a
        // fixed absolute error would fail.
        const double exact = std::log2(double(x));
        ASSERT_NEAR(log2(Float4(x))[0], exact, fewUlps * std::abs(exact)) << x;
    }
}

TEST(SimdExponential, Exp2IsPreciseOverItsWholeRange) {
    for (float x = -125; x < 127; x += 0.013f)
        ASSERT_NEAR(exp2(Float4(x))[0] / std::exp2(double(x)), 1, fewUlps) << x;
}

TEST(SimdExponential, PiecewiseLinearLog2JoinsThePowersOfTwo) {
    // Between powers of two the result is linear: 20 is 16 * 1.25, which gives 4 + 0.25.
    const Float4 result = piecewiseLinearLog2({1, 1.5f, 8, 20});
    EXPECT_EQ((std::array{result[0], result[1], result[2], result[3]}),
              (std::array{0.0f, 0.5f, 3.0f, 4.25f}));
}

} // namespace
} // namespace vanta
