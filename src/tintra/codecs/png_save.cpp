// The stock PNG writer has no 16-bit samples and takes its settings from globals, which two threads would
// fight over; so rows are filtered here, and only deflate and the checksum come from a library.
#include "tintra/formats.h"

#include <algorithm>
#include <cstring>
#include <miniz.h>

namespace tintra {
namespace {

// The values are the filter bytes of the PNG format, so the order must stay.
enum class Filter : std::uint8_t { none, sub, up, average, paeth };

constexpr int defaultCompressionLevel = 5;
constexpr std::size_t chunkOverhead = 12; // length, type and checksum
constexpr std::size_t headerSize = 13;

// Gives the neighbour closest to left + up - upLeft. `std::min` returns the first of equals, so
// the order of the list settles ties as PNG requires: left, then up, then upLeft. For 25, 10 and
// 20 the estimate is 15; up and upLeft are both 5 away, and 10 wins.
int paethPredictor(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    return std::min({left, up, upLeft},
                    [estimate](int a, int b) { return std::abs(estimate - a) < std::abs(estimate - b); });
}

/// Turns scanlines into a filter byte and the residue of the filter that leaves the least.
class RowFilter {
public:
    // `rows_` is sized from `pixelSize_`, which must therefore be declared before it. The zeros
    // also serve as the row above the first scanline.
    RowFilter(std::size_t rowSize, PixelType type)
        : rowSize_(rowSize), pixelSize_(std::size_t(pixelTypeSize(type))),
          is16Bit_(pixelTraits(type).component == Component::u16),
          rows_(allocateZeroedBlock(2 * (pixelSize_ + rowSize))) {}

    bool isReady() const { return rows_ != nullptr; }

    // Scanlines must come from top to bottom, as the row kept from the previous call is the one
    // above. `out` takes 1 + rowSize bytes.
    void encode(const std::uint8_t* scanline, bool mayFilter, std::uint8_t* out) {
        // The older row is overwritten and the other becomes the row above. In the copy, i ^ 1
        // reads bytes 1, 0, 3, 2 for 16-bit samples.
        current_ ^= 1;
        // Samples are big-endian in the file.
        for (std::size_t i = 0; i < rowSize_; ++i)
            row(current_)[i] = scanline[is16Bit_ ? i ^ 1 : i];

        Filter best = Filter::none;
        if (mayFilter) {
            std::array<std::size_t, 5> costs{};
            for (std::size_t filter = 0; filter < costs.size(); ++filter)
                costs[filter] = apply(Filter(filter), out + 1);
            // The first of equal costs wins, so a row of zeros keeps filter none. Each trial
            // overwrote `out`, hence the winner is applied once more below.
            best = Filter(std::ranges::min_element(costs) - costs.begin());
        }
        out[0] = std::uint8_t(best);
        apply(best, out + 1);
    }

private:
    /// Each row is preceded by one pixel of zeros, the left neighbour of its first pixel.
    std::uint8_t* row(std::size_t index) const {
        return &rows_[index * (pixelSize_ + rowSize_) + pixelSize_];
    }

    /// Returns the summed magnitude of the residue.
    std::size_t apply(Filter filter, std::uint8_t* out) const {
        const std::uint8_t* const here = row(current_);
        const std::uint8_t* const up = row(current_ ^ 1);
        const std::uint8_t* const left = here - pixelSize_;
        const std::uint8_t* const upLeft = up - pixelSize_;
        const auto subtract = [&](auto predict) {
            std::size_t cost = 0;
            for (std::size_t i = 0; i < rowSize_; ++i) {
                // Differences wrap modulo 256, as the sums of a PNG reader do: 5 - 250 is stored
                // as 11. The cost takes the byte as signed, so 255 counts as 1.
                out[i] = std::uint8_t(here[i] - predict(i));
                cost += std::size_t(std::abs(std::int8_t(out[i])));
            }
            return cost;
        };
        switch (filter) {
        case Filter::sub: return subtract([=](std::size_t i) { return left[i]; });
        case Filter::up: return subtract([=](std::size_t i) { return up[i]; });
        // The sum is an int, so its ninth bit survives until the halving.
        case Filter::average: return subtract([=](std::size_t i) { return (left[i] + up[i]) / 2; });
        case Filter::paeth:
            return subtract([=](std::size_t i) { return paethPredictor(left[i], up[i], upLeft[i]); });
        default: return subtract([](std::size_t) { return 0; });
        }
    }

