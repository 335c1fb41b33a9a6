/*
 * Hands the text to the debugger unchanged, with no newline added.
 */
#include "vanta/core/log.h"

#include <windows.h>

namespace vanta {

void debugLog(const char* text) {
    OutputDebugStringA(text);
}

} // namespace vanta
