/*
 * Logs the reason before std::abort, which runs no destructors and no atexit handlers.
 */
#include "vanta/core/fatal.h"

#include "vanta/core/log.h"

#include <cstdlib>

namespace vanta {

void fatalError(const char* reason, std::source_location where) {
    debugLogf("%s(%u): fatal: %s\n", where.file_name(), unsigned(where.line()), reason);
    std::abort();
}

} // namespace vanta
