/*
 * Formats the message into a 256-byte stack buffer, which cuts longer text, and passes it to
 * debugLog.
 */
#include "vanta/core/log.h"

#include <cstdarg>
#include <cstdio>

namespace vanta {

void debugLogf(const char* format, ...) {
    char line[256];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    debugLog(line);
}

} // namespace vanta
