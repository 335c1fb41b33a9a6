/*
 * Checks the filter designs by their gain at telling frequencies, and then the gain smoother built
 * on them by its response to a step. Expected gains follow from the definition of each prototype.
 */
#include "corvex/dsp/gain_smoother.h"
#include "tests/support/signals.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

constexpr double rate = 48000;

double gainDbAt(const IIRDescriptor& d, double frequency) {
    IIRFilter filter;
    // The prototype is designed first, then moved to the wanted type and cutoff. The response
    // takes frequency as a fraction of the rate, so 24000 Hz is 0.5.
    filter.generateCoefficients(poleFilterTransform(
        generateSPlaneHalfBandLowPass(d.design, d.order, d.rippleDb, d.stopbandDb), rate, d));
    return testing_support::decibels(filter.response(frequency / rate));
}

TEST(IIRDesign, EachPrototypeHasItsDefiningGains) {
    using enum IIRType;
    using enum IIRDesign;
    // -3.01 dB is half the power. The Bessel low pass reaches it at 1.3617 times its nominal
    // cutoff, about 40.9 Hz for 30.
    const struct {
        IIRDescriptor descriptor;
        double frequency, gainDb;
    } cases[] = {
        {{lowpass, butterworth, 2, 5000}, 0, 0},
        {{lowpass, butterworth, 2, 5000}, 5000, -3.01},
        {{highpass, butterworth, 2, 5000}, 5000, -3.01},
        {{highpass, butterworth, 2, 5000}, 24000, 0},
        {{lowpass, bessel, 2, 30}, 30 * 1.3617, -3.01},
        {{highpass, bessel, 2, 12000}, 24000, 0},
        // An even order starts in a trough of the ripple, and is in one again at the cutoff.
        {{lowpass, chebyshev1, 2, 100, 2}, 100 / std::numbers::sqrt2, 2},
        {{lowpass, chebyshev1, 2, 100, 2}, 100, 0},
        {{highpass, chebyshev1, 2, 100, 2}, 100 * std::numbers::sqrt2, 2},
        {{lowpass, chebyshev2, 2, 5000, 0, 40}, 5000, -40},
        {{lowpass, chebyshev2, 2, 5000, 0, 40}, 24000, -40},
        {{highpass, chebyshev2, 2, 5000, 0, 40}, 0, -40},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(gainDbAt(c.descriptor, c.frequency), c.gainDb, 0.01) << "case " << &c - cases;
}

TEST(GainSmoother, StartsAtRestAndStepsWithABesselFiltersOvershoot) {
    GainSmoother smoother;
    smoother.initialize({.design = IIRDesign::bessel, .cutoff = 30}, rate, 0.5f);
    std::vector<float> gains(4800);
    smoother.nextBuffer(0.5f, gains);
    // Compared exactly: a filter started at the target must show no transient at all.
    EXPECT_EQ(gains, std::vector<float>(4800, 0.5f));

    smoother.nextBuffer(1.5f, gains);
    EXPECT_LT(gains.front(), 0.5001f);
    // The step has height 1, so the peak lies 0.43% above the target. The 4800 samples last 0.1 s,
    // three periods of the cutoff, which leaves time to settle.
    EXPECT_NEAR(*std::ranges::max_element(gains), 1.5043, 1e-4);
    EXPECT_NEAR(gains.back(), 1.5, 1e-6);
}

} // namespace
} // namespace corvex
