#include "corvex/dsp/float_dither_step.h"
#include "corvex/dsp/float_dither_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::dither::wide {
namespace {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Int8;

/// Two frames, left and right of the first and then the second, as `FloatDither::next` rounds them, from
/// their chunk's numbers. A float of a sample's bare exponent field is 2^(field - 127), which lengthens
/// exactly to a double; the noise unit, noiseUnit x 2^(field - 64), is that times `unitAtOne`. Fields 0 and
/// 255 stand for 126.
[[gnu::always_inline]] inline Float4 ditherPair(const double* samples, const std::int32_t* numbers,
                                                Double4 unitAtOne) {
    const Float4 exponentBits = Float4::ofBits(0x7F800000);
    constexpr float justBelowOne = 0x1p-1f;
    const Double4 frames = Double4::load(samples);
    const Float4 field = toFloat(frames) & exponentBits;
    const Float4 power = select((field > 0.0f) & (field < exponentBits), field, justBelowOne);
    // The state less noiseCentre is the number plus one, exactly. The fused product and sum, number x
    // unitAtOne + unitAtOne, is (number + 1) x unitAtOne rounded once, as the plain product rounds it, and
    // scaling by a power of two rounds nothing.
    const Double4 centred = Double4::fromInts(numbers);
    return toFloat(frames + mulAdd(centred, unitAtOne, unitAtOne) * Double4::fromFloat(power));
}

} // namespace

void makeChunk(std::uint32_t* lanes, std::int32_t* chunk, std::size_t laneFrames) {
    const Int8 signBit = std::int32_t(-0x7FFFFFFF - 1);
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
            const Int8 firstPairs02 = interleavedPairsLow(first, second);
            const Int8 firstPairs13 = interleavedPairsHigh(first, second);
            const Int8 lastPairs02 = interleavedPairsLow(third, fourth);
            const Int8 lastPairs13 = interleavedPairsHigh(third, fourth);
            std::int32_t* const target = chunk + group * lanesInRegister * laneValues + 2 * frame;
            (lowHalves(firstPairs02, lastPairs02) ^ signBit).store(target);
            (lowHalves(firstPairs13, lastPairs13) ^ signBit).store(target + laneValues);
            (highHalves(firstPairs02, lastPairs02) ^ signBit).store(target + 2 * laneValues);
            (highHalves(firstPairs13, lastPairs13) ^ signBit).store(target + 3 * laneValues);
        }
    }
    for (std::size_t group = 0; group < registers; ++group)
        states[group].store(lanes + 2 * lanesInRegister * group);
}

void round(const double* samples, const std::int32_t* chunk, std::size_t frames, float* left, float* right,
           double unitAtOne) {
    constexpr std::size_t valuesOfTwoFrames = 4;
    const Double4 unit = unitAtOne;
    for (std::size_t i = 0; i < frames; i += 4) {
        const Float4 frames01 = ditherPair(samples, chunk, unit);
        const Float4 frames23 = ditherPair(samples + valuesOfTwoFrames, chunk + valuesOfTwoFrames, unit);
        evenLanes(frames01, frames23).store(left + i);
        oddLanes(frames01, frames23).store(right + i);
        samples += 2 * valuesOfTwoFrames;
        chunk += 2 * valuesOfTwoFrames;
    }
}

} // namespace corvex::dither::wide
