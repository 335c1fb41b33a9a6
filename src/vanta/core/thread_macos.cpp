/*
 * Asks the kernel through `sysctlbyname` for the core count and the macOS version, the latter
 * worked out from the kernel release.
 */
#include "vanta/core/thread.h"

#include <algorithm>
#include <cstdio>

#include <sys/sysctl.h>

namespace vanta {

int processorCount() {
    std::int32_t cores = 1;
    // `cores` keeps its initial 1 if the query fails.
    std::size_t size = sizeof cores;
    sysctlbyname("machdep.cpu.core_count", &cores, &size, nullptr, 0);
    return std::max(1, cores);
}

// Kernel 19 gives 10.15.0 and kernel 21 gives 12.0.0.
MacOSVersion getMacOSVersion() {
    constexpr MacOSVersion unknown{100, 0, 0};
    char release[256] = {};
    // The last byte stays zero, so `sscanf` finds a terminated string.
    std::size_t size = sizeof release - 1;
    int kernel = 0;
    int minor = 0;
    int patch = 0;
    if (sysctlbyname("kern.osrelease", release, &size, nullptr, 0) != 0 ||
        std::sscanf(release, "%d.%d.%d", &kernel, &minor, &patch) != 3 || kernel < 0 || kernel > 21)
        return unknown;
    // Kernel 11 came with 10.7, and kernel 20 with 11.
    return kernel < 20 ? MacOSVersion{10, std::max(kernel - 4, 7), 0} : MacOSVersion{kernel - 9, 0, 0};
}

} // namespace vanta
