#pragma once

#include <array>
#include <cstdint>

namespace glyphterm {

/// A colour with straight alpha, in the byte order of the output image.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr int paletteSize = 16;
using Palette = std::array<Color, paletteSize>;

/// The built-in themes. Colour 0 of each is transparent.
extern const std::array<Palette, 16> PALETTE_DATA;

/// The entry that looks most like `color`, alpha aside; the lowest index wins a tie.
int nearestPaletteIndex(const Palette& palette, Color color);

} // namespace glyphterm
