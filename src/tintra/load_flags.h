#pragma once

#include "tintra/pixel_type.h"

#include <cstdint>

namespace tintra {

/// What a pixel buffer guarantees about its scanlines; 0 guarantees nothing. The first four are bit fields.
using LayoutConstraints = std::uint16_t;

/// Code m: a scanline may be read in groups of 2^m pixels.
constexpr LayoutConstraints LAYOUT_MULTIPLICITY = 0x0003;
/// Code t: at least 2^t - 1 addressable pixels follow each scanline.
constexpr LayoutConstraints LAYOUT_TRAILING = 0x000C;
/// Code a: every scanline starts on a multiple of 2^a bytes.
constexpr LayoutConstraints LAYOUT_ALIGN = 0x0070;
/// 0 to 3 addressable pixels on every side of the image.
constexpr LayoutConstraints LAYOUT_BORDER = 0x0180;
/// Scanlines are stored bottom-up: the pitch is negative.
constexpr LayoutConstraints LAYOUT_FLIPPED = 0x0200;
/// Scanlines are stored top-down.
constexpr LayoutConstraints LAYOUT_STRAIGHT = 0x0400;
/// Each scanline, and each layer, starts right after the one before.
constexpr LayoutConstraints LAYOUT_GAPLESS = 0x0800;

/// Reads one of the four bit fields: `layoutCode(layout, LAYOUT_ALIGN)`.
constexpr int layoutCode(LayoutConstraints layout, LayoutConstraints field) {
    return (layout & field) / (field & -field);
}

/// Builds one of the four bit fields: `layoutWith(LAYOUT_ALIGN, 4)` asks for 16-byte alignment.
constexpr LayoutConstraints layoutWith(LayoutConstraints field, int code) {
    return LayoutConstraints(code * (field & -field) & field);
}

/// Layout constraints in the low 16 bits; above them, changes to the pixel type that the file holds.
using LoadFlags = std::uint32_t;

constexpr LoadFlags LOAD_TO_GREY = 0x10000;
constexpr LoadFlags LOAD_ADD_ALPHA = 0x20000;
constexpr LoadFlags LOAD_DROP_ALPHA = 0x40000;
constexpr LoadFlags LOAD_TO_RGB = 0x80000;
constexpr LoadFlags LOAD_TO_8BIT = 0x100000;
constexpr LoadFlags LOAD_TO_16BIT = 0x200000;
constexpr LoadFlags LOAD_TO_FLOAT = 0x400000;
constexpr LoadFlags LOAD_PREMULTIPLY = 0x1000000;
constexpr LoadFlags LOAD_UNPREMULTIPLY = 0x2000000;

/// Any picture as tightly packed `PixelType::rgba8`.
constexpr LoadFlags loadAsRGBA8 =
    LOAD_TO_RGB | LOAD_ADD_ALPHA | LOAD_TO_8BIT | LOAD_UNPREMULTIPLY | LAYOUT_STRAIGHT | LAYOUT_GAPLESS;
/// Any picture as tightly packed `PixelType::l8`.
constexpr LoadFlags loadAsL8 =
    LOAD_TO_GREY | LOAD_DROP_ALPHA | LOAD_TO_8BIT | LOAD_UNPREMULTIPLY | LAYOUT_STRAIGHT | LAYOUT_GAPLESS;

/// False when the flags contradict each other.
bool validLoadFlags(LoadFlags flags);

/// The type that a picture of `type` has once loaded with `flags`; unknown when the flags are not valid.
PixelType applyLoadFlags(PixelType type, LoadFlags flags);

} // namespace tintra
