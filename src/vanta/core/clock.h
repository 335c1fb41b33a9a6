#pragma once

#include <cstdint>

namespace vanta {

/// Microseconds since some fixed moment. Never goes back.
std::int64_t monotonicMicroseconds();

inline double monotonicSeconds() {
    return double(monotonicMicroseconds()) * 1e-6;
}

} // namespace vanta
