/*
 * Turns a JPEG stream into an `Image`, leaving the decoding proper to `jpeg_decoder`. `loadJPEG`
 * translates the load flags into a number of channels and calls
 * `decompress_jpeg_image_from_stream`, which pulls rows from the decoder one at a time and has
 * `storeRow` write them in the wanted pixel type. Bytes reach the decoder through the callback
 * `stream_read_jpeg`. A failure travels back as a `JpegStatus`, which `describe` turns into the
 * image's message.
 */
#include "tintra/codecs/jpeg.h"

#include "tintra/codecs/loader.h"
#include "tintra/formats.h"
#include "tintra/scanline.h"

namespace tintra {
namespace {

using messages::decodingFailedBecause;

struct Refusal {
    JpegStatus status;
    messages::DetailedText message;
};

// Has a row for each status except `ok`. The order is free, since `describe` searches by status.
constexpr Refusal refusals[] = {
    {JpegStatus::tooManyHuffmanCodes, decodingFailedBecause("a Huffman table has 256 codes or more")},
    {JpegStatus::badHuffmanSlot, decodingFailedBecause("a Huffman table has an id above 3")},
    {JpegStatus::huffmanSegmentTooShort, decodingFailedBecause("damaged Huffman table segment")},
    {JpegStatus::quantSegmentTooShort, decodingFailedBecause("a quantisation table segment is too short")},
    {JpegStatus::badQuantTableId, decodingFailedBecause("a quantisation table has an id above 3")},
    {JpegStatus::badPrecision, decodingFailedBecause("only 8-bit samples are supported")},
    {JpegStatus::badHeight, decodingFailedBecause("the height is 0 or above 16384")},
    {JpegStatus::badWidth, decodingFailedBecause("the width is 0 or above 16384")},
    {JpegStatus::tooManyComponents, decodingFailedBecause("the frame has more than 4 components")},
    {JpegStatus::badFrameLength, decodingFailedBecause("damaged frame header")},
    {JpegStatus::badSegmentLength, decodingFailedBecause("damaged segment")},
    {JpegStatus::badRestartLength, decodingFailedBecause("damaged restart interval segment")},
    {JpegStatus::badScanHeader, decodingFailedBecause("damaged scan header")},
    {JpegStatus::unknownScanComponent,
     decodingFailedBecause("a scan names a component that the frame lacks")},
    {JpegStatus::arithmeticCoding, decodingFailedBecause("arithmetic coding is not supported")},
    {JpegStatus::unexpectedMarker, decodingFailedBecause("a marker out of place, or a scan missing")},
    {JpegStatus::notJPEG, decodingFailedBecause("no start of image")},
    {JpegStatus::unsupportedFrameType,
     decodingFailedBecause("no frame, or one that is not baseline, extended or progressive Huffman")},
    {JpegStatus::badQuantLength, decodingFailedBecause("damaged quantisation table segment")},
    {JpegStatus::undefinedQuantTable, decodingFailedBecause("a scan needs a quantisation table not defined")},
    {JpegStatus::undefinedHuffmanTable, decodingFailedBecause("a scan needs a Huffman table not defined")},
    {JpegStatus::unsupportedComponentCount, decodingFailedBecause("only 1 or 3 components are supported")},
    {JpegStatus::unsupportedSampling,
     decodingFailedBecause("this sampling of the components is not supported")},
    {JpegStatus::corruptData, decodingFailedBecause("damaged coded data or Huffman table")},
    {JpegStatus::badRestartMarker, decodingFailedBecause("a restart marker is missing or out of order")},
    {JpegStatus::tooManyBlocks, decodingFailedBecause("too many blocks in a row of MCUs")},
    {JpegStatus::badSpectralSelection,
     decodingFailedBecause("invalid spectral selection in a progressive scan")},
    {JpegStatus::badSuccessiveApproximation,
     decodingFailedBecause("invalid successive approximation in a progressive scan")},
    {JpegStatus::readFailed, decodingFailedBecause("the stream could not be read")},
    {JpegStatus::outOfMemory, decodingFailedBecause("out of memory")},
};

// `row` holds one byte per pixel when grey and four when `isColor`. `out` needs room for `width`
// pixels of `type`, which is `l8`, `rgb8` or `rgba8` here.
void storeRow(Bytes row, int width, bool isColor, PixelType type, std::uint8_t* out) {
    // Luma in 16-bit fixed point. The weights add up to 65536, so white stays 255, and adding
    // 32768 rounds to the nearest: pure red gives (19595 * 255 + 32768) >> 16 = 76. The fourth
    // byte of each pixel is skipped.
    if (isColor && type == PixelType::l8) {
        for (std::size_t i = 0; i < row.size(); i += 4)
            *out++ = std::uint8_t((19595 * row[i] + 38470 * row[i + 1] + 7471 * row[i + 2] + 32768) >> 16);
    } else if (isColor) {
        convertFromIntermediate(PixelType::rgba8, row.data(), type, out, width);
    } else if (type == PixelType::rgba8) {
        // Cannot share the fill below, which would copy the grey value into alpha as well.
        convertToIntermediateScanline(PixelType::l8, row.data(), type, out, width);
    } else {
        // Repeats the grey byte once per channel: 90 becomes 90 for `l8` and 90, 90, 90 for
        // `rgb8`. `fill_n` returns the position after the last byte written, which moves `out` on.
        for (const std::uint8_t grey : row)
            out = std::fill_n(out, pixelTypeSize(type), grey);
    }
}

} // namespace

int stream_read_jpeg(std::uint8_t* buffer, int size, bool& eof, void* stream) {
    const std::size_t count = static_cast<Stream*>(stream)->read({buffer, std::size_t(size)});
    // Asked after the read, so that a read which reaches the end reports it in the same call.
    eof = static_cast<Stream*>(stream)->eof();
    return int(count);
}

// The text returned has static storage, so callers may keep the pointer. `ok` has no row and gets
// the general message.
const char* describe(JpegStatus status) {
    const auto found = std::ranges::find(refusals, status, &Refusal::status);
    return found != std::end(refusals) ? found->message.data() : messages::decodingFailed;
}

std::optional<DecodedImage> decompress_jpeg_image_from_stream(JpegReadCallback read, void* userData,
                                                              int requestedComponents, JpegStatus& failure) {
    failure = JpegStatus::ok;
    // `failure` is still `ok` on this way out, which tells a caller that the arguments were
    // refused and not the picture.
    if (!read || std::ranges::count(std::array{-1, 1, 3, 4}, requestedComponents) == 0)
        return std::nullopt;
    jpeg_decoder decoder(read, userData);
    // A reference, not a copy: the density may change until the last row is decoded, and the
    // return at the end has to see the final value.
    const JpegInfo& info = decoder.info();
    failure = decoder.status();
    if (failure != JpegStatus::ok)
        return std::nullopt;

    // For -1 this is the file's own count, 1 or 3. A 640 by 480 colour picture then has a pitch of
    // 1920 bytes and a block of 921600, with no padding between rows.
    const int channels = requestedComponents > 0 ? requestedComponents : info.numComponents;
    const PixelType type = pixelTypeWithChannels(channels, Component::u8);
    const std::size_t pitch = std::size_t(info.width) * std::size_t(channels);
    PixelBlock pixels = allocateBlock(pitch * std::size_t(info.height));
    if (!pixels) {
        failure = JpegStatus::outOfMemory;
        return std::nullopt;
    }
    for (std::size_t y = 0; y < std::size_t(info.height); ++y) {
        Bytes row;
        // A failure in any row gives up the whole picture; the rows already stored are released
        // with `pixels`.
        if (decoder.decode(row) != jpeg_decoder::Result::row) {
            failure = decoder.status();
            return std::nullopt;
        }
        // Has to happen before the next `decode`, which ends the validity of `row`.
        storeRow(row, info.width, info.numComponents == 3, type, &pixels[y * pitch]);
    }
    return DecodedImage{std::move(pixels), type, info.width, info.height, info.density};
}

void loadJPEG(Image& image, Stream stream, LoadFlags flags) {
    if (!checkLoadFlags(image, flags))
        return;
    // The decoder has no grey with alpha; the conversion afterwards makes that.
    const int channels = channelsRequiredBy(flags);
    // 0 and 2 ask for the file's own channels; 1, 3 and 4 are passed on as they are. Each outcome
    // is a value that the function called below accepts.
    const int requested = channels == 0 || channels == 2 ? -1 : channels;
    JpegStatus failure{};
    auto decoded = decompress_jpeg_image_from_stream(stream_read_jpeg, &stream, requested, failure);
    if (decoded)
        finishLoad(image, std::move(decoded), flags);
    else
        image.fail(describe(failure));
}

} // namespace tintra
