#pragma once

#include "quorel/algos/chorus_pan.h"
#include "quorel/algos/directional_peak.h"
#include "quorel/algos/doubler_pan.h"
#include "quorel/algos/drvl.h"
#include "quorel/algos/haas_pan.h"
#include "quorel/algos/level_panners.h"
#include "quorel/algos/micro_shift_pan.h"
#include "quorel/algos/pan_mixer_params.h"
#include "quorel/algos/quorel1.h"
#include "quorel/algos/stereoize.h"
#include "quorel/algos/two_band_pan.h"

namespace quorel {

/// One instance of every algorithm, chosen by `PanMode`.
class PanAlgorithms {
public:
    /// The samples of a mode's own delay that count towards the plug-in's latency.
    static int ownLatency(PanMode mode, float sampleRate);

    void initialize(PanMode mode, float sampleRate);
    /// Runs `mode`, whichever mode `p` selects.
    void renderPan(StereoBlock block, PanMode mode, const PanMixerParams& p);

private:
    Quorel quorel1_;
    Quorel2 quorel2_;
    DRVL1 drvl1_;
    DRVL2 drvl2_;
    BalancePan balance_;
    DualPan dual_;
    MicroShiftPan microShift_;
    MSMicroShiftPan microShiftMS_;
    HaasPan haas_;
    MSHaasPan haasMS_;
    ChorusPan chorus_;
    DoublerPan doubler_;
    DirectionalPeak peak_;
    MSDirectionalPeak peakMS_;
    DualRotatePan rotate_;
    TwoBandPan twoBand_;
    Stereoize widener_;
};

} // namespace quorel
