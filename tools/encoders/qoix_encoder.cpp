/*
 * Turns an image into a QOIX stream: a header, then ops of varying bit length that end in ones,
 * packed with LZ4 on request. `encodeQOIX` settles the format in a descriptor, `samplesOf` brings
 * the pixels to its depth, and `opsOf` picks the op set and the predictor from it. `writeOps`
 * walks the pixels row by row and hands its `OpWriter` either a run or one changed pixel. The
 * writers append to a `BitWriter` as they are called, so the order of calls is the order of the
 * stream.
 */
#include "tintra/codecs/qoix.h"
#include "tintra/codecs/qoix_prediction.h"
#include "tintra/formats.h"
#include "tools/encoders/support.h"

#include <bit>
#include <cstring>
#include <lz4.h>

namespace encoders {
namespace {

using namespace tintra;

/// Red, green, blue and alpha; grey has three equal colours.
using Pixel = std::array<int, 4>;
constexpr std::size_t alphaChannel = 3;

/// A pixel that differs from the one before. The differences are wrapped to the smallest magnitude.
struct Change {
    Pixel pixel;
    int green; ///< From the prediction.
    int red;   ///< From the prediction, less the difference of green.
    // Like red. Errors of 12, 10 and 9 for red, green and blue are kept as red 2, green 10 and
    // blue -1, which takes fewer bits when the colours move together.
    int blue;
    int alpha; ///< From the pixel before.

    bool isGrey() const { return pixel[0] == pixel[1] && pixel[1] == pixel[2]; }
};

// Whether a signed number of `length` bits can hold the value: 3 bits reach from -4 to 3.
constexpr bool fits(int value, int length) {
    return value >= -(1 << (length - 1)) && value < 1 << (length - 1);
}

// Green gets its own length because red and blue are stored relative to it and tend to be smaller.
constexpr bool fits(const Change& change, int greenLength, int otherLength) {
    return fits(change.green, greenLength) && fits(change.red, otherLength) && fits(change.blue, otherLength);
}

/// Writes one set of ops.
class OpWriter {
public:
    explicit OpWriter(BitWriter& out) : out_(out) {}
    virtual ~OpWriter() = default;

    // `writeOps` splits longer runs at this length, so `run` gets 1 to this many pixels and need
    // not check.
    virtual int longestRun() const = 0;
    virtual void run(int length) = 0;
    // Must describe the pixel completely, alpha included. Where alpha has an op of its own, that
    // op goes before the colour's.
    virtual void change(const Change& change) = 0;

protected:
    struct Field {
        int value;
        int length;
    };

    void put(std::initializer_list<Field> fields) {
        for (const Field& field : fields)
            out_.put(field.value, field.length);
    }

    /// The run of the 10-bit formats.
    static constexpr int longestRun10 = 263;
    // Three bits hold lengths 1 to 7 as 0 to 6. The value 7 announces eight more bits, which hold
    // 8 to 263 as 0 to 255.
    void putRun10(Field prefix, int length) {
        if (length < 8)
            put({prefix, {length - 1, 3}});
        else
            put({prefix, {0b111, 3}, {length - 8, 8}});
    }

private:
    // Belongs to the caller and must outlive the writer.
    BitWriter& out_;
};

class ByteWriter final : public OpWriter {
public:
    using OpWriter::OpWriter;

    int longestRun() const override { return 1024; }

    void run(int length) override {
        // Length 8 is stored as 7 in three bits; 1024 is stored as 1023, the most that ten bits
        // hold.
        if (length <= 8)
            put({{0b11110, 5}, {length - 1, 3}});
        else
            put({{0b111110, 6}, {length - 1, 10}});
    }

