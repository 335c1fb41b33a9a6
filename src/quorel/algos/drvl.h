#pragma once

#include "corvex/dsp/change_detector.h"
#include "corvex/dsp/gain_smoother.h"
#include "quorel/algos/block.h"
#include "quorel/algos/drvl_smoother.h"
#include "vanta/dsp/biquad_design.h"
#include "vanta/dsp/delayline.h"
#include "vanta/dsp/interpolated_biquad.h"

namespace quorel {

/// The constants that tell the two earlier binaural panners apart. All apply at full pan and amounts of 1.
struct DRVLVoicing {
    double interauralSeconds;
    float delayGlideSeconds;
    float farShelfDb, nearShelfDb;
    float levelDifferenceDb;
};

/// A delay of one channel that glides between whole numbers of samples.
class DRVLDelay {
public:
    void initialize(int longestDelay, float glideSeconds, float sampleRate);
    DRVL1Smoother& glide() { return delay_; }
    /// In place, with the delay of each sample from the glide.
    void nextBuffer(std::span<float> samples, std::span<const float> delays);

private:
    vanta::Delayline<float> line_;
    DRVL1Smoother delay_;
    bool wide_ = false;
};

/// The shelf and the gain of each ear, as "D1" smooths them: from flat, and exponentially.
class DRVL1Ears {
public:
    static constexpr DRVLVoicing voicing = {0.000653, 0.05f, -11.25f, 3.0f, 7.95f};

    void initialize(float sampleRate);
    /// Both delays' glides and its own gains' glides for a block, side by side in one register; `nextBuffer`
    /// then applies the gains.
    void glide(DRVLDelay& left, DRVLDelay& right, Stereo targetDelays, Stereo targetGains,
               std::span<float> delaysL, std::span<float> delaysR);
    void nextBuffer(StereoBlock block, const vanta::StereoBiquad& shelves);

private:
    vanta::InterpBiquadDelay shelves_;
    Scratch<float> glidedL_{maxBlockFrames}, glidedR_{maxBlockFrames};
    DRVL1Smoother gainL_, gainR_;
};

/// The same for "D2": the shelves start at their targets, and the gains follow a Bessel low-pass.
class DRVL2Ears {
public:
    static constexpr DRVLVoicing voicing = {0.0007, 0.017f, -12.07f, 3.221f, 4.1f};

    void initialize(float sampleRate);
    /// Both delays' glides for a block, side by side in one register.
    void glide(DRVLDelay& left, DRVLDelay& right, Stereo targetDelays, std::span<float> delaysL,
               std::span<float> delaysR);
    void nextBuffer(StereoBlock block, const vanta::StereoBiquad& shelves, Stereo gains);

private:
    vanta::InterpolatedBiquad shelves_;
    corvex::GainSmoother gainL_, gainR_;
};

/// The maker's earlier binaural panner, in single precision: a delay, a head-shadow shelf and a gain for each
/// ear.
template <class Ears>
class DRVLPan {
public:
    static constexpr int latency = 3;

    void initialize(float sampleRate);
    /// `pan` runs from -1 to 1; the three amounts from 0 to 2.
    void nextBuffer(StereoBlock block, float pan, float itd, float spectral, float ild);

private:
    void aim(float pan, float itd, float spectral, float ild);

    float sampleRate_ = 0;
    DRVLDelay delayL_, delayR_;
    vanta::BiquadDesigner shelfDesigner_;
    Ears ears_;

    corvex::ChangeDetector<4> settings_;
    float targetDelayL_ = 0, targetDelayR_ = 0;
    vanta::StereoBiquad targetShelves_;
    Stereo targetGains_ = 0;
};

extern template class DRVLPan<DRVL1Ears>;
extern template class DRVLPan<DRVL2Ears>;

using DRVL1 = DRVLPan<DRVL1Ears>;
using DRVL2 = DRVLPan<DRVL2Ears>;

} // namespace quorel
