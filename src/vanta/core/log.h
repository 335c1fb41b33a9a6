#pragma once

namespace vanta {

/// Writes at most 255 characters to standard output, or to the debugger on Windows.
[[gnu::format(printf, 1, 2)]] void debugLogf(const char* format, ...);

/// Writes a finished text to the same place.
void debugLog(const char* text);

} // namespace vanta
