#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tintra::jpeg {

/// One block, in natural order: the vertical frequency times 8, plus the horizontal one.
using Coefficients = std::array<std::int16_t, 64>;

/// The natural place of each coefficient in the order of the file.
constexpr auto zigZag = [] {
    std::array<std::uint8_t, 64> order{};
    std::size_t count = 0;
    for (int diagonal = 0; diagonal < 15; ++diagonal)
        for (int i = 0; i <= diagonal; ++i) {
            const int row = diagonal % 2 == 1 ? i : diagonal - i;
            if (row < 8 && diagonal - row < 8)
                order[count++] = std::uint8_t(row * 8 + diagonal - row);
        }
    return order;
}();

/// Turns dequantised coefficients into 8 x 8 samples.
void inverseDCT(const Coefficients& block, std::uint8_t* samples, std::size_t stride);

/// The same into 16 x 16 samples, by splitting the block into the spectra of its four quarters.
void inverseDCTDoubled(const Coefficients& block, std::uint8_t* samples, std::size_t stride);

} // namespace tintra::jpeg
