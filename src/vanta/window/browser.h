#pragma once

#include <string_view>

namespace vanta {

/// Starts the user's web browser on `link` and returns without waiting for it. No shell sees the link. A link
/// that cannot be opened has no effect.
void browseNoGC(std::string_view link);

} // namespace vanta
