/*
 * Decodes QOIX files of 8 or 10 bits per sample, grey or coloured, plain or packed with LZ4.
 * `qoix_lz4_decode` reads the header, picks one of four decoders by depth, channels and version,
 * and unpacks the file if needed. The decoder has `headerFor` check the file against a `Profile`;
 * `decodeImage` then runs a `RowDecoder` over two working rows and writes out each finished row in
 * the wanted channels. Rows must be decoded from the top, since ops, current pixel and pending
 * repeats carry over and each row is predicted from the one above.
 */
#include "tintra/codecs/qoix.h"

#include "tintra/codecs/qoix_ops.h"
#include "tintra/codecs/qoix_prediction.h"
#include "tintra/formats.h"

#include <bit>
#include <lz4.h>

namespace tintra {
namespace {

constexpr std::size_t compressionOffset = 16;

/// Decodes the ops of one image, row by row.
template <class Ops, QoixPredictor Predictor>
class RowDecoder {
public:
    using Pixel = typename Ops::Pixel;
    using Sample = std::conditional_t<Pixel::depth == 8, std::uint8_t, std::uint16_t>;
    /// A pixel of a working row: its colours, then alpha.
    using Stored = std::array<Sample, Pixel::numColors + 1>;

    explicit RowDecoder(Bytes ops) : ops_(ops) {}

    /// `above` is null for the first row. False for an invalid op.
    bool decode(Stored* __restrict row, const Stored* __restrict above, int width) {
        // Locals, so that stores to a row of bytes need not be taken to change them.
        Ops ops = ops_;
        Pixel pixel = pixel_;
        int pending = pending_;
        int x = 0;
        while (x < width && pending >= 0) {
            // A run may pass the end of the row: with 10 repeats pending and 4 pixels left, 4 are
            // filled and 6 wait for the next row.
            if (pending > 0) {
                const int count = std::min(pending, width - x);
                std::fill_n(row + x, count, store(pixel));
                x += count;
                pending -= count;
            } else if (pending = ops.read(predict(pixel, above, x), pixel); pending == 1) {
                // A count of 1 is stored at once, larger ones by the next turn of the loop; a
                // negative result ends it.
                row[x++] = store(pixel);
                pending = 0;
            }
        }
        // A row that ended early still needs defined pixels, both for the output and as the row
        // above the next one.
        std::fill(row + x, row + width, Stored{});
        ops_ = ops;
        pixel_ = pixel;
        // The end of a row is forgotten, so that the next row reads ops again. Another negative
        // value stays, and later rows then come out as zeros.
        pending_ = pending == qoix::endOfRow ? 0 : pending;
        return pending != qoix::invalidOp;
    }

private:
    // In the first row the left pixel is the prediction. In later rows, at x = 0, `left` is still
    // the last pixel decoded before this row, and its colour also serves as the upper left one.
    static typename Pixel::Colors predict(const Pixel& left, const Stored* above, int x) {
        auto colors = left.colors;
        if (above)
            for (std::size_t c = 0; c < colors.size(); ++c)
                colors[c] =
                    qoixPredict<Predictor>(colors[c], above[x][c], x > 0 ? above[x - 1][c] : colors[c]);
        return colors;
    }

    static Stored store(const Pixel& pixel) {
        Stored stored{};
        std::ranges::copy(pixel.colors, stored.begin());
        stored.back() = Sample(pixel.alpha);
        return stored;
    }

