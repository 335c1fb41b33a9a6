#include "tintra/codecs/jpeg.h"

#include "tintra/codecs/loader.h"
#include "tintra/formats.h"
#include "tintra/scanline.h"

namespace tintra {
namespace {

void storeRow(Bytes row, int width, bool isColor, PixelType type, std::uint8_t* out) {
    if (isColor && type == PixelType::l8) {
        for (std::size_t i = 0; i < row.size(); i += 4)
            *out++ = std::uint8_t((19595 * row[i] + 38470 * row[i + 1] + 7471 * row[i + 2] + 32768) >> 16);
    } else if (isColor) {
        convertFromIntermediate(PixelType::rgba8, row.data(), type, out, width);
    } else if (type == PixelType::rgba8) {
        convertToIntermediateScanline(PixelType::l8, row.data(), type, out, width);
    } else {
        for (const std::uint8_t grey : row)
            out = std::fill_n(out, pixelTypeSize(type), grey);
    }
}

} // namespace

int stream_read_jpeg(std::uint8_t* buffer, int size, bool& eof, void* stream) {
    const std::size_t count = static_cast<Stream*>(stream)->read({buffer, std::size_t(size)});
    eof = static_cast<Stream*>(stream)->eof();
    return int(count);
}

std::optional<DecodedImage> decompress_jpeg_image_from_stream(JpegReadCallback read, void* userData,
                                                              int requestedComponents) {
    if (!read || std::ranges::count(std::array{-1, 1, 3, 4}, requestedComponents) == 0)
        return std::nullopt;
    jpeg_decoder decoder(read, userData);
    const JpegInfo& info = decoder.info();
    if (decoder.status() != JpegStatus::ok)
        return std::nullopt;

    const int channels = requestedComponents > 0 ? requestedComponents : info.numComponents;
    const PixelType type = pixelTypeWithChannels(channels, Component::u8);
    const std::size_t pitch = std::size_t(info.width) * std::size_t(channels);
    PixelBlock pixels = allocateBlock(pitch * std::size_t(info.height));
    if (!pixels)
        return std::nullopt;
    for (std::size_t y = 0; y < std::size_t(info.height); ++y) {
        Bytes row;
        if (decoder.decode(row) != jpeg_decoder::Result::row)
            return std::nullopt;
        storeRow(row, info.width, info.numComponents == 3, type, &pixels[y * pitch]);
    }
    return DecodedImage{std::move(pixels), type, info.width, info.height, info.density};
}

void loadJPEG(Image& image, Stream stream, LoadFlags flags) {
    if (!checkLoadFlags(image, flags))
        return;
    // The decoder has no grey with alpha; the conversion afterwards makes that.
    const int channels = channelsRequiredBy(flags);
    const int requested = channels == 0 || channels == 2 ? -1 : channels;
    finishLoad(image, decompress_jpeg_image_from_stream(stream_read_jpeg, &stream, requested), flags);
}

} // namespace tintra
