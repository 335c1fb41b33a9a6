/*
 * Turns a frequency and a quality into a cosine and a bandwidth term once, from which each filter
 * shape builds its raw coefficients. All shapes end in `normalized`, which divides by the leading
 * denominator coefficient.
 */
#include "vanta/dsp/biquad_design.h"

#include "vanta/dsp/units.h"

namespace vanta {
namespace {

constexpr float highestSinglePrecisionRate = 192000;

} // namespace

BiquadDesigner::BiquadDesigner(double frequency, double quality, float sampleRate)
    : belowNyquist_(2 * frequency < sampleRate), singlePrecision_(sampleRate <= highestSinglePrecisionRate) {
    const double omega = radiansPerSample(frequency, sampleRate);
    cosine_ = std::cos(omega);
    // A higher quality makes `alpha_` smaller, which moves the poles towards the unit circle.
    // `quality` must not be zero.
    alpha_ = std::sin(omega) / (2 * quality);
}

StereoBiquad BiquadDesigner::lowpass() const {
    const double b = 1 - cosine_;
    // At zero frequency numerator and denominator both sum to 2 - 2 cos, a gain of 1; at half the
    // sample rate the numerator cancels to 0.
    return normalized({0.5 * b, b, 0.5 * b, -2 * cosine_, 1 - alpha_}, 1 + alpha_);
}

StereoBiquad BiquadDesigner::highpass() const {
    const double b = 1 + cosine_;
    return normalized({0.5 * b, -b, 0.5 * b, -2 * cosine_, 1 - alpha_}, 1 + alpha_);
}

StereoBiquad BiquadDesigner::peak(Stereo gainDb) const {
    // Half the decibels is the square root of the gain, and the centre reaches `a` squared. At 0
    // dB `a` is 1 and the filter changes nothing.
    const Stereo a = decibelsToGain(gainDb * 0.5);
    return normalized({1 + alpha_ * a, -2 * cosine_, 1 - alpha_ * a, -2 * cosine_, 1 - alpha_ / a},
                      1 + alpha_ / a);
}

// A high shelf is a low shelf mirrored about a quarter of the sample rate, where z becomes -z.
StereoBiquad BiquadDesigner::shelf(Stereo gainDb, double mirror) const {
    const Stereo a = decibelsToGain(gainDb * 0.5);
    // A mirror of -1 flips the cosine here and the signs of `b1` and `a1` below, the odd powers of
    // z.
    const double cosine = mirror * cosine_;
    const Stereo slope = 2 * sqrt(a) * alpha_;
    const Stereo zeros = (a + 1) - (a - 1) * cosine;
    const Stereo poles = (a + 1) + (a - 1) * cosine;
    return normalized({.b0 = a * (zeros + slope),
                       .b1 = 2 * mirror * a * ((a - 1) - (a + 1) * cosine),
                       .b2 = a * (zeros - slope),
                       .a1 = -2 * mirror * ((a - 1) + (a + 1) * cosine),
                       .a2 = poles - slope},
                      poles + slope);
}

StereoBiquad BiquadDesigner::normalized(const StereoBiquad& c, Stereo a0) const {
    // A default-constructed designer also ends here and passes the signal unchanged.
    if (!belowNyquist_)
        return {};
    const auto finish = [&](Stereo value) {
        return singlePrecision_ ? roundedToFloat(value / a0) : value / a0;
    };
    return {finish(c.b0), finish(c.b1), finish(c.b2), finish(c.a1), finish(c.a2)};
}

} // namespace vanta
