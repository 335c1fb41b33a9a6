#include "vanta/core/clock.h"

#include <windows.h>

namespace vanta {

std::int64_t monotonicMicroseconds() {
    LARGE_INTEGER ticks;
    LARGE_INTEGER perSecond;
    QueryPerformanceCounter(&ticks);
    QueryPerformanceFrequency(&perSecond);
    // Whole seconds apart, or the product would overflow after days of uptime.
    return ticks.QuadPart / perSecond.QuadPart * 1'000'000 +
           ticks.QuadPart % perSecond.QuadPart * 1'000'000 / perSecond.QuadPart;
}

} // namespace vanta
