/*
 * Converts parameter indices to decimal text and back, and recognises the bypass identifier, which
 * has no leading digits and so never parses as an index.
 */
#include "vanta/aax/parameter_id.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vanta::aax {

bool isBypassID(ParamID id) {
    return id != nullptr && std::strcmp(id, bypassID) == 0;
}

ParameterID::ParameterID(int index) {
    std::snprintf(text_, sizeof text_, "%d", index);
}

std::optional<int> parseParameterID(ParamID id, int numParams) {
    if (id == nullptr)
        return std::nullopt;
    char* end = nullptr;
    const long index = std::strtol(id, &end, 10); // saturates, so an overflow is out of range too
    // With 10 parameters, "7" gives 7, while "", "7x", "-1" and "10" give nothing.
    if (end == id || *end != '\0' || index < 0 || index >= numParams)
        return std::nullopt;
    return int(index);
}

} // namespace vanta::aax
