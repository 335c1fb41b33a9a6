#include "vanta/math/cpu.h"

#include <cpuid.h>
#include <cstdint>

namespace vanta {
namespace {

bool findWideRegisters() {
    constexpr unsigned fusedMultiplyAdd = 1u << 12; // FMA
    constexpr unsigned osSavesRegisters = 1u << 27; // OSXSAVE
    constexpr unsigned avx = 1u << 28;
    constexpr unsigned avx2 = 1u << 5; // leaf 7, in ebx: 256-bit integer lanes
    constexpr unsigned features = fusedMultiplyAdd | osSavesRegisters | avx;
    constexpr std::uint32_t vectorState = 0x6; // the SSE and AVX state, both saved by the system
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 || (ecx & features) != features)
        return false;
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0 || (ebx & avx2) == 0)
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
