/*
 * Converts colours between spaces by way of float RGBA, which `convertToIntermediate` produces
 * from whichever alternative the variant holds. Values outside 0 to 1 survive in that form and are
 * clamped only by `quantize`.
 */
#include "colors/color.h"

#include "vanta/core/fatal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace colors {
namespace {

template <class Channel>
constexpr float fullScale = std::numeric_limits<Channel>::max();

template <class Channel>
RGBAf toFloat(RGBAChannels<Channel> c) {
    constexpr float full = fullScale<Channel>;
    return {float(c.r) / full, float(c.g) / full, float(c.b) / full, float(c.a) / full};
}

RGBAf toFloat(RGBAf c) {
    return c;
}

/// After CSS Color Module Level 4, with the hue rounded to a whole degree.
RGBAf toFloat(HSLAf c) {
    // Adding 360 first lets small negative hues round properly: -30.2 becomes 330. A hue that is
    // not finite counts as 0.
    float hue = std::isfinite(c.hue) ? std::fmod(std::trunc(c.hue + 360 + 0.5f), 360.0f) : 0;
    if (hue < 0)
        hue += 360;
    const float amplitude = c.saturation * std::min(c.lightness, 1 - c.lightness);
    const auto channel = [&](float offset) {
        // For hue 120, k is 4, 0 and 8 for red, green and blue, so only green gets lightness plus
        // amplitude.
        const float k = std::fmod(offset + hue / 30, 12.0f);
        return c.lightness - amplitude * std::max(-1.0f, std::min({k - 3, 9 - k, 1.0f}));
    };
    return {channel(0), channel(8), channel(4), c.alpha};
}

template <class Channel>
RGBAChannels<Channel> quantize(RGBAf c) {
    const auto channel = [](float f) {
        // NaN fails the comparison and becomes 0; 0.5 becomes 128 in 8 bits.
        return Channel(f > 0 ? std::min(f, 1.0f) * fullScale<Channel> + 0.5f : 0);
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

} // namespace

RGBAf convertToIntermediate(const Color& color) {
    return std::visit([](auto channels) { return toFloat(channels); }, color);
}

RGBA8 toRGBA8(const Color& color) {
    return quantize<std::uint8_t>(convertToIntermediate(color));
}

Color toColorSpace(const Color& color, Colorspace target) {
    // Returning early avoids rounding, and is the one way that a request for HSLA succeeds.
    if (target == colorspaceOf(color))
        return color;
    switch (target) {
    case Colorspace::rgba8: return toRGBA8(color);
    case Colorspace::rgba16: return quantize<std::uint16_t>(convertToIntermediate(color));
    case Colorspace::rgbaf32: return convertToIntermediate(color);
    case Colorspace::hslaf32: break;
    }
    vanta::fatalError("no conversion into this colour space");
}

} // namespace colors
