#pragma once

#include "vanta/client/parameter.h"

#include <array>

namespace vanta {

/// A parameter's value as a label shows it, built without the heap.
class ValueText {
public:
    /// With `showUnit`, the parameter's unit follows the value; `spaceSep` puts a space between them. The
    /// text is cut at 255 bytes, and is valid until the next call.
    std::string_view computeString(const Parameter& parameter, bool showUnit, bool spaceSep);

private:
    std::array<char, 256> buffer_{};
};

} // namespace vanta
