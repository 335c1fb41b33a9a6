/*
 * Decodes a knob's picture, brings it into one of two in-memory forms, and hands out views of its
 * frames. The component type of the decoded image picks the form: bytes go through
 * prepareLegacy(), everything else through preparePremultiplied(). Both rewrite the pixels in
 * place before the KnobImage takes the image over, so the accessors need no further conversion.
 * The views own nothing and are valid only as long as the image.
 */
#include "vanta/pbrwidgets/knob_image.h"

#include "vanta/graphics/image_resizer.h"

namespace vanta {
namespace {

using tintra::PixelType;
using LegacyFrame = KnobImage::LegacyFrame;

constexpr int numLegacyFrames = int(LegacyFrame::emissive) + 1;

// Nothing checks that Pixel matches the image's type, so convert the image first.
template <class Pixel>
ImageRef<Pixel> viewOf(const tintra::Image& image) {
    return {image.width(), image.height(), image.pitch(), reinterpret_cast<Pixel*>(image.data())};
}

ImageRef<RGBA> squareOf(const tintra::Image& image, LegacyFrame frame) {
    // The height sets the side: at height 64, material is frame 3 and spans columns 192 to 255.
    // Columns beyond the fifth square are ignored.
    const int side = image.height();
    return viewOf<RGBA>(image).cropped({int(frame) * side, 0, (int(frame) + 1) * side, side});
}

bool prepareLegacy(tintra::Image& image) {
    // At height 64, a width of 320 passes and 319 fails, as 319 / 5 is 63.
    if (image.width() / numLegacyFrames < image.height() || !image.convertTo(PixelType::rgba8))
        return false;
    const auto diffuse = squareOf(image, LegacyFrame::diffuse);
    const auto material = squareOf(image, LegacyFrame::material);
    const auto emissive = squareOf(image, LegacyFrame::emissive);
    for (int y = 0; y < diffuse.h; ++y) {
        for (int x = 0; x < diffuse.w; ++x) {
            // From here on, the emissive amount is resized and blended along with the colour.
            diffuse.at(x, y).a = emissive.at(x, y).r;
            material.at(x, y).a = 255;
        }
    }
    return true;
}

bool preparePremultiplied(tintra::Image& image) {
    // A picture that is stored premultiplied is spared the way to straight alpha and back.
    const bool isPremultiplied = image.type() == PixelType::rgbap16;
    // Three columns are the least that gives each frame a pixel.
    if (image.width() < KnobImage::numFrames || (!isPremultiplied && !image.convertTo(PixelType::rgba16)))
        return false;
    const auto pixels = viewOf<RGBA16>(image);
    for (int y = 0; y < pixels.h; ++y) {
        for (RGBA16& pixel : pixels.scanline(y)) {
            // The largest product, 65535 * 65535 + 32768, still fits 32 bits. The minimum holds
            // colours to their coverage, which a picture stored premultiplied might exceed.
            const auto weighted = [isPremultiplied, alpha = std::uint32_t(pixel.a)](std::uint32_t channel) {
                return std::uint16_t(
                    std::min(isPremultiplied ? channel : (channel * alpha + 32768) / 65535, alpha));
            };
            pixel = {weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a};
        }
    }
    return true;
}

} // namespace

Owned<KnobImage> loadKnobImage(std::span<const std::uint8_t> encoded) {
    tintra::Image image;
    // An image without height would pass the width checks of both prepare functions, so it is
    // turned away here.
    if (!image.loadFromMemory(encoded, tintra::LOAD_TO_RGB | tintra::LOAD_ADD_ALPHA) || image.height() == 0)
        return nullptr;
    const bool isLegacy = tintra::pixelTraits(image.type()).component == tintra::Component::u8;
    if (!(isLegacy ? prepareLegacy(image) : preparePremultiplied(image)))
        return nullptr;
    return mallocNew<KnobImage>(std::move(image));
}

ImageRef<const RGBA16> KnobImage::frame(Frame frame) const {
    return frameOfStrip(viewOf<const RGBA16>(image_), frame);
}

void KnobImage::resampleInto(ImageRef<RGBA16> strip) const {
    // Frames are resized one by one, so that neighbours do not bleed into each other at their
    // shared edges.
    for (const Frame which : {diffuse, depth, material}) {
        ImageResizer::resize(frame(which), frameOfStrip(strip, which),
                             which == depth ? ResizeFilter::mks2021 : ResizeFilter::mks2013HalfSharp);
    }
}

ImageRef<const RGBA> KnobImage::legacyFrame(LegacyFrame frame) const {
    return squareOf(image_, frame);
}

} // namespace vanta
