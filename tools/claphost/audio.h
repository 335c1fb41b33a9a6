#pragma once

#include <vector>

namespace claphost {

/// Channels of equal length.
using Audio = std::vector<std::vector<float>>;

} // namespace claphost
