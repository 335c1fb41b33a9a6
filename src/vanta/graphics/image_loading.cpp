/*
 * Decodes embedded pictures into owned images of a fixed pixel type. The loaders share
 * loadEmbeddedImage, which does not return on failure, so their callers have no error to check.
 * Colour and grey pictures get their format from the load flags and are adopted as they are; alpha
 * is then overwritten in place where asked for. Depth is either computed from 8-bit colour or
 * converted to 16 bits before adoption.
 */
#include "vanta/graphics/image_loading.h"

#include "vanta/core/fatal.h"

namespace vanta {
namespace {

// Steps three bytes per pixel within a row and finds each row anew, so padding between rows does
// no harm.
OwnedImage<L16> depthFromColor(const tintra::Image& rgb8) {
    OwnedImage<L16> depth(rgb8.width(), rgb8.height());
    for (int y = 0; y < depth.height(); ++y) {
        const std::uint8_t* color = rgb8.scanline(y);
        for (L16& pixel : depth.view().scanline(y)) {
            pixel = depthOfColor(color[0], color[1], color[2]);
            color += 3;
        }
    }
    return depth;
}

} // namespace

tintra::Image loadEmbeddedImage(std::span<const std::uint8_t> encoded, tintra::LoadFlags flags) {
    tintra::Image image;
    if (!image.loadFromMemory(encoded, flags))
        fatalError(image.errorMessage());
    return image;
}

OwnedImage<RGBA> loadOwnedImage(std::span<const std::uint8_t> encoded) {
    return adoptImage<RGBA>(loadEmbeddedImage(encoded, tintra::loadAsRGBA8));
}

OwnedImage<L8> loadOwnedImageGrey(std::span<const std::uint8_t> encoded) {
    return adoptImage<L8>(loadEmbeddedImage(encoded, tintra::loadAsL8));
}

void replaceAlpha(ImageRef<RGBA> image, ImageRef<const L8> alpha) {
    // The loop below is bounded by the picture alone and would read past a smaller alpha.
    require(image.bounds() == alpha.bounds(), "a picture and its alpha differ in size");
    for (int y = 0; y < image.h; ++y) {
        const L8* level = alpha.row(y);
        for (RGBA& pixel : image.scanline(y))
            pixel.a = (level++)->l;
    }
}

OwnedImage<RGBA> loadImageSeparateAlpha(std::span<const std::uint8_t> encodedColor,
                                        std::span<const std::uint8_t> encodedAlpha) {
    OwnedImage<RGBA> image = loadOwnedImage(encodedColor);
    // The temporary grey image lives until the end of this statement, so the view on it outlasts
    // the call.
    replaceAlpha(image, loadOwnedImageGrey(encodedAlpha));
    return image;
}

OwnedImage<RGBA> loadImageWithFilledAlpha(std::span<const std::uint8_t> encoded, std::uint8_t alpha) {
    OwnedImage<RGBA> image = loadOwnedImage(encoded);
    for (int y = 0; y < image.height(); ++y)
        for (RGBA& pixel : image.view().scanline(y))
            pixel.a = alpha;
    return image;
}

OwnedImage<L16> loadOwnedImageDepth(std::span<const std::uint8_t> encoded) {
    tintra::Image image = loadEmbeddedImage(encoded, tintra::LOAD_DROP_ALPHA);
    if (image.type() == tintra::PixelType::rgb8)
        return depthFromColor(image);
    // Adoption only reinterprets the bytes, so they must already be 16-bit levels by then.
    if (!image.convertTo(tintra::PixelType::l16, tintra::LAYOUT_STRAIGHT | tintra::LAYOUT_GAPLESS))
        fatalError(image.errorMessage());
    return adoptImage<L16>(std::move(image));
}

} // namespace vanta
