#pragma once

#include <cstdint>

// The dither's random sequence and the size of its noise, which the AVX kernels share. They step their own
// registers with `stepped` and use nothing here for single words, so that no copy of a word's function
// compiled for AVX can be the one that other callers get.
namespace corvex::dither {

constexpr std::uint32_t shiftedRight(std::uint32_t x, int bits) {
    return x >> bits;
}

/// The next state of the sequence, and the random number that comes with it; one word or a register of lanes.
template <class Word>
constexpr Word stepped(Word x) {
    x = x ^ (x << 13);
    x = x ^ shiftedRight(x, 17);
    return x ^ (x << 5);
}

/// The noise is (state - noiseCentre) x noiseUnit x 2^(exponent field - 64), just under one last place.
inline constexpr double noiseCentre = 2147483647;
inline constexpr double noiseUnit = 5.5e-36;

} // namespace corvex::dither
