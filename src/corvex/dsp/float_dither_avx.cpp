#include "corvex/dsp/float_dither_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::dither::wide {
namespace {

using vanta::wide::Double4;
using vanta::wide::Float4;

/// Two frames, left and right of the first and then the second, as `FloatDither::next` rounds them. A float
/// of a sample's bare exponent field is 2^(field - 127), which lengthens exactly to a double; times
/// `unitAtOne` it is the noise unit, noiseUnit x 2^(field - 64). Fields 0 and 255 stand for 126.
[[gnu::always_inline]] inline Float4 ditherPair(const double* samples, const double* noise,
                                                Double4 unitAtOne) {
    const Float4 exponentBits = Float4::ofBits(0x7F800000);
    constexpr float justBelowOne = 0x1p-1f;
    const Double4 frames = Double4::load(samples);
    const Float4 field = toFloat(frames) & exponentBits;
    const Float4 power = select((field > 0.0f) & (field < exponentBits), field, justBelowOne);
    return toFloat(frames + Double4::load(noise) * (Double4::fromFloat(power) * unitAtOne));
}

} // namespace

void round(const double* samples, const double* noise, std::size_t frames, float* left, float* right,
           double unitAtOne) {
    constexpr std::size_t doublesOfTwoFrames = 4;
    const Double4 unit = unitAtOne;
    for (std::size_t i = 0; i < frames; i += 4) {
        const Float4 frames01 = ditherPair(samples, noise, unit);
        const Float4 frames23 = ditherPair(samples + doublesOfTwoFrames, noise + doublesOfTwoFrames, unit);
        evenLanes(frames01, frames23).store(left + i);
        oddLanes(frames01, frames23).store(right + i);
        samples += 2 * doublesOfTwoFrames;
        noise += 2 * doublesOfTwoFrames;
    }
}

} // namespace corvex::dither::wide
