#include "quorel/algos/quorel1_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float4;

std::size_t earGains(const float* positions, std::size_t frames, float scale, float makeUp, float floor,
                     double* gains) {
    constexpr std::size_t lanes = 4;
    // Two frames to a register, each as its left then its right ear.
    const auto pairs = [&](Float4 angles) {
        const Double4 angle = std::numbers::pi / 2 - abs(Double4::fromFloat(angles));
        const Double4 level = Double4::fromFloat(toFloat(vanta::series::fusedSine(angle)));
        return level * double(makeUp) + double(floor);
    };
    std::size_t i = 0;
    for (; i + lanes <= frames; i += lanes) {
        const Float4 position = Float4::load(positions + i);
        const Float4 left = (position + 1.0f) * scale, right = (position - 1.0f) * scale;
        pairs(interleavedLow(left, right)).store(gains + 2 * i);
        pairs(interleavedHigh(left, right)).store(gains + 2 * i + lanes);
    }
    return i;
}

} // namespace quorel::wide
