/*
 * Maps each mode to its algorithm object through three switches, for latency, setup and rendering.
 * Since the plain and mid/side variants are separate objects, running one leaves the other's state
 * alone, so `PanMixer` can render several modes in one block while they cross-fade.
 */
#include "quorel/algos/pan_algorithms.h"

namespace quorel {

int PanAlgorithms::ownLatency(PanMode mode, float sampleRate) {
    using enum PanMode;
    // Without a default label, a compiler can warn when a new mode has no case here.
    switch (mode) {
    case quorel1: return Quorel::latency;
    case quorel2:
    case twoBandBinaural: return Quorel2::latency(sampleRate);
    case drvl1: return DRVL1::latency;
    case drvl2: return DRVL2::latency;
    case haasDelay:
    // Mid/side conversion works frame by frame and adds no delay, so both variants report the same
    // figure.
    case haasMS: return HaasPan::latency;
    case microShift:
    case microShiftMS: return MicroShiftPan::latency(sampleRate);
    case bypass:
    case silence:
    case balance:
    case dualPanner:
    case chorusPanner:
    case doubler:
    case peakPanner:
    case peakMS:
    case stereoRotate:
    // `PanMixer` delays these by its full 63 samples, bypass and silence included, so that they
    // line up with the others.
    case widener: return 0;
    }
    vanta::fatalError("unknown pan mode");
}

void PanAlgorithms::initialize(PanMode mode, float sampleRate) {
    using enum PanMode;
    switch (mode) {
    case bypass:
    // Neither has state to prepare.
    case silence: return;
    case quorel1: return quorel1_.initialize(sampleRate);
    case quorel2: return quorel2_.initialize(sampleRate);
    case drvl1: return drvl1_.initialize(sampleRate);
    case drvl2: return drvl2_.initialize(sampleRate);
    case balance: return balance_.initialize(sampleRate);
    case dualPanner: return dual_.initialize(sampleRate);
    case microShift: return microShift_.initialize(sampleRate);
    case microShiftMS: return microShiftMS_.initialize(sampleRate);
    case haasDelay: return haas_.initialize(sampleRate);
    case haasMS: return haasMS_.initialize(sampleRate);
    case chorusPanner: return chorus_.initialize(sampleRate);
    case doubler: return doubler_.initialize(sampleRate);
    case peakPanner: return peak_.initialize(sampleRate);
    case peakMS: return peakMS_.initialize(sampleRate);
    case stereoRotate: return rotate_.initialize(sampleRate);
    case twoBandBinaural: return twoBand_.initialize(sampleRate);
    case widener: return widener_.initialize(sampleRate);
    }
}

void PanAlgorithms::renderPan(StereoBlock block, PanMode mode, const PanMixerParams& p) {
    using enum PanMode;
    switch (mode) {
    case bypass: return;
    case silence: return std::fill(block.begin(), block.end(), 0);
    case quorel1: return quorel1_.nextBuffer(block, p.pan, p.width, p.itd);
    case quorel2: return quorel2_.nextBuffer(block, p.pan, p.width, p.itd, p.spectral);
    case drvl1: return drvl1_.nextBuffer(block, float(p.pan), float(p.itd), float(p.spectral), float(p.ild));
    case drvl2: return drvl2_.nextBuffer(block, float(p.pan), float(p.itd), float(p.spectral), float(p.ild));
    case balance: return balance_.nextBuffer(block, p.panLaw, p.pan, p.width);
    // The law is fixed here; `p.panLaw` reaches only `balance`.
    case dualPanner: return dual_.nextBuffer(block, p.dualL, p.dualR, PanLaw::minus3dB, p.width);
    case microShift: return microShift_.nextBuffer(block, p.pan, p.mushiftWet, p.width, p.mushiftHP);
    // Here pan works between mid, passed as the left channel, and side, passed as the right: a
    // positive one raises mid's pitch and delays it.
    case microShiftMS: return microShiftMS_.nextBuffer(block, p.pan, p.mushiftWet, p.width, p.mushiftHP);
    // `p.pan` and `p.width` have no effect in the Haas modes.
    case haasDelay: return haas_.nextBuffer(block, p.haasDelay, p.haasWet, p.haasHP);
    case haasMS: return haasMS_.nextBuffer(block, p.haasDelay, p.haasWet, p.haasHP);
    case chorusPanner: return chorus_.nextBuffer(block, p.pan, p.chorusAmount, p.chorusSpeed, p.chorusDepth);
    case doubler: return doubler_.nextBuffer(block, p.pan, p.width);
    case peakPanner: return peak_.nextBuffer(block, p.pan, p.peakHz, p.peakGain, p.peakQ);
    case peakMS: return peakMS_.nextBuffer(block, p.pan, p.peakHz, p.peakGain, p.peakQ);
    case stereoRotate: return rotate_.nextBuffer(block, p.rotateL, p.rotateR, p.width);
    case twoBandBinaural: return twoBand_.nextBuffer(block, p.pan, p.width, p.itd, p.bassITD, p.bassPan);
    // The sign of pan becomes a flag and its size the amount: -0.3 passes true and 0.3, while 0
    // passes false and 0.
    case widener: return widener_.nextBuffer(block, p.pan < 0, std::abs(p.pan), p.width);
    }
}

} // namespace quorel
