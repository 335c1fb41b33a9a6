#pragma once

#include "vanta/core/vec.h"

#include <cstdint>
#include <string>

namespace vanta {

/// A named set of parameter values.
struct Preset {
    std::string name;
    Vec<float> values;            ///< Normalized, in index order.
    Vec<std::uint8_t> extraState; ///< As `Client::saveState` writes it.

    void setName(std::string_view text) { name = text; }
};

} // namespace vanta