    void change(const Change& c) override {
        // Two bits hold four values, and the bias shifts them: -1 to 2 when green falls, -2 to 1
        // otherwise. With green at -1, a red of 2 is stored as 3 and still fits.
        const int bias = c.green < 0 ? 1 : 2;
        const bool isTiny = fits(c.green, 3) && fits(c.red + bias - 2, 2) && fits(c.blue + bias - 2, 2);
        const auto known = std::ranges::find(recent_, c.pixel);
        // An index and a tiny difference both take 8 bits, so the index wins only where alpha
        // would cost another op. A hit leaves the table as it is.
        if (known != recent_.end() && !(isTiny && c.alpha == 0))
            return put({{0b10, 2}, {int(known - recent_.begin()), 6}});

        // Overwrites the oldest of the 64 slots. Each change that is not written as an index takes
        // a slot, even if the pixel is already in the table; a different rule here would shift the
        // meaning of later indices.
        recent_[numStored_++ % recent_.size()] = c.pixel;
        const auto [red, green, blue, alpha] = c.pixel;
        if (!fits(c.alpha, 3))
            return put({{0xFE, 8}, {red, 8}, {green, 8}, {blue, 8}, {alpha, 8}});
        // Differences of -4 to 3 are stored as 0 to 7. The op does not finish the pixel: one for
        // the colour follows, even if the colour is as predicted.
        if (c.alpha != 0)
            put({{0b11101, 5}, {c.alpha + 4, 3}});
        // From short to long: 8 bits, 16 for the middle difference or a grey, 24 for the wide
        // difference, 32 for the plain colour.
        if (isTiny)
            put({{c.green + 4, 4}, {c.red + bias, 2}, {c.blue + bias, 2}});
        else if (fits(c, 5, 4))
            put({{0b110, 3}, {c.green + 16, 5}, {c.red + 8, 4}, {c.blue + 8, 4}});
        else if (c.isGrey())
            put({{0xFC, 8}, {green, 8}});
        else if (fits(c, 7, 6))
            put({{0b11100, 5}, {c.green + 64, 7}, {c.red + 32, 6}, {c.blue + 32, 6}});
        else
            put({{0xFD, 8}, {red, 8}, {green, 8}, {blue, 8}});
    }

private:
    // Starts as transparent black, so such a pixel can be found in slot 0 before anything has been
    // stored.
    std::array<Pixel, 64> recent_{};
    std::size_t numStored_ = 0;
};

class PlaneWriter final : public OpWriter {
public:
    using OpWriter::OpWriter;

    // One less than the op could count. The longest run stores 254, because 255 after the prefix
    // would be twelve ones and look like the end of the stream.
    int longestRun() const override { return 258; }

    void run(int length) override {
        if (length < 4)
            put({{0b11, 2}, {length - 1, 2}});
        else
            put({{0b1111, 4}, {length - 4, 8}});
    }

