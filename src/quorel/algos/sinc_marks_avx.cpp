#include "quorel/algos/sinc_marks_wide.h"
#include "vanta/math/simd_wide.h"

namespace quorel::wide {

using vanta::wide::Double2;
using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Float8;
using vanta::wide::Int8;

namespace {

// As the narrow registers' search does it in sinc_delay.cpp: this file shares no inline code with others.
[[gnu::always_inline]] inline void addBits(Neighbours& neighbours, std::size_t frame, int wholes,
                                           int fractions, int zeros) {
    neighbours.sameWhole |= std::uint32_t(wholes) << frame;
    neighbours.sameFraction |= std::uint32_t(fractions) << frame;
    neighbours.zeroFraction |= std::uint32_t(zeros) << frame;
}

/// Frames from `frame` on, with their wholes in the lanes of one register and their fractions in those of
/// another.
struct FloatPoints {
    Int8 wholes;
    Float8 fractions;
};

[[gnu::always_inline]] inline FloatPoints floatPoints(const float* numbers, std::size_t frame) {
    // Points 0, 1, 4, 5 and 2, 3, 6, 7, two to each half, so that the halves' even lanes are the wholes in
    // order and their odd lanes the fractions.
    const float* const first = numbers + 2 * frame;
    const Float8 a = Float8::fromHalves(Float4::load(first), Float4::load(first + 8));
    const Float8 b = Float8::fromHalves(Float4::load(first + 4), Float4::load(first + 12));
    return {Int8::bitsOf(evenLanes(a, b)), oddLanes(a, b)};
}

[[gnu::always_inline]] inline void compareFloats(const float* numbers, std::size_t frame, float* fractions,
                                                 Neighbours& neighbours) {
    const FloatPoints these = floatPoints(numbers, frame), next = floatPoints(numbers, frame + 1);
    these.fractions.store(fractions + frame);
    addBits(neighbours, frame, laneBits(floatOfBits(lanesEqual(these.wholes, next.wholes))),
            laneBits(lanesEqual(these.fractions, next.fractions)),
            laneBits(lanesEqual(these.fractions, Float8(0.0f))));
}

/// Points `frame` and `frame` + 2, one to each half.
[[gnu::always_inline]] inline Double4 doublePoints(const double* numbers, std::size_t frame) {
    return Double4::fromHalves(Double2::load(numbers + 2 * frame), Double2::load(numbers + 2 * frame + 4));
}

[[gnu::always_inline]] inline void compareDoubles(const double* numbers, std::size_t frame, double* fractions,
                                                  Neighbours& neighbours) {
    const Double4 even = doublePoints(numbers, frame), odd = doublePoints(numbers, frame + 1);
    const Double4 nextEven = doublePoints(numbers, frame + 2);
    const Double4 these = interleavedHigh(even, odd), next = interleavedHigh(odd, nextEven);
    // The wholes are in the first lane of each half; interleaved, the frames' comparisons are in order in the
    // first two.
    const Int8 evenWholes = lanesEqual(Int8::bitsOf(even), Int8::bitsOf(odd));
    const Int8 oddWholes = lanesEqual(Int8::bitsOf(odd), Int8::bitsOf(nextEven));
    const int wholes = laneBits(floatOfBits(interleavedLow(evenWholes, oddWholes)));
    these.store(fractions + frame);
    addBits(neighbours, frame, (wholes & 0b11) | (wholes >> 2 & 0b1100), laneBits(lanesEqual(these, next)),
            laneBits(lanesEqual(these, Double4(0.0))));
}

} // namespace

std::size_t compareNeighbours(const void* points, std::size_t frames, float* fractions,
                              Neighbours& neighbours) {
    const float* const numbers = static_cast<const float*>(points);
    return compareInGroups<8>(
        frames, [&](std::size_t frame) { compareFloats(numbers, frame, fractions, neighbours); });
}

std::size_t compareNeighbours(const void* points, std::size_t frames, double* fractions,
                              Neighbours& neighbours) {
    const double* const numbers = static_cast<const double*>(points);
    return compareInGroups<4>(
        frames, [&](std::size_t frame) { compareDoubles(numbers, frame, fractions, neighbours); });
}

} // namespace quorel::wide
