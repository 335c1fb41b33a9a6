#pragma once

#include <source_location>

namespace vanta {

/// Logs the reason with its place in the source and ends the process. For broken invariants only:
/// bad input from a host or a file is always answered with an error value instead.
[[noreturn]] void fatalError(const char* reason,
                             std::source_location where = std::source_location::current());

/// Ends the process unless `condition` holds. Active in every build.
inline void require(bool condition, const char* reason,
                    std::source_location where = std::source_location::current()) {
    if (!condition) [[unlikely]]
        fatalError(reason, where);
}

} // namespace vanta
