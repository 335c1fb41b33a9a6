/*
 * Reads CLOCK_MONOTONIC as whole microseconds; 2 s and 1999 ns give 2000001.
 */
#include "vanta/core/clock.h"

#include <ctime>

namespace vanta {

std::int64_t monotonicMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

} // namespace vanta
