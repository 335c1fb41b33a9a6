/*
 * Decodes a picture from a bit stream, either into a caller's buffer or into an Image. Both ways
 * parse the header and pass the same BitReader on, since the subbands start at the bit where the
 * header ends. Bit planes collect in one decoder for each subband; the results are scattered into
 * a zeroed array, which the inverse wavelet and colour steps turn into pixels within the same
 * block. Data that ends early stops the reading without an error, but a failed allocation gives up
 * the picture.
 */
#include "tintra/codecs/sqz.h"

#include "tintra/codecs/loader.h"
#include "tintra/codecs/sqz_bitplanes.h"
#include "tintra/codecs/sqz_color.h"
#include "tintra/codecs/sqz_wavelet.h"
#include "tintra/formats.h"

#include <algorithm>
#include <bit>

namespace tintra {
namespace {

using SubbandDecoders = std::array<SqzSubbandDecoder, SqzSchedule::maxSubbands>;

SqzStatus SQZ_decode_header(BitReader& reader, SQZ_image_descriptor_t& image) {
    const bool hasSignature = reader.read(8) == sqzSignature;
    // Sides are stored less one, so 0xFFFF gives 65536, which the range check below refuses.
    image.width = reader.read(16) + 1;
    image.height = reader.read(16) + 1;
    image.colorMode = SqzColorMode(reader.read(2));
    image.levels = reader.read(3) + 1;
    image.scan = SqzScan(reader.read(2));
    image.subsampling = reader.read(1) != 0;
    // One test after all the reads covers a header cut short. The fields take 48 bits, so six
    // bytes with nothing after them are refused too.
    if (!hasSignature || reader.bitsLeft() <= 0)
        return SqzStatus::invalidParameter;
    const auto [shorter, longer] = std::minmax(image.width, image.height);
    const bool isInRange = shorter >= sqzMinSide && longer <= sqzMaxSide &&
                           image.levels <= sqzLevelLimit(image.width, image.height);
    return isInRange ? SqzStatus::ok : SqzStatus::corrupted;
}

/// Reads until the data or the picture ends. False when memory is exhausted.
bool SQZ_schedule_task(const SqzSchedule& schedule, BitReader& reader, SubbandDecoders& decoders) {
    bool hasMemory = true;
    schedule.run([&](std::size_t i, bool isFirstVisit) {
        // Subbands that the data never reaches allocate nothing.
        if (isFirstVisit)
            hasMemory = decoders[i].SQZ_decode_init_subband(reader, schedule.subbands()[i].size());
        if (hasMemory)
            decoders[i].SQZ_decode_bitplane(reader);
        return hasMemory && reader.bitsLeft() > 0;
    });
    return hasMemory;
}

/// Fills `coefficients`, which start as zeros. False when memory is exhausted.
bool decodeCoefficients(const SQZ_image_descriptor_t& image, BitReader& reader, std::int16_t* coefficients) {
    const SqzSchedule schedule(image);
    SubbandDecoders decoders;
    const auto scan = allocateBlock<SqzPosition>(std::size_t(sqzHalved(image.width, 1)) *
                                                 std::size_t(sqzHalved(image.height, 1)));
    if (!scan || !SQZ_schedule_task(schedule, reader, decoders))
        return false;

    SqzSubband scanned;
    for (std::size_t i = 0; i < schedule.subbands().size(); ++i) {
        const SqzSubband& subband = schedule.subbands()[i];
        // Moved into the loop so that each subband's memory is freed once it has been scattered.
        SqzSubbandDecoder decoder = std::move(decoders[i]);
        if (decoder.isAllZero())
            continue;
        if (subband.width != scanned.width || subband.height != scanned.height) {
            SQZ_scan(image.scan, subband.width, subband.height, scan.get());
            scanned = subband;
        }
        // Must precede the scatter, which drops the sign bit 0. With plane 3 next to be read, this
        // sets bits 2 and 1, near the middle of the range still open.
        decoder.SQZ_decode_round_coefficients();
        decoder.scatter(subband, scan.get(), coefficients);
    }
    return true;
}

/// Adjacent rows of pixels at the start of a block twice their size; null when memory is exhausted. The block
/// held the coefficients first, from its second row on, so that the pixels never catch up with them.
PixelBlock decodePixels(const SQZ_image_descriptor_t& image, BitReader& reader) {
    // Zeroed because the scatter writes only the significant coefficients.
    PixelBlock block = allocateZeroedBlock((image.rowSize() + image.size()) * sizeof(std::int16_t));
    const Block<std::int16_t> scratch = allocateBlock<std::int16_t>(std::size_t(image.width) + 3);
    if (!block || !scratch)
        return nullptr;
    std::int16_t* const coefficients = reinterpret_cast<std::int16_t*>(block.get()) + image.rowSize();
    if (!decodeCoefficients(image, reader, coefficients))
        return nullptr;
    SQZ_idwt(image, coefficients, scratch.get());
    SQZ_color_process(image, coefficients, block.get());
    return block;
}

} // namespace

// A shorter side of 8 has bit width 4 and allows one level; 100 allows 7 - 3 = 4.
int sqzLevelLimit(int width, int height) {
    return std::min(sqzMaxLevels, int(std::bit_width(unsigned(std::min(width, height)))) - 3);
}

SqzStatus SQZ_decode(Bytes stream, std::uint8_t* output, std::size_t stride, std::size_t& size,
                     SQZ_image_descriptor_t* descriptor) {
    // A null output with size 0 is a query: it ends in bufferTooSmall, with the size and
    // descriptor filled in.
    if (!output && size != 0)
        return SqzStatus::invalidParameter;
    BitReader reader(stream);
    SQZ_image_descriptor_t image;
    if (const SqzStatus status = SQZ_decode_header(reader, image); status != SqzStatus::ok)
        return status;
    if (descriptor)
        *descriptor = image;

    if (size < image.size()) {
        size = image.size();
        return SqzStatus::bufferTooSmall;
    }
    // Dividing avoids an overflow in stride times height. The last row needs no padding: 100 x 50
    // grey pixels in 5490 bytes allow a stride of up to 5390 / 49 = 110.
    if (stride < image.rowSize() || stride > (size - image.rowSize()) / std::size_t(image.height - 1))
        return SqzStatus::invalidParameter;

    const PixelBlock pixels = decodePixels(image, reader);
    if (!pixels)
        return SqzStatus::outOfMemory;
    for (std::size_t y = 0; y < std::size_t(image.height); ++y)
        std::copy_n(&pixels[y * image.rowSize()], image.rowSize(), output + y * stride);
    return SqzStatus::ok;
}

void loadSQZ(Image& image, Stream stream, LoadFlags flags) {
    static_assert(sqzMaxSide <= maxImageSide && std::int64_t(3) * sqzMaxSide * sqzMaxSide <= maxImageBytes,
                  "every SQZ picture fits an image");
    const auto file = readWholeStream(image, stream);
    if (!file)
        return;
    BitReader reader(file->bytes);
    SQZ_image_descriptor_t header;
    PixelBlock pixels =
        SQZ_decode_header(reader, header) == SqzStatus::ok ? decodePixels(header, reader) : nullptr;
    // After a refused header this type means nothing, and it is used only when there are pixels.
    const PixelType type = pixelTypeWithChannels(header.numPlanes(), Component::u8);
    if (pixels)
        image.adopt({std::move(pixels), type, header.width, header.height}, flags);
    else
        image.fail(messages::ioFailure);
}

} // namespace tintra
