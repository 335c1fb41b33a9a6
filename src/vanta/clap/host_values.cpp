#include "vanta/clap/host_values.h"

namespace vanta::clap {

void HostValues::useNormalized(const Parameter& parameter) {
    hostUsesNormalized_[std::size_t(parameter.index())] = true;
}

bool HostValues::isNormalized(const Parameter& parameter) const {
    return hostUsesNormalized_[std::size_t(parameter.index())];
}

double HostValues::plainForHost(const Parameter& parameter, double plain) const {
    // A saved state has single precision. Reporting no more than that lets the host read exactly the same
    // value after it has restored the state.
    return isNormalized(parameter) ? double(float(parameter.toNormalized(plain))) : plain;
}

double HostValues::paramValueForHost(const Parameter& parameter) const {
    return plainForHost(parameter, parameter.getPlain());
}

double HostValues::defaultValueForHost(const Parameter& parameter) const {
    return plainForHost(parameter, parameter.getPlainDefault());
}

double HostValues::normalizeParamValue(const Parameter& parameter, double hostValue) const {
    return isNormalized(parameter) ? hostValue : parameter.toNormalized(hostValue);
}

double HostValues::denormalizeParamValue(const Parameter& parameter, double normalized) const {
    return isNormalized(parameter) ? normalized : parameter.fromNormalized(normalized);
}

} // namespace vanta::clap
