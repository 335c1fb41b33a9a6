/*
 * Turns a finished sheet into the bytes of an image file. Each encoder picks one quantity from
 * every texel, scales it to the range 0 to 1 and passes it as a callback to `quantize`, which
 * clamps and rounds it into 8 or 16 bit samples. The resulting image goes to the SQZ or the QOIX
 * encoder. The sheet is only read, so one sheet can be encoded in several ways, in any order.
 */
#include "tools/baker/pictures.h"

#include <algorithm>
#include <array>
#include <limits>

namespace baker {
namespace {

using tintra::PixelType;
using vanta::vec3f;

/// The compositor sees a slope of 45 degrees where depth grows by 4655 from one pixel to the next.
constexpr float fullHeight = 65535.0f / 4655;

using Channels = std::array<float, 4>;

Channels channels(vec3f value, float alpha = 1) {
    return {value.x, value.y, value.z, alpha};
}

/// `pixel(x, y)` gives the channels, from 0 to 1, of which the first `count` are stored.
template <class Sample, class Pixel>
tintra::Image quantize(PixelType type, int count, vanta::vec2i size, const Pixel& pixel) {
    tintra::Image image;
    // On failure the caller gets the image as `create` left it, and no scanline is touched.
    if (!image.create(type, size.x, size.y))
        return image;
    for (int y = 0; y < size.y; ++y) {
        // `Sample` must be as wide as a channel of `type`, because the row is written through this
        // pointer. It is fetched anew for each row, so rows need not follow each other without a
        // gap.
        auto* sample = reinterpret_cast<Sample*>(image.scanline(y));
        for (int x = 0; x < size.x; ++x) {
            const Channels values = pixel(x, y);
            for (const float value : std::span(values).first(std::size_t(count)))
                *sample++ =
                    Sample(std::lround(std::clamp(value, 0.0f, 1.0f) * std::numeric_limits<Sample>::max()));
        }
    }
    return image;
}

// Coverage is dropped here: the values are premultiplied, so a half covered texel comes out as if
// it lay on black.
tintra::Image rgbOf(const Sheet& sheet, vec3f (*value)(const Texel&)) {
    return quantize<std::uint8_t>(PixelType::rgb8, 3, sheet.pixels(),
                                  [&](int x, int y) { return channels(value(sheet.at(x, y))); });
}

vec3f colorOf(const Texel& texel) {
    return texel.color.premultiplied / 255;
}

/// Whole streams in a reversible colour space: a cut one would ring around the lettering, and would leave
/// traces of metal, which is dear to light, all over the face.
ByteVector encodeExactSQZ(const tintra::Image& image) {
    return encoders::encodeSQZ(image, {.colorMode = encoders::SqzColorMode::ycocg});
}

} // namespace

ByteVector encodeBaseColor(const Sheet& sheet) {
    return encodeExactSQZ(rgbOf(sheet, colorOf));
}

ByteVector encodeEmissive(const Sheet& sheet) {
    return encoders::encodeQOIX(rgbOf(sheet, [](const Texel& texel) { return vec3f{1, 1, 1} * texel.glow; }));
}

ByteVector encodeMaterial(const Sheet& sheet) {
    return encodeExactSQZ(rgbOf(sheet, [](const Texel& texel) { return texel.finish.premultiplied; }));
}

// `fullHeight` is about 14.08 design units, so a height of 7 is stored as about 0.497 of the 16
// bit range. Heights below 0 or above `fullHeight` are clamped by `quantize`.
ByteVector encodeDepth(const Sheet& sheet) {
    return encoders::encodeQOIX(quantize<std::uint16_t>(PixelType::l16, 1, sheet.pixels(), [&](int x, int y) {
        return Channels{sheet.at(x, y).height.premultiplied / fullHeight};
    }));
}

ByteVector encodeStrip(const Sheet& sheet) {
    const auto [width, height] = sheet.pixels();
    const auto pixel = [&, width = width](int x, int y) {
        // The picture is three sheets wide: the remainder finds the column in the sheet, and the
        // quotient `x / width` below selects the frame, 0 to 2.
        const Texel& texel = sheet.at(x % width, y);
        const std::array frames = {
            channels(colorOf(texel), texel.color.alpha),
            channels(vec3f{1, 1, 1} * (texel.height.premultiplied / fullHeight), texel.height.alpha),
            channels(texel.finish.premultiplied, texel.finish.alpha),
        };
        Channels values = frames[std::size_t(x / width)];
        // Toning can push a premultiplied value above its coverage, which a premultiplied pixel
        // must not have: 0.6 at an alpha of 0.5 becomes 0.5. Alpha is the last value, and stays as
        // it is.
        for (float& value : values)
            value = std::min(value, values.back());
        return values;
    };
    return encoders::encodeQOIX(quantize<std::uint16_t>(PixelType::rgbap16, 4, {3 * width, height}, pixel));
}

ByteVector encodeOverlay(const Sheet& sheet) {
    return encoders::encodeQOIX(
        quantize<std::uint8_t>(PixelType::rgba8, 4, sheet.pixels(), [&](int x, int y) {
            const Texel& texel = sheet.at(x, y);
            // Dividing by alpha undoes the premultiplication: a level of 100 at half coverage is
            // held as 50, and comes out as 100 again. The lower limit keeps an empty texel from
            // dividing 0 by 0.
            return channels(colorOf(texel) / std::max(texel.color.alpha, 1e-6f), texel.color.alpha);
        }));
}

ByteVector encodeOpaque(const Sheet& sheet) {
    return encoders::encodeQOIX(rgbOf(sheet, colorOf));
}

} // namespace baker