    Ops ops_;
    Pixel pixel_;
    int pending_ = 0; ///< What is left of the last op: repeats of the pixel, or the end of the image.
};

// Maps a working row to 1 to 4 channels. Even counts end in alpha, and c % numColors repeats a
// grey for red, green and blue; one or two channels out of three colours keep the first colour
// only. A ten-bit 1023 becomes 65472 | 63 = 65535, and 512 becomes 32768 | 32 = 32800.
template <std::size_t Channels, class Stored>
void writeRow(const Stored* __restrict row, std::size_t width, typename Stored::value_type* __restrict out) {
    constexpr std::size_t numColors = std::tuple_size_v<Stored> - 1;
    for (std::size_t x = 0; x < width; ++x)
        for (std::size_t c = 0; c < Channels; ++c) {
            const bool isAlpha = Channels % 2 == 0 && c == Channels - 1;
            const auto sample = row[x][isAlpha ? numColors : c % numColors];
            // Ten bits fill sixteen by repeating their top.
            *out++ = sizeof sample == 1 ? sample : std::uint16_t(sample << 6 | sample >> 4);
        }
}

template <class Ops, QoixPredictor Predictor>
std::optional<DecodedImage> decodeImage(Bytes file, const qoi_desc& desc, int wantedChannels) {
    using Decoder = RowDecoder<Ops, Predictor>;
    using Stored = typename Decoder::Stored;
    using Sample = typename Decoder::Sample;
    constexpr std::array rowWriters = {writeRow<1, Stored>, writeRow<2, Stored>, writeRow<3, Stored>,
                                       writeRow<4, Stored>};

    const auto channels = std::size_t(wantedChannels != 0 ? wantedChannels : desc.channels);
    const auto width = std::size_t(desc.size.width);
    PixelBlock pixels = allocateBlock(desc.size.numPixels() * channels * sizeof(Sample));
    const Block<Stored> rows = allocateBlock<Stored>(2 * width);
    if (!pixels || !rows)
        return std::nullopt;

    Decoder decoder(file.subspan(qoixHeaderSize));
    const Stored* above = nullptr;
    for (std::size_t y = 0; y < std::size_t(desc.size.height); ++y) {
        // The two working rows take turns, so `above` stays intact while this one is written.
        // `decode` sets every pixel up to `width`, so neither row needs clearing.
        Stored* const row = &rows[y % 2 * width];
        if (!decoder.decode(row, above, desc.size.width))
            return std::nullopt;
        // `headerFor` has held the channels to 1 to 4, which keeps this index in range.
        rowWriters[channels - 1](row, width, reinterpret_cast<Sample*>(pixels.get()) + y * width * channels);
        above = row;
    }
    const PixelType type =
        pixelTypeWithChannels(int(channels), desc.bitDepth == 8 ? Component::u8 : Component::u16,
                              desc.colorSpace == qoixPremultiplied ? Alpha::premultiplied : Alpha::straight);
    return DecodedImage{std::move(pixels), type, desc.size.width, desc.size.height, desc.density};
}

struct Range {
    int min;
    int max;

    constexpr bool holds(int value) const { return value >= min && value <= max; }
};

/// The files that one decoder reads.
struct Profile {
    int bitDepth;
    Range channels;
    Range versions;
    Range colorSpaces;
    std::size_t minOpBytes;
};

constexpr Profile plane8 = {8, {1, 2}, {0, 1}, {0, 1}, 4};
constexpr Profile color8 = {8, {3, 4}, {0, 1}, {0, 2}, qoix::ByteOps::padding};
// Ten-bit grey takes two paths: version 2 goes to a plane decoder of its own, versions 0 and 1 to
// the colour decoder, whose profile therefore takes 1 to 4 channels.
constexpr Profile plane10 = {10, {1, 2}, {2, 2}, {0, 1}, 5};
constexpr Profile color10 = {10, {1, 4}, {0, 2}, {0, 2}, 5};

// Only unpacked files pass. The wanted channels must lie in the same range as the file's, so a
// plane decoder cannot be asked for three.
std::optional<qoi_desc> headerFor(const Profile& profile, Bytes file, int wantedChannels) {
    const auto desc = readQoixHeader(file);
    const bool isAccepted =
        desc && desc->compression == qoixUncompressed && desc->bitDepth == profile.bitDepth &&
        profile.channels.holds(desc->channels) && profile.versions.holds(desc->version) &&
        profile.colorSpaces.holds(desc->colorSpace) && file.size() >= qoixHeaderSize + profile.minOpBytes &&
        (wantedChannels == 0 || profile.channels.holds(wantedChannels));
    return isAccepted ? desc : std::nullopt;
}

template <class Ops, QoixPredictor Predictor>
std::optional<DecodedImage> decodeAs(const Profile& profile, Bytes file, int wantedChannels) {
    const auto desc = headerFor(profile, file, wantedChannels);
    return desc ? decodeImage<Ops, Predictor>(file, *desc, wantedChannels) : std::nullopt;
}

template <std::size_t NumColors>
std::optional<DecodedImage> decodeColor10(Bytes file, const qoi_desc& desc, int wantedChannels) {
    using Ops = qoix::BitOps<qoix::Color10Syntax<NumColors>>;
    // The version alone decides the predictor: average for 0 and 1, median edge for 2.
    return desc.version < 2 ? decodeImage<Ops, QoixPredictor::average>(file, desc, wantedChannels)
                            : decodeImage<Ops, QoixPredictor::medianEdge>(file, desc, wantedChannels);
}

/// The same file without its wrapper: the size of the ops in four bytes, then an LZ4 block.
std::optional<EncodedFile> unwrapLZ4(Bytes file) {
    constexpr std::size_t blockOffset = qoixHeaderSize + 4;
    constexpr std::size_t maxExpansion = 255; // of any LZ4 block
    if (file.size() < blockOffset)
        return std::nullopt;
    const Bytes packed = file.subspan(blockOffset);
    const std::size_t opsSize = vanta::loadBE<std::uint32_t>(&file[qoixHeaderSize]);
    // LZ4 takes its sizes as int. The ratio test keeps a small file from asking for a huge block:
    // 100 packed bytes may claim at most 25500.
    if (opsSize > INT32_MAX || packed.size() > INT32_MAX || opsSize > packed.size() * maxExpansion)
        return std::nullopt;
    Block<std::uint8_t> block = allocateBlock(qoixHeaderSize + opsSize);
    if (!block)
        return std::nullopt;

    std::uint8_t* const ops = std::copy_n(file.data(), qoixHeaderSize, block.get());
    // The copied header still names LZ4, which `headerFor` would refuse.
    block[compressionOffset] = qoixUncompressed;
    // A negative result means a malformed block; fewer bytes than stated are refused too.
    if (LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()), reinterpret_cast<char*>(ops),
                            int(packed.size()), int(opsSize)) != int(opsSize))
        return std::nullopt;
    const Bytes bytes(block.get(), qoixHeaderSize + opsSize);
    return EncodedFile{std::move(block), bytes};
}

} // namespace

