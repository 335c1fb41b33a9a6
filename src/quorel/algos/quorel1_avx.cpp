#include "quorel/algos/quorel1_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Float8;

std::size_t earGains(const float* positions, std::size_t frames, float scale, float makeUp, float floor,
                     double* gains) {
    constexpr std::size_t lanes = 4;
    constexpr float quarterTurnAbove = std::numbers::pi_v<float> / 2;
    constexpr float quarterTurnBelow = float(std::numbers::pi / 2 - double(quarterTurnAbove));
    std::size_t i = 0;
    for (; i + lanes <= frames; i += lanes) {
        const Float4 position = Float4::load(positions + i);
        const Float4 left = (position + 1.0f) * scale, right = (position - 1.0f) * scale;
        // Four frames, each as its left then its right ear. The cosine is the sine of the angle left to a
        // quarter turn, which is exact in the quarter turn's leading float, then rounded once with its rest.
        const Float8 angle = Float8::fromHalves(interleavedLow(left, right), interleavedHigh(left, right));
        const Float8 level =
            vanta::series::singleSine((Float8(quarterTurnAbove) - abs(angle)) + Float8(quarterTurnBelow));
        (Double4::fromFloat(lowerHalf(level)) * double(makeUp) + double(floor)).store(gains + 2 * i);
        (Double4::fromFloat(upperHalf(level)) * double(makeUp) + double(floor)).store(gains + 2 * i + lanes);
    }
    return i;
}

} // namespace quorel::wide
