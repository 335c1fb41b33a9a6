#pragma once

#include "tintra/image.h"
#include "vanta/core/memory.h"
#include "vanta/graphics/image_ref.h"

#include <cstdint>
#include <span>

namespace vanta {

/// The picture of a lit widget: frames of equal width, side by side, that hold what goes into each PBR map.
class KnobImage {
public:
    /// The frames of a 16-bit picture. In each, alpha is the coverage and the colour is premultiplied by it.
    enum Frame {
        diffuse,
        depth, ///< In green.
        material,
        numFrames,
    };

    /// The square frames of an 8-bit picture.
    enum class LegacyFrame {
        coverage, ///< In red.
        diffuse,  ///< Loading copies the emissive amount into its alpha.
        depth,    ///< The mean of red, green and blue.
        material,
        emissive, ///< In red.
    };

    /// For `loadKnobImage`: `image` is `rgba8` or 16-bit RGBA, and already in the form described above.
    explicit KnobImage(tintra::Image image) : image_(std::move(image)) {}

    /// Whether this is an 8-bit picture.
    bool isLegacy() const { return image_.type() == tintra::PixelType::rgba8; }

    /// Of a 16-bit picture only.
    ImageRef<const RGBA16> frame(Frame frame) const;
    /// Resamples each frame of a 16-bit picture into its third of `strip`.
    void resampleInto(ImageRef<RGBA16> strip) const;

    /// Of an 8-bit picture only.
    ImageRef<const RGBA> legacyFrame(LegacyFrame frame) const;

private:
    tintra::Image image_;
};

/// Null when the bytes do not decode, or the picture is too narrow to hold its frames.
Owned<KnobImage> loadKnobImage(std::span<const std::uint8_t> encoded);

/// One third of a strip that is laid out like a 16-bit picture.
template <class Pixel>
ImageRef<Pixel> frameOfStrip(ImageRef<Pixel> strip, KnobImage::Frame frame) {
    const int width = strip.w / KnobImage::numFrames;
    return strip.cropped({frame * width, 0, (frame + 1) * width, strip.h});
}

// Each lays a pixel of the frame of its name over a pixel of that map.

/// `emissive` is the amount where the coverage is full.
constexpr RGBA diffuseOver(RGBA16 over, RGBA under, std::uint8_t emissive) {
    const auto channel = [&over](std::uint32_t premultiplied, std::uint32_t old) {
        return std::uint8_t(std::min((premultiplied * 255 + old * (65535u - over.a) + 32767) / 65535, 255u));
    };
    const std::uint32_t glow = (emissive * std::uint32_t(over.a) + 127) / 255;
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b),
            channel(glow, under.a)};
}

constexpr L16 depthOver(RGBA16 over, L16 under) {
    return {std::uint16_t(std::min(over.g + (under.l * (65535u - over.a) + 32767) / 65535, 65535u))};
}

/// The frame has no fourth material channel: the map's fades to 0 under it.
constexpr RGBA materialOver(RGBA16 over, RGBA under) {
    const auto toByte = [](unsigned wide) { return (wide + 128) / 257; };
    const auto channel = [&](unsigned premultiplied, unsigned old) {
        return std::uint8_t(std::min(toByte(premultiplied) + old * (255 - toByte(over.a)) / 255, 255u));
    };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b),
            channel(0, under.a)};
}

} // namespace vanta
