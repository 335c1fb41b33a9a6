/*
 * Turns dequantised coefficients into samples with integer arithmetic. A block passes through a
 * one-dimensional transform twice, rows first and then columns, with a little extra precision
 * carried in between. The doubled form first recombines the coefficients into four blocks of low
 * frequencies, one for each quarter of the larger square, and sends each through the plain
 * transform. No state survives a call.
 */
#include "tintra/codecs/jpeg_dct.h"

#include <algorithm>

namespace tintra::jpeg {
namespace {

/// 64 bits, because the coefficients of a corrupt file overflow 32.
using Line = std::array<std::int64_t, 8>;

constexpr int constantBits = 13;
constexpr int carriedBits = 2; ///< Extra precision between the two passes.

// Adding 0.5 before truncation rounds only positive values correctly, so negative factors are
// written as -fixed(...).
consteval std::int64_t fixed(double value) {
    return std::int64_t(value * (1 << constantBits) + 0.5);
}

// Halves round upwards: with 1 bit, 5 gives 3 and -5 gives -2. `bits` must be at least 1, or the
// shift for the half would be negative.
constexpr std::int64_t roundedShift(std::int64_t value, int bits) {
    return (value + (std::int64_t(1) << (bits - 1))) >> bits;
}

/// The 8-point inverse DCT of Loeffler, Ligtenberg and Moschytz, scaled up by sqrt(8) and down by `bits`.
Line inverseLine(const Line& z, int bits) {
    // With only the first coefficient set, the full calculation would give this same value eight
    // times.
    if ((z[1] | z[2] | z[3] | z[4] | z[5] | z[6] | z[7]) == 0) {
        Line flat{};
        flat.fill(roundedShift(z[0] << constantBits, bits));
        return flat;
    }
    const std::int64_t rotation = (z[2] + z[6]) * fixed(0.541196100);
    const std::int64_t outer = rotation + z[2] * fixed(0.765366865);
    const std::int64_t inner = rotation - z[6] * fixed(1.847759065);
    const std::int64_t sum = (z[0] + z[4]) << constantBits;
    const std::int64_t difference = (z[0] - z[4]) << constantBits;
    const std::array even = {sum + outer, difference + inner, difference - inner, sum - outer};

    const std::int64_t all = (z[1] + z[3] + z[5] + z[7]) * fixed(1.175875602);
    const std::int64_t z17 = (z[1] + z[7]) * -fixed(0.899976223);
    const std::int64_t z35 = (z[3] + z[5]) * -fixed(2.562915447);
    const std::int64_t z37 = all - (z[3] + z[7]) * fixed(1.961570560);
    const std::int64_t z15 = all - (z[1] + z[5]) * fixed(0.390180644);
    const std::array odd = {z[1] * fixed(1.501321110) + z17 + z15, z[3] * fixed(3.072711026) + z35 + z37,
                            z[5] * fixed(2.053119869) + z35 + z15, z[7] * fixed(0.298631336) + z17 + z37};
    Line line{};
    // The even part is symmetric about the middle of the line and the odd part changes sign there,
    // so one sum and one difference give two mirrored outputs.
    for (std::size_t i = 0; i < 4; ++i) {
        line[i] = roundedShift(even[i] + odd[i], bits);
        line[7 - i] = roundedShift(even[i] - odd[i], bits);
    }
    return line;
}

Line rowOf(const Coefficients& block, std::size_t row) {
    Line line{};
    std::copy_n(&block[row * 8], 8, line.begin());
    return line;
}

Line columnOf(const std::array<Line, 8>& rows, std::size_t column) {
    Line line{};
    for (std::size_t row = 0; row < 8; ++row)
        line[row] = rows[row][column];
    return line;
}

/// The 4-point spectra of the two halves of a line: what they share, then what they have with opposite signs.
Line splitLine(const Line& z) {
    const auto mix = [&z](int w1, int w3, int w5, int w7) {
        return roundedShift(w1 * z[1] + w3 * z[3] + w5 * z[5] + w7 * z[7], 10);
    };
    // The weights are scaled by 1024, which the shift by 10 removes. Entries 0 to 3 are the shared
    // part and 4 to 7 the part that changes sign.
    return {z[0], mix(426, 810, -360, 284), z[4], mix(23, -99, 502, 887), mix(928, -325, 218, -184),
            z[2], mix(-75, 526, 787, -383), z[6]};
}

} // namespace

void inverseDCT(const Coefficients& block, std::uint8_t* samples, std::size_t stride) {
    std::array<Line, 8> rows{};
    for (std::size_t row = 0; row < 8; ++row)
        rows[row] = inverseLine(rowOf(block, row), constantBits - carriedBits);
    for (std::size_t x = 0; x < 8; ++x) {
        // Besides both scalings, the last 3 bits remove the factor 8 that two passes of sqrt(8)
        // leave. A lone coefficient of 80 becomes 320 after the rows and 10 here, so each sample
        // is 138.
        const Line column = inverseLine(columnOf(rows, x), constantBits + carriedBits + 3);
        for (std::size_t y = 0; y < 8; ++y)
            samples[y * stride + x] = std::uint8_t(std::clamp<std::int64_t>(column[y] + 128, 0, 255));
    }
}

void inverseDCTDoubled(const Coefficients& block, std::uint8_t* samples, std::size_t stride) {
    std::array<Line, 8> rows{};
    for (std::size_t row = 0; row < 8; ++row)
        rows[row] = splitLine(rowOf(block, row));
    std::array<Line, 8> columns{};
    for (std::size_t column = 0; column < 8; ++column)
        columns[column] = splitLine(columnOf(rows, column));

    for (std::size_t bottom = 0; bottom < 2; ++bottom)
        for (std::size_t right = 0; right < 2; ++right) {
            // Adds or subtracts the vertical parts for the top or bottom half; the horizontal
            // parts are combined the same way below.
            const auto half = [&](std::size_t u, std::size_t v) {
                return bottom ? columns[u][v] - columns[u][v + 4] : columns[u][v] + columns[u][v + 4];
            };
            // Frequencies from 4 up stay zero, which is what makes the plain transform interpolate
            // four samples to eight.
            Coefficients quarter{};
            for (std::size_t v = 0; v < 4; ++v)
                for (std::size_t u = 0; u < 4; ++u)
                    quarter[v * 8 + u] =
                        std::int16_t(right ? half(u, v) - half(u + 4, v) : half(u, v) + half(u + 4, v));
            inverseDCT(quarter, samples + 8 * (bottom * stride + right), stride);
        }
}

} // namespace tintra::jpeg
