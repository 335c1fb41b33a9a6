/*
 * Counts online processors through `sysconf`, treating its error value -1 as 1.
 */
#include "vanta/core/thread.h"

#include <algorithm>

#include <unistd.h>

namespace vanta {

int processorCount() {
    return std::max(1, int(sysconf(_SC_NPROCESSORS_ONLN)));
}

} // namespace vanta
