#pragma once

#include "vanta/core/vec.h"

#include <cstdint>
#include <optional>

namespace vanta {

/// The whole file, followed by a zero byte that its size doesn't count. Nothing when it cannot be read or
/// is larger than 1 GiB.
std::optional<Vec<std::uint8_t>> readFile(const char* path);

} // namespace vanta
