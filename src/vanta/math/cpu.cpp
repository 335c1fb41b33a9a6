#include "vanta/math/cpu.h"

#include <cpuid.h>
#include <cstdint>

namespace vanta {
namespace {

bool findWideRegisters() {
    constexpr unsigned osSavesRegisters = 1u << 27; // OSXSAVE
    constexpr unsigned avx = 1u << 28;
    constexpr std::uint32_t vectorState = 0x6; // the SSE and AVX state, both saved by the system
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 ||
        (ecx & (osSavesRegisters | avx)) != (osSavesRegisters | avx))
        return false;
    std::uint32_t low = 0, high = 0;
    asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (low & vectorState) == vectorState;
}

} // namespace

bool hasWideRegisters() {
    static const bool found = findWideRegisters();
    return found;
}

} // namespace vanta
