#pragma once

#include <array>
#include <cstdint>

namespace glyphterm {

/// The width and the height of a glyph, in font pixels.
constexpr int glyphSize = 8;

/// One byte per pixel row, from the top; bit 7 is the pixel at the left.
using Glyph = std::array<std::uint8_t, glyphSize>;

/// The question mark that stands for a character which the font does not cover.
constexpr Glyph NOT_DEF = {0x78, 0xCC, 0x0C, 0x18, 0x30, 0x00, 0x30, 0x00};

/// The bitmap of a character. Control characters and spaces are blank.
Glyph getGlyphData(char32_t codePoint);

} // namespace glyphterm
