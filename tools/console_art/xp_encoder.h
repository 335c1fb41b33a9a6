#pragma once

#include "glyphterm/picture.h"

namespace console_art {

/// One gzip member with no optional fields and no time stamp.
vanta::Vec<std::uint8_t> gzip(vanta::Bytes content);

/// A REXPaint file. Every glyph must be one of code page 437.
vanta::Vec<std::uint8_t> encodeXP(const glyphterm::GT_Image& image, const glyphterm::Palette& palette);

} // namespace console_art
