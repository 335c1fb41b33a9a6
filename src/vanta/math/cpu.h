#pragma once

namespace vanta {

/// Whether the processor and the system both handle AVX registers, which `simd_wide.h` needs.
bool hasWideRegisters();

} // namespace vanta
