#pragma once

#include <cstdint>

namespace vanta {

// Pixels are plain, tightly packed records; `RGBA{}` is all zeros. Alpha is straight unless the image's owner
// says otherwise.

template <class Component>
struct GreyPixel {
    Component l;
    friend constexpr bool operator==(const GreyPixel&, const GreyPixel&) = default;
};

template <class Component>
struct RGBPixel {
    Component r, g, b;
    friend constexpr bool operator==(const RGBPixel&, const RGBPixel&) = default;
};

template <class Component>
struct RGBAPixel {
    Component r, g, b, a;
    friend constexpr bool operator==(const RGBAPixel&, const RGBAPixel&) = default;
};

using RGBA = RGBAPixel<std::uint8_t>;    ///< Every colour drawing target.
using RGBA16 = RGBAPixel<std::uint16_t>; ///< Knob and slider strips.
using L8 = GreyPixel<std::uint8_t>;      ///< Coverage and opacity.
using L16 = GreyPixel<std::uint16_t>;    ///< Depth.
using RGBf = RGBPixel<float>;
using RGBAf = RGBAPixel<float>;
using Lf = GreyPixel<float>;

/// The weight, 0 to 255, with which `blendColor` applies a coverage of 0 to 1 to an `RGBA` pixel.
constexpr std::uint8_t blendWeight8(float coverage) {
    return std::uint8_t(int(coverage * 255.0f + 0.5f));
}

/// The weight, 0 to 65535, with which `blendColor` applies a coverage of 0 to 1 to an `L16` pixel.
constexpr std::uint16_t blendWeight16(float coverage) {
    return std::uint16_t(int(coverage * 65535.0f + 0.5f));
}

/// `over` at weight 255, `under` at weight 0, rounded down in between.
constexpr std::uint8_t blendByte(std::uint8_t over, std::uint8_t under, std::uint8_t weight) {
    return std::uint8_t((over * unsigned(weight) + under * (255u - weight)) / 255u);
}

/// Blends all four channels alike: the alpha of `over` is a value to blend, not an opacity.
constexpr RGBA blendColor(RGBA over, RGBA under, std::uint8_t weight) {
    return {blendByte(over.r, under.r, weight), blendByte(over.g, under.g, weight),
            blendByte(over.b, under.b, weight), blendByte(over.a, under.a, weight)};
}

/// `over` at weight 65535, `under` at weight 0, rounded down in between.
constexpr L16 blendColor(L16 over, L16 under, std::uint16_t weight) {
    return {std::uint16_t((over.l * std::uint32_t(weight) + under.l * (65535u - weight)) / 65535u)};
}

/// The height that an 8-bit colour stands for in a depth picture: the mean of its channels, white being
/// 65535.
constexpr L16 depthOfColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {std::uint16_t(((r + g + b) * 257 + 1) / 3)};
}

} // namespace vanta
