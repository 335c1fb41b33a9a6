#pragma once

#include <cstdint>
#include <variant>

namespace colors {

// Alpha is straight in every space.

template <class Channel>
struct RGBAChannels {
    Channel r, g, b, a;
    friend constexpr bool operator==(const RGBAChannels&, const RGBAChannels&) = default;
};

using RGBA8 = RGBAChannels<std::uint8_t>;
using RGBA16 = RGBAChannels<std::uint16_t>;
using RGBAf = RGBAChannels<float>; ///< Each channel from 0 to 1.

struct HSLAf {
    float hue; ///< Degrees, of any size and sign.
    float saturation, lightness, alpha;
    friend constexpr bool operator==(const HSLAf&, const HSLAf&) = default;
};

/// In the order of the alternatives of `Color`.
enum class Colorspace { rgba8, rgba16, rgbaf32, hslaf32 };

/// A colour in one of the spaces; transparent black by default.
using Color = std::variant<RGBA8, RGBA16, RGBAf, HSLAf>;

constexpr Colorspace colorspaceOf(const Color& color) {
    return Colorspace(color.index());
}

/// The colour as float RGBA, the space through which every conversion passes.
RGBAf convertToIntermediate(const Color& color);

RGBA8 toRGBA8(const Color& color);

/// The same colour in `target`. Nothing converts into HSLA: asking for that ends the process.
Color toColorSpace(const Color& color, Colorspace target);

} // namespace colors
