#pragma once

#include "tintra/image.h"
#include "vanta/graphics/owned_image.h"

#include <cstdint>
#include <span>

namespace vanta {

/// Takes over, without a copy, the pixels of a decoded image whose pixel type has the layout of `Pixel`.
template <class Pixel>
OwnedImage<Pixel> adoptImage(tintra::Image image) {
    const ImageRef<Pixel> view{image.width(), image.height(), image.pitch(),
                               reinterpret_cast<Pixel*>(image.data())};
    return {view, image.release().block};
}

// These loaders are for the pictures embedded in the module, in any format that `tintra::Image` decodes. Such
// pictures are trusted: one that does not decode ends the process.

tintra::Image loadEmbeddedImage(std::span<const std::uint8_t> encoded, tintra::LoadFlags flags);

/// 8-bit colour with straight alpha, opaque where the picture has none.
OwnedImage<RGBA> loadOwnedImage(std::span<const std::uint8_t> encoded);

OwnedImage<L8> loadOwnedImageGrey(std::span<const std::uint8_t> encoded);

/// The two pictures are of one size.
void replaceAlpha(ImageRef<RGBA> image, ImageRef<const L8> alpha);

/// 8-bit colour whose alpha is the grey level of a second picture of the same size.
OwnedImage<RGBA> loadImageSeparateAlpha(std::span<const std::uint8_t> encodedColor,
                                        std::span<const std::uint8_t> encodedAlpha);

/// 8-bit colour with the same alpha everywhere.
OwnedImage<RGBA> loadImageWithFilledAlpha(std::span<const std::uint8_t> encoded, std::uint8_t alpha);

/// A height map; an 8-bit colour picture gives the mean of its channels.
OwnedImage<L16> loadOwnedImageDepth(std::span<const std::uint8_t> encoded);

} // namespace vanta
