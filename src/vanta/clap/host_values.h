#pragma once

#include "vanta/client/parameter.h"

#include <atomic>
#include <vector>

namespace vanta::clap {

/// Converts between a parameter's normalized value and the number that the host sees. That number is the
/// plain value, except for a float parameter whose range has been declared to the host as [0, 1]. Any thread.
class HostValues {
public:
    explicit HostValues(int numParams) : hostUsesNormalized_(std::size_t(numParams)) {}

    void useNormalized(const Parameter& parameter);

    double paramValueForHost(const Parameter& parameter) const;
    double defaultValueForHost(const Parameter& parameter) const;
    double normalizeParamValue(const Parameter& parameter, double hostValue) const;
    double denormalizeParamValue(const Parameter& parameter, double normalized) const;

private:
    bool isNormalized(const Parameter& parameter) const;
    double plainForHost(const Parameter& parameter, double plain) const;

    std::vector<std::atomic<bool>> hostUsesNormalized_;
};

} // namespace vanta::clap
