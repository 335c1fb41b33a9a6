#include "corvex/dsp/float_dither_step.h"
#include "corvex/dsp/float_dither_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::dither::wide {
namespace {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Int8;

/// Two frames, left and right of the first and then the second, as `FloatDither::next` rounds them, from
/// their states less noiseCentre. A float of a sample's bare exponent field is 2^(field - 127), which
/// lengthens exactly to a double; the noise unit, noiseUnit x 2^(field - 64), is that times `unitAtOne`.
/// Fields 0 and 255 stand for 126.
[[gnu::always_inline]] inline Float4 ditherPair(const double* samples, Double4 centred, Double4 unitAtOne) {
    const Float4 exponentBits = Float4::ofBits(0x7F800000);
    constexpr float justBelowOne = 0x1p-1f;
    const Double4 frames = Double4::load(samples);
    const Float4 field = toFloat(frames) & exponentBits;
    const Float4 power = select((field > 0.0f) & (field < exponentBits), field, justBelowOne);
    // Scaling by a power of two rounds nothing, so the noise is rounded once, as the plain product rounds it,
    // and the fused product and sum rounds only the sum, as the plain sum does. It runs where the
    // conversions do not.
    return toFloat(mulAdd(centred * unitAtOne, Double4::fromFloat(power), frames));
}

} // namespace

void makeChunk(std::uint32_t* lanes, std::uint32_t* chunk, std::size_t laneFrames) {
    constexpr std::size_t lanesInRegister = 4;
    const std::size_t laneValues = 2 * laneFrames;
    // Four registers of four lanes each, whose chains interleave.
    constexpr std::size_t registers = 4;
    Int8 states[registers] = {Int8::load(lanes), Int8::load(lanes + 2 * lanesInRegister),
                              Int8::load(lanes + 4 * lanesInRegister),
                              Int8::load(lanes + 6 * lanesInRegister)};
    for (std::size_t frame = 0; frame < laneFrames; frame += 4) {
        for (std::size_t group = 0; group < registers; ++group) {
            // Four steps of four lanes, turned round so that each lane's four frames lie side by side.
            Int8& state = states[group];
            const Int8 first = state = stepped(state);
            const Int8 second = state = stepped(state);
            const Int8 third = state = stepped(state);
            const Int8 fourth = state = stepped(state);
            // The first and third frames in the lower half, the second and fourth in the upper.
            const Int8 firstThird02 = interleavedPairsLow(first, third);
            const Int8 firstThird13 = interleavedPairsHigh(first, third);
            const Int8 secondFourth02 = interleavedPairsLow(second, fourth);
            const Int8 secondFourth13 = interleavedPairsHigh(second, fourth);
            std::uint32_t* const target = chunk + group * lanesInRegister * laneValues + 2 * frame;
            lowHalves(firstThird02, secondFourth02).store(target);
            lowHalves(firstThird13, secondFourth13).store(target + laneValues);
            highHalves(firstThird02, secondFourth02).store(target + 2 * laneValues);
            highHalves(firstThird13, secondFourth13).store(target + 3 * laneValues);
        }
    }
    for (std::size_t group = 0; group < registers; ++group)
        states[group].store(lanes + 2 * lanesInRegister * group);
}

void round(const double* samples, const std::uint32_t* chunk, std::size_t frames, float* left, float* right,
           double unitAtOne) {
    constexpr std::size_t valuesOfTwoFrames = 4;
    // A state as the low word, under this high word, is the double 2^52 + state.
    const Int8 highWords = std::int32_t(0x43300000);
    // The states less noiseCentre, exactly, as a fused product by one and sum, which runs where the
    // conversions do not.
    const Double4 one = 1.0, negatedOffset = -(0x1p52 + noiseCentre);
    const Double4 unit = unitAtOne;
    for (std::size_t i = 0; i < frames; i += 4) {
        const Int8 states = Int8::load(chunk);
        const Double4 centred01 = mulAdd(doubleOfBits(interleavedLow(states, highWords)), one, negatedOffset);
        const Double4 centred23 =
            mulAdd(doubleOfBits(interleavedHigh(states, highWords)), one, negatedOffset);
        const Float4 frames01 = ditherPair(samples, centred01, unit);
        const Float4 frames23 = ditherPair(samples + valuesOfTwoFrames, centred23, unit);
        evenLanes(frames01, frames23).store(left + i);
        oddLanes(frames01, frames23).store(right + i);
        samples += 2 * valuesOfTwoFrames;
        chunk += 2 * valuesOfTwoFrames;
    }
}

} // namespace corvex::dither::wide
