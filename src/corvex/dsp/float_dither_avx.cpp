#include "corvex/dsp/float_dither_step.h"
#include "corvex/dsp/float_dither_wide.h"
#include "vanta/math/simd_wide.h"

namespace corvex::dither::wide {
namespace {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Int8;

/// 2^(field - 127) for the exponent field of the float that each lane rounds to, which lengthens exactly from
/// the float of the field's bits alone. Fields 0 and 255 stand for 126.
[[gnu::always_inline]] inline Double4 powerOfConverted(Double4 frames) {
    const Float4 exponentBits = Float4::ofBits(0x7F800000);
    constexpr float justBelowOne = 0x1p-1f;
    const Float4 field = toFloat(frames) & exponentBits;
    return Double4::fromFloat(select((field > 0.0f) & (field < exponentBits), field, justBelowOne));
}

/// The same from the doubles' bits, without the conversions, where tiny results flush to zero and rounding is
/// to nearest. Half a float's last place, added to a double's bits, carries into the exponent just where the
/// float rounds up into the next binade, so the exponent is then the float's. A float flushes to zero just
/// where that exponent lies below the least normal one, as the processor finds tininess after rounding.
[[gnu::always_inline]] inline Double4 powerOfBits(Double4 frames) {
    constexpr int doubleMantissaBits = 52;
    constexpr int floatMantissaBits = 23;
    constexpr std::int64_t halfFloatPlace = std::int64_t(1) << (doubleMantissaBits - floatMantissaBits - 1);
    constexpr std::int64_t exponentBits = std::int64_t(0x7FF) << doubleMantissaBits;
    // 2^-126 and 2^127, the powers of the least and the greatest normal float.
    constexpr auto lowest = std::uint64_t(1023 - 126) << doubleMantissaBits;
    constexpr auto highest = std::uint64_t(1023 + 127) << doubleMantissaBits;
    // After this offset, one signed comparison finds what lies outside, below or above, as a double's bits
    // ordered as unsigned numbers order its magnitude.
    constexpr std::uint64_t signBit = std::uint64_t(1) << 63;
    constexpr auto offset = std::int64_t(signBit - lowest);
    constexpr auto lastInside = std::int64_t(signBit + (highest - lowest));
    constexpr double justBelowOne = 0x1p-1;

    const Int8 power =
        pairSums(Int8::bitsOf(frames), Int8::ofPairs(halfFloatPlace)) & Int8::ofPairs(exponentBits);
    const Int8 outside = pairsGreater(pairSums(power, Int8::ofPairs(offset)), Int8::ofPairs(lastInside));
    return select(doubleOfBits(outside), justBelowOne, doubleOfBits(power));
}

/// Two frames, left and right of the first and then the second, as `FloatDither::next` rounds them, from
/// their states less noiseCentre. The noise unit, noiseUnit x 2^(field - 64), is `unitAtOne` times the power
/// of the sample's exponent field.
template <bool flushesToZero>
[[gnu::always_inline]] inline Float4 ditherPair(const double* samples, Double4 centred, Double4 unitAtOne) {
    const Double4 frames = Double4::load(samples);
    const Double4 power = flushesToZero ? powerOfBits(frames) : powerOfConverted(frames);
    // Scaling by a power of two rounds nothing, so the noise is rounded once, as the plain product rounds it,
    // and the fused product and sum rounds only the sum, as the plain sum does. It runs where the
    // conversions do not.
    return toFloat(mulAdd(centred * unitAtOne, power, frames));
}

template <bool flushesToZero>
void roundIn(const double* samples, const std::uint32_t* chunk, std::size_t frames, float* left, float* right,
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
        const Float4 frames01 = ditherPair<flushesToZero>(samples, centred01, unit);
        const Float4 frames23 = ditherPair<flushesToZero>(samples + valuesOfTwoFrames, centred23, unit);
        evenLanes(frames01, frames23).store(left + i);
        oddLanes(frames01, frames23).store(right + i);
        samples += 2 * valuesOfTwoFrames;
        chunk += 2 * valuesOfTwoFrames;
    }
}

/// `state` taken on by the tables of `makeChunk`'s `jump`, as `Jump::from` of the plain path does.
[[gnu::always_inline]] inline std::uint32_t jumpedOn(std::uint32_t state, const std::uint32_t* jump) {
    constexpr std::size_t values = 256;
    return jump[state & 0xFF] ^ jump[values + (state >> 8 & 0xFF)] ^ jump[2 * values + (state >> 16 & 0xFF)] ^
           jump[3 * values + (state >> 24)];
}

} // namespace

void makeChunk(std::uint32_t* lanes, std::uint32_t* chunk, const std::uint32_t* jump) {
    constexpr std::size_t lanesInRegister = 4;
    constexpr std::size_t laneFrames = chunkLaneFrames, laneValues = 2 * laneFrames;
    // Four registers of four lanes each, whose chains interleave.
    constexpr std::size_t registers = chunkLanes / lanesInRegister;
    Int8 states[registers] = {Int8::load(lanes), Int8::load(lanes + 2 * lanesInRegister),
                              Int8::load(lanes + 4 * lanesInRegister),
                              Int8::load(lanes + 6 * lanesInRegister)};
    // The jumps are table lookups, which the integer units take while the vector ones step the lanes: a
    // share of them at each turn.
    constexpr std::size_t laneStates = 2 * chunkLanes, turns = laneFrames / 4 * registers;
    constexpr std::size_t jumpsATurn = laneStates / turns;
    static_assert(jumpsATurn * turns == laneStates);
    std::uint32_t* jumped = lanes;
    for (std::size_t frame = 0; frame < laneFrames; frame += 4) {
        for (std::size_t group = 0; group < registers; ++group) {
            for (std::size_t i = 0; i < jumpsATurn; ++i, ++jumped)
                *jumped = jumpedOn(*jumped, jump);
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
}

void round(const double* samples, const std::uint32_t* chunk, std::size_t frames, float* left, float* right,
           double unitAtOne, bool flushesToZero) {
    if (flushesToZero)
        roundIn<true>(samples, chunk, frames, left, right, unitAtOne);
    else
        roundIn<false>(samples, chunk, frames, left, right, unitAtOne);
}

} // namespace corvex::dither::wide
