/*
 * Decodes QOI files, and holds the header check and file reading that QOIX shares. `loadQOI` gets
 * the file from `readQoiFile`, `qoi_decode` checks the header and allocates the pixels, and
 * `ChunkReader` then yields one pixel per call. Chunks build on the previous pixel and on a table
 * of earlier ones, so pixels can only be taken in file order.
 */
#include "tintra/codecs/qoi.h"

#include "tintra/formats.h"

#include <algorithm>

namespace tintra {
namespace {

constexpr std::uint32_t maxPixels = 400'000'000;
constexpr std::size_t headerSize = 14;
constexpr std::size_t endMarkerSize = 8;

// The top two bits tell chunks apart, except that RGB and RGBA take the two highest values of the
// fourth kind, the run. `readChunk` must therefore test for them first.
enum ChunkTag : std::uint8_t {
    tagIndex = 0x00,
    tagDiff = 0x40,
    tagLuma = 0x80,
    tagMask = 0xC0,
    tagRGB = 0xFE,
    tagRGBA = 0xFF,
};

class ChunkReader {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    /// No chunk is longer than the end marker, so one that starts before the marker ends inside the file.
    explicit ChunkReader(Bytes file) : next_(&file[headerSize]), end_(&file[file.size() - endMarkerSize]) {}

    // When the chunks run out early, the last pixel repeats.
    const Pixel& nextPixel() {
        if (run_ > 0)
            --run_;
        else if (next_ < end_)
            readChunk();
        return pixel_;
    }

private:
    void readChunk() {
        const int tag = *next_++;
        const int low = tag & ~tagMask;
        if (tag >= tagRGB) {
            const int count = tag == tagRGBA ? 4 : 3;
            std::copy_n(next_, count, pixel_.begin());
            next_ += count;
        } else if ((tag & tagMask) == tagIndex) {
            pixel_ = index_[std::size_t(low)];
        } else if ((tag & tagMask) == tagDiff) {
            add((low >> 4) - 2, (low >> 2 & 3) - 2, (low & 3) - 2);
        } else if ((tag & tagMask) == tagLuma) {
            const int green = low - 32;
            const int others = *next_++;
            // Red and blue move relative to green: bytes A5 and 9A give green +5, red 5 - 8 + 9 =
            // +6 and blue 5 - 8 + 10 = +7.
            add(green - 8 + (others >> 4), green, green - 8 + (others & 15));
        } else {
            // The call that reads this chunk yields the first pixel of the run, so C3, with low 3,
            // gives four in all.
            run_ = low;
        }
        const auto [r, g, b, a] = pixel_;
        index_[std::size_t(r * 3 + g * 5 + b * 7 + a * 11) % index_.size()] = pixel_;
    }

    void add(int red, int green, int blue) {
        pixel_ = {std::uint8_t(pixel_[0] + red), std::uint8_t(pixel_[1] + green),
                  std::uint8_t(pixel_[2] + blue), pixel_[3]};
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::array<Pixel, 64> index_{};
    Pixel pixel_ = {0, 0, 0, 255};
    int run_ = 0;
};

} // namespace

std::optional<QoiSize> readQoiSize(Bytes file, Bytes signature) {
    if (file.size() < signature.size() + 8 || !std::ranges::equal(file.first(signature.size()), signature))
        return std::nullopt;
    const auto width = vanta::loadBE<std::uint32_t>(&file[4]);
    const auto height = vanta::loadBE<std::uint32_t>(&file[8]);
    // Dividing avoids an overflowing product. At width 20000 the quotient is 20000, so height
    // 19999 passes and 20000 does not.
    if (width == 0 || height == 0 || height >= maxPixels / width)
        return std::nullopt;
    return QoiSize{int(width), int(height)};
}

std::optional<EncodedFile> readQoiFile(Image& image, Stream stream, Bytes signature, LoadFlags flags) {
    if (!checkLoadFlags(image, flags))
        return std::nullopt;
    auto file = readWholeStream(image, stream);
    const auto size = file ? readQoiSize(file->bytes, signature) : std::nullopt;
    // A bad header passes here, for the decoder to refuse; only a size that could be read can be
    // too large.
    if (size && !size->fitsAnImage()) {
        image.fail(messages::tooLarge);
        return std::nullopt;
    }
    return file;
}

std::optional<DecodedImage> qoi_decode(Bytes file, int wantedChannels) {
    const auto size = readQoiSize(file, qoiSignature);
    // `ChunkReader` subtracts the end marker from the file size, so shorter files must be refused
    // before it is built.
    if (!size || file.size() < headerSize + endMarkerSize)
        return std::nullopt;
    const int fileChannels = file[12];
    const int colorSpace = file[13];
    const int channels = wantedChannels != 0 ? wantedChannels : fileChannels;
    if (fileChannels < 3 || fileChannels > 4 || channels < 3 || channels > 4 || colorSpace > 1)
        return std::nullopt;

    PixelBlock pixels = allocateBlock(size->numPixels() * std::size_t(channels));
    if (!pixels)
        return std::nullopt;
    ChunkReader reader(file);
    std::uint8_t* out = pixels.get();
    for (std::size_t i = 0; i < size->numPixels(); ++i) {
        const ChunkReader::Pixel& pixel = reader.nextPixel();
        out = channels == 4 ? std::copy_n(pixel.data(), 4, out) : std::copy_n(pixel.data(), 3, out);
    }
    return DecodedImage{std::move(pixels), pixelTypeWithChannels(channels, Component::u8), size->width,
                        size->height};
}

void loadQOI(Image& image, Stream stream, LoadFlags flags) {
    // The decoder writes three or four channels only, so grey is left to the flags given to
    // `finishLoad`.
    const int wantedChannels = (flags & LOAD_TO_RGB) ? channelsRequiredBy(flags) : 0;
    if (const auto file = readQoiFile(image, stream, qoiSignature, flags))
        finishLoad(image, qoi_decode(file->bytes, wantedChannels), flags);
}

} // namespace tintra