std::optional<qoi_desc> readQoixHeader(Bytes file) {
    const auto size = readQoiSize(file, qoixSignature);
    // `readQoiSize` checks only as far as the two sides, so the full header length is tested
    // before the other fields are read.
    if (!size || file.size() < qoixHeaderSize)
        return std::nullopt;
    const auto floatAt = [file](std::size_t offset) {
        return std::bit_cast<float>(vanta::loadBE<std::uint32_t>(&file[offset]));
    };
    const qoi_desc desc = {.size = *size,
                           .version = file[12],
                           .channels = file[13],
                           .bitDepth = file[14],
                           .colorSpace = file[15],
                           .compression = file[compressionOffset],
                           .density = {floatAt(17), floatAt(21)}};
    // Refuses what no decoder here handles, which also bounds `channels` for the choices made from
    // it. The density is taken as it stands.
    const bool isKnown = (desc.bitDepth == 8 || desc.bitDepth == 10) && Range{1, 4}.holds(desc.channels) &&
                         desc.version <= 2 && desc.colorSpace <= qoixPremultiplied &&
                         desc.compression <= qoixLZ4;
    return isKnown ? std::optional(desc) : std::nullopt;
}

std::optional<DecodedImage> qoiplane_decode(Bytes file, int wantedChannels) {
    return decodeAs<qoix::BitOps<qoix::PlaneSyntax>, QoixPredictor::average>(plane8, file, wantedChannels);
}

std::optional<DecodedImage> qoix_decode(Bytes file, int wantedChannels) {
    return decodeAs<qoix::ByteOps, QoixPredictor::medianEdge>(color8, file, wantedChannels);
}

std::optional<DecodedImage> qoiplane10_decode(Bytes file, int wantedChannels) {
    return decodeAs<qoix::BitOps<qoix::Plane10Syntax>, QoixPredictor::medianEdge>(plane10, file,
                                                                                  wantedChannels);
}

std::optional<DecodedImage> qoi10b_decode(Bytes file, int wantedChannels) {
    const auto desc = headerFor(color10, file, wantedChannels);
    if (!desc)
        return std::nullopt;
    return desc->channels <= 2 ? decodeColor10<1>(file, *desc, wantedChannels)
                               : decodeColor10<3>(file, *desc, wantedChannels);
}

std::optional<DecodedImage> qoix_lz4_decode(Bytes file) {
    const auto desc = readQoixHeader(file);
    if (!desc)
        return std::nullopt;
    const bool isGrey = desc->channels <= 2;
    const auto decode8 = isGrey ? qoiplane_decode : qoix_decode;
    // Ten bits with two channels lead to `qoi10b_decode` for version 1 and to `qoiplane10_decode`
    // for version 2.
    const auto decode10 = isGrey && desc->version >= 2 ? qoiplane10_decode : qoi10b_decode;
    const auto decode = desc->bitDepth == 8 ? decode8 : decode10;
    // The file's own channel count is asked for, so a change of channels is left to the flags
    // given to `finishLoad`.
    if (desc->compression == qoixUncompressed)
        return decode(file, desc->channels);
    const auto unwrapped = unwrapLZ4(file);
    return unwrapped ? decode(unwrapped->bytes, desc->channels) : std::nullopt;
}

void loadQOIX(Image& image, Stream stream, LoadFlags flags) {
    if (const auto file = readQoiFile(image, stream, qoixSignature, flags))
        finishLoad(image, qoix_lz4_decode(file->bytes), flags);
}

} // namespace tintra
