#pragma once

#include "vanta/core/fatal.h"

#include <cstdint>

namespace tintra {

/// Channels in letter order (l = luminance, p = premultiplied alpha), then the component: 8-bit, 16-bit or
/// float, in native byte order and without padding.
enum class PixelType : std::int32_t {
    unknown = -1,
    l8,
    l16,
    lf32,
    la8,
    la16,
    laf32,
    lap8,
    lap16,
    lapf32,
    rgb8,
    rgb16,
    rgbf32,
    rgba8,
    rgba16,
    rgbaf32,
    rgbap8,
    rgbap16,
    rgbapf32,
};

constexpr int numPixelTypes = 18;

enum class Alpha { none, straight, premultiplied };
enum class Component { u8, u16, f32 };

/// The three independent properties that make up a pixel type.
struct PixelTraits {
    bool isColor;
    Alpha alpha;
    Component component;

    constexpr int numChannels() const { return (isColor ? 3 : 1) + (alpha == Alpha::none ? 0 : 1); }
    constexpr int componentSize() const { return 1 << int(component); }
    constexpr PixelType type() const {
        return PixelType((isColor ? 9 : 0) + 3 * int(alpha) + int(component));
    }
};

/// Asking about `PixelType::unknown` is a programming error and ends the process.
constexpr PixelTraits pixelTraits(PixelType type) {
    const int index = int(type);
    if (index < 0 || index >= numPixelTypes)
        vanta::fatalError("not a pixel type");
    return {index >= 9, Alpha(index / 3 % 3), Component(index % 3)};
}

constexpr int pixelTypeNumChannels(PixelType type) {
    return pixelTraits(type).numChannels();
}

/// Bytes per pixel.
constexpr int pixelTypeSize(PixelType type) {
    return pixelTypeNumChannels(type) * pixelTraits(type).componentSize();
}

/// The type with 1 to 4 channels: grey, grey and alpha, colour, colour and alpha.
constexpr PixelType pixelTypeWithChannels(int channels, Component component, Alpha alpha = Alpha::straight) {
    return PixelTraits{channels >= 3, channels % 2 == 0 ? alpha : Alpha::none, component}.type();
}

} // namespace tintra
