#pragma once

#include <cstdint>

namespace glyphterm {

/// Style bits of a cell, combined with `|`.
namespace style {
constexpr std::uint8_t plain = 0;
constexpr std::uint8_t shiny = 1;     ///< The cell emits glow.
constexpr std::uint8_t bold = 2;      ///< Strokes are one pixel wider.
constexpr std::uint8_t underline = 4; ///< The last pixel row is set.
constexpr std::uint8_t blink = 8;     ///< The foreground shows in the first half of each blink period only.
} // namespace style

/// The sixteen palette entries, under the names that the markup gives them. What they look like is up to the
/// theme.
namespace ink {
constexpr int black = 0, red = 1, green = 2, orange = 3, blue = 4, magenta = 5, cyan = 6, lgrey = 7;
constexpr int grey = 8, lred = 9, lgreen = 10, yellow = 11, lblue = 12, lmagenta = 13, lcyan = 14, white = 15;
} // namespace ink

/// The colour byte of a cell: the background index in the high nibble, the foreground index in the low one.
constexpr std::uint8_t packColors(int foreground, int background) {
    return std::uint8_t((background & 15) << 4 | (foreground & 15));
}

/// One character position. The default is the blank cell.
struct GT_Cell {
    char32_t glyph = U' ';
    std::uint8_t color = packColors(ink::grey, ink::black);
    std::uint8_t style = style::plain;

    constexpr int foreground() const { return color & 15; }
    constexpr int background() const { return color >> 4; }
    constexpr void swapColors() { color = packColors(background(), foreground()); }

    friend constexpr bool operator==(const GT_Cell&, const GT_Cell&) = default;
};

/// Where and how the next character is printed.
struct GT_State {
    std::uint8_t background = ink::black;
    std::uint8_t foreground = ink::grey;
    int column = 0;
    int row = 0;
    std::uint8_t style = style::plain;
};

} // namespace glyphterm