    std::size_t rowSize_;
    std::size_t pixelSize_;
    bool is16Bit_;
    Block<std::uint8_t> rows_;
    std::size_t current_ = 0;
};

// Writes the low 32 bits and returns the place after them.
std::uint8_t* putBigEndian(std::uint8_t* out, std::size_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        *out++ = std::uint8_t(value >> shift);
    return out;
}

std::uint8_t* chunkBody(std::uint8_t* chunk) {
    return chunk + 8;
}

/// Frames a body that already stands in its place; returns the end of the chunk.
std::uint8_t* sealChunk(std::uint8_t* chunk, const char* type, std::size_t bodySize) {
    // The checksum covers type and body but not the length, so the body must be complete before
    // this call.
    std::uint8_t* const checked = putBigEndian(chunk, bodySize);
    std::copy_n(type, 4, checked);
    return putBigEndian(chunkBody(chunk) + bodySize, mz_crc32(MZ_CRC32_INIT, checked, 4 + bodySize));
}

std::uint8_t* putHeaderChunk(std::uint8_t* chunk, const Image& image) {
    constexpr std::uint8_t colorTypeByChannels[] = {0, 4, 2, 6};
    const PixelTraits traits = pixelTraits(image.type());
    const std::array<std::uint8_t, 5> format = {std::uint8_t(8 * traits.componentSize()),
                                                colorTypeByChannels[traits.numChannels() - 1], 0, 0, 0};
    std::uint8_t* out = putBigEndian(chunkBody(chunk), std::size_t(image.width()));
    std::ranges::copy(format, putBigEndian(out, std::size_t(image.height())));
    return sealChunk(chunk, "IHDR", headerSize);
}

bool canSave(const Image& image) {
    if (!image.isValid() || !image.data() || image.width() == 0 || image.height() == 0 || image.layers() == 0)
        return false;
    const PixelTraits traits = pixelTraits(image.type());
    // PNG has neither float samples nor premultiplied alpha.
    return traits.component != Component::f32 && traits.alpha != Alpha::premultiplied;
}

int compressionLevel(SaveFlags flags) {
    // The flag field holds the level plus one, so that 0 can mean the default: 1 gives level 0, 6
    // gives level 5.
    const int code = int(flags & SAVE_COMPRESSION_LEVEL);
    return code == 0 ? defaultCompressionLevel : std::min(code - 1, int(MZ_UBER_COMPRESSION));
}

} // namespace

bool savePNG(const Image& image, Stream stream, int page, SaveFlags flags) {
    if (page != 0 || !canSave(image))
        return false;
    const std::size_t rowSize = std::size_t(image.width()) * std::size_t(pixelTypeSize(image.type()));
    const std::size_t filteredSize = (1 + rowSize) * std::size_t(image.height());
    // A chunk holds less than 2 GiB, and deflate may grow its input a little.
    if (filteredSize > INT32_MAX / 2)
        return false;

    // At first the capacity, with an eighth and 128 bytes to spare; `mz_compress2` replaces it
    // with the size it produced.
    mz_ulong deflatedSize = mz_ulong(filteredSize + filteredSize / 8 + 128);
    RowFilter filter(rowSize, image.type());
    const Block<std::uint8_t> filtered = allocateBlock(filteredSize);
    const Block<std::uint8_t> file =
        allocateBlock(pngSignature.size() + 3 * chunkOverhead + headerSize + deflatedSize);
    if (!filter.isReady() || !filtered || !file)
        return false;
    for (int y = 0; y < image.height(); ++y)
        filter.encode(image.scanline(y), !(flags & SAVE_NO_FILTER),
                      &filtered[std::size_t(y) * (1 + rowSize)]);

    std::uint8_t* out = putHeaderChunk(std::ranges::copy(pngSignature, file.get()).out, image);
    // Deflates straight into the place of the IDAT body; length, type and checksum are put around
    // it afterwards, once the size is known.
    if (mz_compress2(chunkBody(out), &deflatedSize, filtered.get(), mz_ulong(filteredSize),
                     compressionLevel(flags)) != MZ_OK)
        return false;
    out = sealChunk(out, "IDAT", deflatedSize);
    out = sealChunk(out, "IEND", 0);
    // Nothing reaches the stream before the whole file is built, so an earlier failure leaves it
    // untouched.
    return stream.writeAll({file.get(), out});
}

} // namespace tintra
