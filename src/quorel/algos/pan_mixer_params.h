#pragma once

#include "quorel/model/pan_mode.h"

namespace quorel {

/// The settings of one block, in the units of the algorithms. Positions run from -1 (left) to 1 (right), and
/// the amounts whose default is 1 from 0 to 2.
struct PanMixerParams {
    PanMode mode = PanMode::quorel2;
    double pan = 0;
    double width = 1;
    double itd = 1;           ///< Amount of interaural time difference.
    double haasDelay = 0.018; ///< Seconds, -0.2 to 0.2.
    double haasHP = 10;       ///< Hz.
    double haasWet = 1;       ///< 0 to 1.
    double bassITD = 0;       ///< 0 to 2.
    double bassPan = 0;
    PanLaw panLaw = PanLaw::minus4_5dB;
    double dualL = -1;
    double dualR = 1;
    double rotateL = -90; ///< Degrees.
    double rotateR = 90;
    double spectral = 1;       ///< Amount of the head's colouring.
    double ild = 1;            ///< Amount of interaural level difference.
    double mushiftHP = 10;     ///< Hz.
    double mushiftWet = 0.5;   ///< 0 to 1.
    double chorusAmount = 0.5; ///< 0 to 1.
    double chorusSpeed = 0.46; ///< Hz.
    double chorusDepth = 7.4;  ///< Milliseconds, up to 11.1.
    double peakHz = 1000;
    double peakGain = 9; ///< dB.
    double peakQ = 1;
};

} // namespace quorel
