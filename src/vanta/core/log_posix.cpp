/*
 * Prints the text with a newline added and flushes, so that no message waits in the stream's
 * buffer.
 */
#include "vanta/core/log.h"

#include <cstdio>

namespace vanta {

void debugLog(const char* text) {
    std::puts(text);
    std::fflush(stdout);
}

} // namespace vanta
