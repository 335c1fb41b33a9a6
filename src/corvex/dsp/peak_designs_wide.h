#pragma once

#include <cstddef>

// `peak::design` in AVX registers. Call it only where `vanta::hasWideRegisters()`.
namespace corvex::peak {

struct Designs;
struct Terms;

namespace wide {
void design(const Designs& out, const Terms& terms, std::size_t values);
}

} // namespace corvex::peak
