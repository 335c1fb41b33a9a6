#pragma once

#include "vanta/dsp/stereo.h"

#include <cmath>
#include <numbers>

namespace vanta {

inline double decibelsToGain(double decibels) {
    constexpr double nepersPerDecibel = 0.11512925464970228;
    return std::exp(decibels * nepersPerDecibel);
}

inline Stereo decibelsToGain(Stereo decibels) {
    return {decibelsToGain(decibels[0]), decibelsToGain(decibels[1])};
}

/// A frequency in Hz as an angle per sample.
inline double radiansPerSample(double frequency, double sampleRate) {
    return double(2 * std::numbers::pi_v<long double> * frequency / sampleRate);
}

/// The share of the remaining distance that a one-pole smoother covers per sample, for a time constant.
inline double smoothingCoefficient(double seconds, double sampleRate) {
    return 1 - std::exp(-1 / (seconds * sampleRate));
}

} // namespace vanta
