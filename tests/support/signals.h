#pragma once

#include "vanta/dsp/stereo.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

// Making and measuring stereo signals.
namespace testing_support {

using Signal = std::vector<vanta::Stereo>;

/// White noise within half of full scale, different in the two channels and the same at every call.
inline Signal noiseSignal(std::size_t frames) {
    std::minstd_rand random;
    const auto next = [&] { return double(random()) / std::minstd_rand::max() - 0.5; };
    Signal signal(frames);
    for (vanta::Stereo& frame : signal)
        frame = {next(), next()};
    return signal;
}

inline Signal impulse(std::size_t frames, vanta::Stereo height = 1) {
    Signal signal(frames);
    signal[0] = height;
    return signal;
}

/// What `process(block)` makes of the signal, block by block.
template <class Process>
Signal processed(Signal signal, Process process, std::size_t blockFrames = 32) {
    for (std::size_t start = 0; start < signal.size(); start += blockFrames)
        process(std::span(signal).subspan(start, std::min(blockFrames, signal.size() - start)));
    return signal;
}

/// The Fourier transform of one channel, at a frequency in cycles per sample.
inline std::complex<double> spectrumAt(const Signal& signal, double frequency, int channel = 0) {
    const std::complex<double> delay = std::polar(1.0, -2 * std::numbers::pi * frequency);
    std::complex<double> total;
    for (auto frame = signal.rbegin(); frame != signal.rend(); ++frame)
        total = total * delay + (*frame)[channel];
    return total;
}

inline double decibels(std::complex<double> gain) {
    return 20 * std::log10(std::abs(gain));
}

/// The largest magnitude in either channel; NaN counts as infinite.
inline double peakOf(std::span<const vanta::Stereo> signal) {
    double peak = 0;
    for (const vanta::Stereo frame : signal)
        peak = std::isnan(sum(frame)) ? INFINITY : std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
    return peak;
}

/// The peak of the difference between `signal`, from frame `start` on, and `reference` delayed by `delay`.
inline double distance(const Signal& signal, const Signal& reference, std::size_t delay = 0,
                       std::size_t start = 0) {
    Signal difference(signal.begin() + std::ptrdiff_t(start), signal.end());
    for (std::size_t i = std::max(start, delay); i < signal.size(); ++i)
        difference[i - start] -= reference[i - delay];
    return peakOf(difference);
}

} // namespace testing_support