    void change(const Change& c) override {
        // Alpha differences of -7 to 7 are stored as 1 to 15 in the low four bits. That leaves 0
        // free to mark this op, which gives grey and alpha in full, so -8 has to come here as
        // well.
        if (std::abs(c.alpha) > 7)
            return put({{0b1011'0000, 8}, {c.pixel[1], 8}, {c.pixel[alphaChannel], 8}});
        if (c.alpha != 0)
            put({{0b1011, 4}, {c.alpha + 8, 4}});
        if (fits(c.green, 3))
            put({{c.green + 4, 4}});
        else if (fits(c.green, 5))
            put({{0b100, 3}, {c.green + 16, 5}});
        else
            put({{0b1010, 4}, {c.pixel[1], 8}});
    }
};

class Plane10Writer final : public OpWriter {
public:
    using OpWriter::OpWriter;

    int longestRun() const override { return longestRun10; }
    void run(int length) override { putRun10({0b110, 3}, length); }

    // Differences go in as signed numbers here, without the offsets of the 8-bit ops.
    void change(const Change& c) override {
        if (!fits(c.alpha, 6))
            return put({{0xFE, 8}, {c.pixel[1], 10}, {c.pixel[alphaChannel], 10}});
        if (c.alpha != 0)
            put({{0b111110, 6}, {c.alpha, 6}});
        // The ops take 4, 8, 12 and 14 bits. The last one still holds a difference, not the
        // sample: wrapped to 10 bits, it fits whatever its value.
        if (fits(c.green, 3))
            put({{0b0, 1}, {c.green, 3}});
        else if (fits(c.green, 6))
            put({{0b10, 2}, {c.green, 6}});
        else if (fits(c.green, 7))
            put({{0b11110, 5}, {c.green, 7}});
        else
            put({{0b1110, 4}, {c.green, 10}});
    }
};

class Color10Writer final : public OpWriter {
public:
    // Without colour the same ops are used, but the fields for the second and third channel are
    // left out.
    Color10Writer(BitWriter& out, bool isColor) : OpWriter(out), isColor_(isColor) {}

    int longestRun() const override { return longestRun10; }
    void run(int length) override { putRun10({0b11110, 5}, length); }

    void change(const Change& c) override {
        // A large jump in alpha gives up on differences: the op holds the colour samples and then
        // alpha, 10 bits each.
        if (!fits(c.alpha, 8)) {
            putLiteral(0xFE, c.pixel);
            return put({{c.pixel[alphaChannel], 10}});
        }
        if (!fits(c.alpha, 5))
            put({{0b111110, 6}, {c.alpha, 8}});
        else if (c.alpha != 0)
            put({{0b11101, 5}, {c.alpha, 5}});

        // Tries the cheaper op first: 12 bits in colour, then 14.
        if (putDifference({0b10, 2}, 4, c) || putDifference({0b0, 1}, 5, c))
            return;
        // Takes 18 bits, against 22 for the next difference. In an image without colour each pixel
        // would pass the test, so the op is kept for colour images.
        if (isColor_ && c.isGrey())
            put({{0xFC, 8}, {c.pixel[1], 10}});
        else if (!putDifference({0b110, 3}, 7, c) && !putDifference({0b11100, 5}, 9, c))
            putLiteral(0xFD, c.pixel);
    }

private:
    // Writes nothing when a difference does not fit, so the caller can go on to the next op.
    bool putDifference(Field prefix, int length, const Change& c) {
        if (!fits(c, length, length - 1))
            return false;
        put({prefix, {c.green, length}});
        if (isColor_)
            put({{c.red, length - 1}, {c.blue, length - 1}});
        return true;
    }

    // For grey the first channel stands for all three.
    void putLiteral(int op, const Pixel& pixel) {
        put({{op, 8}, {pixel[0], 10}});
        if (isColor_)
            put({{pixel[1], 10}, {pixel[2], 10}});
    }

    bool isColor_;
};

/// The pixels at the depth of the file.
std::vector<Pixel> samplesOf(const Image& image, int bitDepth) {
    // Alpha is only spread out here, never applied or undone: read premultiplied pixels as straight ones.
    Image straight;
    // Only the label of the type changes: the view lies over the same bytes, so the conversion
    // below finds no premultiplied alpha to undo.
    straight.makeView(applyLoadFlags(image.type(), LOAD_UNPREMULTIPLY), image.data(), image.width(),
                      image.height(), image.pitch());
    straight.convertTo(PixelType::rgba16, LAYOUT_GAPLESS);

    const int maxSample = (1 << bitDepth) - 1;
    std::vector<Pixel> pixels(std::size_t(image.width()) * std::size_t(image.height()));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::array<std::uint16_t, 4> wide{};
        std::memcpy(wide.data(), straight.data() + i * sizeof wide, sizeof wide);
        // Scales with rounding to the nearest value: at 10 bits, 65535 becomes 1023 and 32768
        // becomes 512.
        std::ranges::transform(wide, pixels[i].begin(),
                               [=](int v) { return (v * maxSample + 32767) / 65535; });
    }
    return pixels;
}

void writeOps(OpWriter& writer, const std::vector<Pixel>& pixels, const qoi_desc& desc,
              QoixPredictor predictor) {
    const auto width = std::size_t(desc.size.width);
    // Brings a difference into the signed range of the depth, modulo its number of values. At 8
    // bits 200 becomes -56, and adding either to a sample gives the same 8-bit result.
    const auto wrap = [half = 1 << (desc.bitDepth - 1)](int value) {
        return ((value + half) & (2 * half - 1)) - half;
    };
    const auto predict = predictor == QoixPredictor::average ? qoixPredict<QoixPredictor::average>
                                                             : qoixPredict<QoixPredictor::medianEdge>;
    // The pixel before the first is opaque black, so an image that starts with opaque black starts
    // with a run.
    Pixel left = {0, 0, 0, (1 << desc.bitDepth) - 1};
    for (std::size_t i = 0; i < pixels.size();) {
        std::size_t end = i;
        // A run repeats the previous pixel and goes on across the ends of rows. Of 3000 equal
        // pixels, a limit of 1024 makes runs of 1024, 1024 and 952.
        while (end < pixels.size() && pixels[end] == left && int(end - i) < writer.longestRun())
            ++end;
        if (end > i) {
            writer.run(int(end - i));
            i = end;
            continue;
        }
        const auto error = [&](std::size_t c) {
            // The first row has nothing above it and is predicted from the left alone.
            if (i < width)
                return pixels[i][c] - left[c];
            // In the first column `left` is the last pixel of the row above, and it stands in for
            // the upper left neighbour too.
            const Pixel& upLeft = i % width > 0 ? pixels[i - width - 1] : left;
            return pixels[i][c] - predict(left[c], pixels[i - width][c], upLeft[c]);
        };
        // Red and blue are reduced by green's error before wrapping. Alpha is compared with the
        // previous pixel and takes no part in the prediction.
        writer.change({pixels[i], wrap(error(1)), wrap(error(0) - error(1)), wrap(error(2) - error(1)),
                       wrap(pixels[i][alphaChannel] - left[alphaChannel])});
        left = pixels[i++];
    }
}

ByteVector opsOf(const std::vector<Pixel>& pixels, const qoi_desc& desc) {
    using enum QoixPredictor;
    BitWriter out;
    const auto write = [&](auto writer, QoixPredictor predictor) {
        writeOps(writer, pixels, desc, predictor);
    };
    const bool isColor = desc.channels >= 3;
    // The depth decides first. `Plane10Writer` serves grey of version 2 only; grey of version 1
    // shares the colour ops and the average predictor.
    if (desc.bitDepth == 8 && isColor)
        write(ByteWriter(out), medianEdge);
    else if (desc.bitDepth == 8)
        write(PlaneWriter(out), average);
    else if (desc.version == 2 && !isColor)
        write(Plane10Writer(out), medianEdge);
    else
        write(Color10Writer(out, isColor), desc.version == 2 ? medianEdge : average);
    // Ones are both the end op and the padding.
    out.put(-1, 32);
    out.fillByteWithOnes();
    return out.bytes();
}

ByteVector compressLZ4(const ByteVector& bytes) {
    ByteVector packed(std::size_t(LZ4_compressBound(int(bytes.size()))));
    // `LZ4_compressBound` gives room for the worst case, so one call is enough; the buffer is then
    // trimmed to the length it returns.
    packed.resize(std::size_t(LZ4_compress_default(reinterpret_cast<const char*>(bytes.data()),
                                                   reinterpret_cast<char*>(packed.data()), int(bytes.size()),
                                                   int(packed.size()))));
    return packed;
}

// Returns the writer and not its bytes, because a compressed stream has one more field to add.
BitWriter headerOf(const qoi_desc& desc) {
    BitWriter out;
    for (const std::uint8_t letter : qoixSignature)
        out.put(letter, 8);
    out.put(desc.size.width, 32);
    out.put(desc.size.height, 32);
    for (const int field : {desc.version, desc.channels, desc.bitDepth, desc.colorSpace, desc.compression})
        out.put(field, 8);
    out.put(std::bit_cast<std::uint32_t>(desc.density.pixelAspectRatio), 32);
    out.put(std::bit_cast<std::uint32_t>(desc.density.resolution), 32);
    return out;
}

} // namespace

ByteVector encodeQOIX(const Image& image, QoixOptions options) {
    if (!image.isValid() || image.type() == PixelType::lap8)
        return {};
    const PixelTraits traits = pixelTraits(image.type());
    const bool is8Bit = traits.component == Component::u8;
    const bool isPremultiplied = traits.alpha == Alpha::premultiplied;
    // Version 2 of the grey ops knows only straight alpha.
    const bool needsVersion1 = is8Bit || (isPremultiplied && !traits.isColor);
    const qoi_desc desc = {.size = {image.width(), image.height()},
                           .version = needsVersion1 ? 1 : options.version,
                           .channels = traits.numChannels(),
                           .bitDepth = is8Bit ? 8 : 10,
                           .colorSpace = isPremultiplied ? qoixPremultiplied : 0,
                           .compression = options.lz4 ? qoixLZ4 : qoixUncompressed,
                           .density = {image.pixelAspectRatio(), image.resolution()}};
    BitWriter header = headerOf(desc);
    // Lets the reader judge the header before any pixel is encoded, so a combination that it
    // rejects yields no bytes.
    if (!readQoixHeader(header.bytes()))
        return {};

    ByteVector body = opsOf(samplesOf(image, desc.bitDepth), desc);
    if (options.lz4) {
        // The length before compression comes right after the header, so it has to be taken before
        // `body` is replaced.
        header.put(std::int64_t(body.size()), 32);
        body = compressLZ4(body);
    }
    body.insert(body.begin(), header.bytes().begin(), header.bytes().end());
    return body;
}

} // namespace encoders
