#pragma once

#include "vanta/aax/abi.h"

#include <optional>

namespace vanta::aax {

/// The adapter's own switch, which stands before the client's parameters in the host's list.
constexpr ParamID bypassID = "MasterBypassID";

bool isBypassID(ParamID id);

/// The identifier of a client's parameter: its index in decimal.
class ParameterID {
public:
    explicit ParameterID(int index);
    ParamID text() const { return text_; }

private:
    char text_[16];
};

/// The index that `id` names. Blanks and a sign may come before the digits, and nothing after them.
std::optional<int> parseParameterID(ParamID id, int numParams);

} // namespace vanta::aax
