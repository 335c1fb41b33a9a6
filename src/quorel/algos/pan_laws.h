#pragma once

#include "quorel/algos/block.h"
#include "quorel/model/pan_mode.h"
#include "vanta/core/fatal.h"
#include "vanta/dsp/sine.h"

namespace quorel {

/// Left and right gains whose powers add up to 1, for a position from -1 (left) to 1 (right).
inline Stereo equalPowerGains(double pan) {
    return vanta::cosine((pan + Stereo(1, -1)) * (std::numbers::pi / 4));
}

/// The gains that place a source under `law`.
inline Stereo panGains(PanLaw law, double pan) {
    constexpr double sideDip = 0.159; // -1.5 dB, so that the centre stands out less than under equal power
    switch (law) {
    case PanLaw::minus3dB: return equalPowerGains(pan);
    case PanLaw::minus4_5dB: return equalPowerGains(pan) * (1 - sideDip * pan * pan);
    case PanLaw::minus6dB: return Stereo(1 - pan, 1 + pan) * 0.5;
    }
    vanta::fatalError("unknown pan law");
}

} // namespace quorel
