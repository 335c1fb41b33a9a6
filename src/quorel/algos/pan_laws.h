#pragma once

#include "quorel/algos/block.h"
#include "quorel/model/pan_mode.h"
#include "vanta/core/fatal.h"
#include "vanta/dsp/sine.h"

#include <cmath>

namespace quorel {

/// Left and right gains whose powers add up to 1, for a position from -1 (left) to 1 (right).
inline Stereo equalPowerGains(double pan) {
    return vanta::cosine((pan + Stereo(1, -1)) * (std::numbers::pi / 4));
}

/// The gains that place a source under `law`.
inline Stereo panGains(PanLaw law, double pan) {
    constexpr double sideDip = 0.159; // -1.5 dB, so that the centre stands out less than under equal power
    // Not `equalPowerGains`: at hard right that is exactly 0 on the left, which the dither would fill with
    // its noise for silence. The library's cosine leaves 6e-17 of the signal, and so a quieter channel.
    const double angle = (pan + 1) * (std::numbers::pi / 4);
    switch (law) {
    case PanLaw::minus3dB: return {std::cos(angle), std::sin(angle)};
    case PanLaw::minus4_5dB: return Stereo(std::cos(angle), std::sin(angle)) * (1 - sideDip * pan * pan);
    case PanLaw::minus6dB: return Stereo(1 - pan, 1 + pan) * 0.5;
    }
    vanta::fatalError("unknown pan law");
}

} // namespace quorel
