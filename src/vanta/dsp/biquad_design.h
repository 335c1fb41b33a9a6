#pragma once

#include "vanta/dsp/biquad.h"

namespace vanta {

/// The Audio EQ Cookbook's filters at one frequency and quality, with a gain in dB for each channel.
///
/// A filter at or above half the sample rate passes flat, where its formulas would be unstable. Coefficients
/// are rounded to single precision, which is part of the sound, but only up to 192 kHz: beyond that the
/// rounding can push the poles of a bass filter out of the unit circle.
class BiquadDesigner {
public:
    BiquadDesigner() = default;
    BiquadDesigner(double frequency, double quality, float sampleRate);

    StereoBiquad lowpass() const;
    StereoBiquad highpass() const;
    StereoBiquad peak(Stereo gainDb) const;
    StereoBiquad lowShelf(Stereo gainDb) const { return shelf(gainDb, 1); }
    StereoBiquad highShelf(Stereo gainDb) const { return shelf(gainDb, -1); }

private:
    StereoBiquad shelf(Stereo gainDb, double mirror) const;
    StereoBiquad normalized(const StereoBiquad& c, Stereo a0) const;

    double cosine_ = 1;
    double alpha_ = 0;
    bool belowNyquist_ = false;
    bool singlePrecision_ = true;
};

} // namespace vanta
