#pragma once

#include "vanta/core/pinned.h"

#include <cstdint>

#include <emmintrin.h>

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
/// `FPGuard`. Asked of the arithmetic itself, which costs less than reading the control register: to nearest,
/// 1 and -1 with three quarters of their last place added round away from zero, which no other rounding does
/// to both; and where tiny results flush, the least normal float taken from one and a half times itself
/// leaves zero. The sums' bits are compared as integers, which treating tiny inputs as zero cannot blur.
inline bool flushesToZeroRoundingToNearest() {
    __m128 sums = _mm_setr_ps(1, -1, 0x1.8p-126f, 0);
    // Summed here, under the control register of the moment, which a compiler neither knows nor orders by.
    asm volatile("addps %1, %0" : "+x"(sums) : "x"(_mm_setr_ps(0x1.8p-24f, -0x1.8p-24f, -0x1p-126f, 0)));
    const __m128i expected = _mm_castps_si128(_mm_setr_ps(1 + 0x1p-23f, -1 - 0x1p-23f, 0, 0));
    constexpr int allBytes = 0xFFFF;
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_castps_si128(sums), expected)) == allBytes;
}

} // namespace vanta
