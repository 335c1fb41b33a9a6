#pragma once

namespace vanta {

/// Whether the processor has AVX2 and FMA and the system saves AVX registers, as `simd_wide.h` needs.
bool hasWideRegisters();

} // namespace vanta
