#pragma once

#include "vanta/core/pinned.h"

#include <cstdint>

#include <xmmintrin.h>

namespace vanta {

/// The x87 control word.
inline std::uint16_t getFPUControlState() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

/// Clears pending x87 exceptions first, since the new word may unmask them.
inline void setFPUControlState(std::uint16_t word) {
    asm volatile("fnclex; fldcw %0" : : "m"(word));
}

/// Gives a call from the host our floating-point environment, and the host its own back afterwards:
/// exceptions masked, rounding to nearest, denormals treated as zero.
class [[nodiscard]] FPGuard : Pinned {
public:
    FPGuard() {
        _mm_setcsr(sseControl);
        setFPUControlState(x87Control);
    }
    ~FPGuard() {
        _mm_setcsr(hostSse_);
        setFPUControlState(hostX87_);
    }

private:
    static constexpr unsigned sseControl = 0x9FFF;
    static constexpr std::uint16_t x87Control = 0x037F;

    unsigned hostSse_ = _mm_getcsr();
    std::uint16_t hostX87_ = getFPUControlState();
};

/// True where SSE arithmetic flushes tiny results to zero and rounds to nearest, as it does inside an
/// `FPGuard`.
inline bool flushesToZeroRoundingToNearest() {
    constexpr unsigned flushToZero = 0x8000, rounding = 0x6000; // to nearest where both bits are clear
    return (_mm_getcsr() & (flushToZero | rounding)) == flushToZero;
}

} // namespace vanta
