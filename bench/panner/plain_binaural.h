#pragma once

#include "corvex/dsp/stereo_width.h"
#include "vanta/dsp/biquad.h"

#include <array>
#include <bit>
#include <vector>

/// The binaural panners as their formulas are written: tap by tap, one ear at a time, with every coefficient
/// worked out afresh. They are the baseline for speed and the yardstick for sound, from 11.025 to 192 kHz.
namespace plain {

using vanta::Stereo;
using vanta::StereoBlock;

template <class Sample>
struct CircularBuffer {
    std::vector<Sample> samples;
    int writeIndex = 0;
    int size = 0;

    void resize(int length) {
        size = int(std::bit_ceil(unsigned(length)));
        samples.assign(std::size_t(size), 0);
        writeIndex = 0;
    }

    void write(Sample sample) {
        samples[std::size_t(writeIndex)] = sample;
        writeIndex = (writeIndex + 1) & (size - 1);
    }

    Sample operator[](int index) const { return samples[std::size_t(index & (size - 1))]; }
};

/// What both generations keep.
template <class Sample, std::size_t taps>
struct BinauralState {
    float sampleRate = 0;
    corvex::StereoWidth widthStage;
    corvex::SettlingSmoother itdSmoother, panSmoother;
    std::array<CircularBuffer<Sample>, 2> delays;
    std::array<Sample, taps> window = {};
};

class Quorel {
public:
    void initialize(float sampleRate);
    void nextBuffer(StereoBlock block, double pan, double width, double itd);

private:
    BinauralState<float, 64> state_;
};

class EQ4 {
public:
    using Coefficients = std::array<double, 5>;

    void initialize(float sampleRate);
    void nextBuffer(std::span<double> samples, const std::array<double, 4>& gains);

private:
    float sampleRate_ = 0;
    bool initialized_ = false;
    std::array<Coefficients, 4> current_ = {};
    std::array<vanta::BiquadDelay<double>, 4> memories_;
};

class Quorel2 {
public:
    void initialize(float sampleRate);
    void nextBuffer(StereoBlock block, double pan, double width, double itd, double spectral);

private:
    BinauralState<double, 128> state_;
    std::array<EQ4, 2> equalisers_;
};

} // namespace plain
