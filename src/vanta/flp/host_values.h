#pragma once

#include "vanta/client/parameter.h"

#include <cstdint>

// The host keeps a parameter's plain value in 32 bits: a whole number as it is, any other as a float's bits.
namespace vanta::flp {

std::int32_t toHostValue(const Parameter& parameter, double plain);
double fromHostValue(const Parameter& parameter, std::int32_t value);

/// The plain value at a MIDI controller's position, whose scale depends on the host's version.
double fromControllerValue(const Parameter& parameter, std::int32_t value, std::int32_t hostVersion);

} // namespace vanta::flp
