#pragma once

namespace quorel {

/// A parameter's position in the client, which is also its identifier in hosts and saved projects.
enum ParameterIndex : int {
    paramEnabled,
    paramPanMode,
    paramPan,
    paramWidth,
    paramITD,
    paramSpectral,
    paramPanLaw,
    paramDualL,
    paramDualR,
    paramILD,
    paramMushiftHP,
    paramMushiftWet,
    paramHaasDelay,
    paramHaasHP,
    paramHaasWet,
    paramChorusAmount,
    paramChorusSpeed,
    paramChorusDepth,
    paramBassITD,
    paramBassPan,
    paramPeakHz,
    paramPeakGain,
    paramPeakQ,
    paramRotateL,
    paramRotateR,
};

inline constexpr int numParameters = paramRotateR + 1;

} // namespace quorel
