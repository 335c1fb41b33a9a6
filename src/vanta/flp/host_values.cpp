/*
 * Converts plain parameter values to and from the host's 32-bit numbers, with the parameter's kind
 * deciding how the bits are read.
 */
#include "vanta/flp/host_values.h"

#include "vanta/client/parameters.h"
#include "vanta/flp/abi.h"

#include <bit>

namespace vanta::flp {

std::int32_t toHostValue(const Parameter& parameter, double plain) {
    // A continuous 0.5 travels as 0x3F000000, not as 0.
    return parameter.isDiscrete() ? std::int32_t(plain) : std::bit_cast<std::int32_t>(float(plain));
}

double fromHostValue(const Parameter& parameter, std::int32_t value) {
    if (!parameter.isDiscrete())
        return std::bit_cast<float>(value);
    const bool isSwitch = dynamic_cast<const BoolParameter*>(&parameter) != nullptr;
    // Any nonzero number turns a switch on, so 5 becomes 1.
    return isSwitch && value != 0 ? 1 : value;
}

double fromControllerValue(const Parameter& parameter, std::int32_t value, std::int32_t hostVersion) {
    // A double, so that the division below keeps its fraction.
    const double fullScale = hostVersion < firstHostWithFineMidi ? coarseMidiFullScale : fineMidiFullScale;
    return parameter.fromNormalized(value / fullScale);
}

} // namespace vanta::flp
