/*
 * Holds the PNG and QOI decoders to raw samples stored beside the fixtures, and the PNG writer to
 * files that can be loaded again without loss. The flag tests compare a conversion during loading
 * with the same conversion made afterwards. For QOI's finer rules and its header checks, qoi()
 * builds tiny files by hand.
 */
#include "support.h"
#include "test_picture.h"
#include "tintra/formats.h"

namespace tintra {
namespace {

using enum PixelType;

TEST(LosslessFiles, DecodeExactlyAsFfmpegDecodesThem) {
    const std::pair<std::string, PixelType> files[] = {
        {"rgb8.qoi", rgb8},    {"rgba8.qoi", rgba8}, {"l8.png", l8},
        {"la8.png", la8},      {"rgb8.png", rgb8},   {"rgba8.png", rgba8},
        {"palette.png", rgb8}, {"l16.png", l16},     {"rgba16.png", rgba16}};
    for (const auto& [name, type] : files) {
        const Image image = load(fixture(name));
        EXPECT_EQ(image.type(), type) << name;
        EXPECT_EQ(image.width(), 19) << name;
        EXPECT_EQ(samplesOf(image), fixture(name + ".raw")) << name;
    }
}

TEST(LosslessFiles, ArriveInTheTypeThatTheFlagsAskFor) {
    // The corner is the first pixel, and its length doubles as the bytes per pixel. Widening to 16
    // bits repeats the byte: 40 * 257 is stored as 40, 40, which keeps 255 at full scale.
    const struct {
        const char* name;
        LoadFlags flags;
        PixelType type;
        ByteVector corner;
    } cases[] = {
        {"rgb8.qoi", loadAsRGBA8, rgba8, {40, 40, 40, 255}},
        {"rgba8.qoi", LOAD_TO_RGB | LOAD_DROP_ALPHA, rgb8, {40, 40, 40}},
        {"rgba8.qoi", loadAsL8, l8, {40}},
        {"rgb8.png", LOAD_TO_GREY | LOAD_ADD_ALPHA | LOAD_TO_16BIT, la16, {40, 40, 255, 255}},
        {"rgba16.png", LOAD_TO_8BIT | LOAD_PREMULTIPLY | LAYOUT_FLIPPED, rgbap8, {40, 40, 40, 255}},
    };
    for (const auto& c : cases) {
        const Image image = load(fixture(c.name), c.flags);
        ASSERT_EQ(image.type(), c.type) << c.name;
        // A flipped image has a negative pitch; its size still shows rows without padding.
        EXPECT_EQ(std::abs(image.pitch()), 19 * int(c.corner.size()));
        EXPECT_EQ(ByteVector(image.data(), image.data() + c.corner.size()), c.corner) << c.name;
    }
}

TEST(LosslessFiles, ConvertInPlaceToTheSamePixelsAsInASecondBuffer) {
    // The targets are both narrower and wider than the four bytes of the source, so a conversion
    // in place that ran in the wrong order would overwrite pixels before reading them.
    for (const LoadFlags flags : {loadAsL8, LOAD_TO_FLOAT, LOAD_PREMULTIPLY, LOAD_TO_GREY | LOAD_TO_16BIT}) {
        Image expected = load(fixture("rgba8.qoi"));
        ASSERT_TRUE(expected.convertTo(applyLoadFlags(rgba8, flags)));
        EXPECT_EQ(samplesOf(load(fixture("rgba8.qoi"), flags)), samplesOf(expected)) << flags;
    }
}

TEST(PNG, ReportsItsPhysicalDimensions) {
    // PNG stores whole pixels per metre, so 300 per inch comes back only nearly exact.
    EXPECT_NEAR(load(fixture("l8.png")).resolution(), 300, 0.01);
    const Image stretched = load(fixture("rgb8.png"));
    EXPECT_EQ(stretched.pixelAspectRatio(), 2);
    // A ratio can be known without a unit, and then there is no resolution to report.
    EXPECT_EQ(stretched.resolution(), -1);
}

ByteVector saved(const Image& image, SaveFlags flags, int page = 0) {
    MemoryStream file;
    const bool isSaved = savePNG(image, file.stream(), page, flags);
    // A refused image must not leave a partial file behind.
    EXPECT_EQ(isSaved, !file.bytes.empty());
    return {file.bytes.begin(), file.bytes.end()};
}

TEST(PNG, SavesWhatTheStockDecoderReadsBack) {
    for (const PixelType type : {l8, l16, la8, la16, rgb8, rgb16, rgba8, rgba16})
        for (const SaveFlags flags : {0u, 15u, SAVE_NO_FILTER}) {
            Image image = restlessPicture(type, 31, 40);
            // Borders and upward rows make the writer follow the scanlines; copying the buffer as
            // one piece would fail here.
            image.convertTo(type, LAYOUT_FLIPPED | LAYOUT_BORDER);
            const Image loaded = load(saved(image, flags));
            EXPECT_EQ(loaded.type(), type);
            EXPECT_EQ(samplesOf(loaded), samplesOf(image));
            EXPECT_EQ(loaded.pixelAspectRatio(), -1);
        }
}

TEST(PNG, SavingHonoursItsFlagsAndWritesChecksums) {
    const ByteVector fromFfmpeg = fixture("rgb8.png");
    const Image image = load(fromFfmpeg);
    const ByteVector stored = saved(image, 1 | SAVE_NO_FILTER);
    // In a PNG each row follows a filter byte, 0 for none. Finding the row verbatim in the file
    // shows that it was neither filtered nor compressed.
    const ByteVector firstRow = ByteVector{0} + ByteVector(image.data(), image.scanline(1));
    EXPECT_FALSE(std::ranges::search(stored, firstRow).empty());
    EXPECT_LT(saved(image, SAVE_NO_FILTER).size(), stored.size());
    EXPECT_LT(saved(image, 0).size(), saved(image, SAVE_NO_FILTER).size());
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25. The last four are its
    // checksum, so equality proves that too.
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 33, fromFfmpeg.begin())) << "signature and IHDR";

    // The image has one layer, so page 1 does not exist.
    EXPECT_TRUE(saved(image, 0, 1).empty());
    for (const Image& refused : {Image(), restlessPicture(rgbap8, 4, 4), restlessPicture(lf32, 4, 4)})
        EXPECT_TRUE(saved(refused, 0).empty());
}

ByteVector qoi(std::uint32_t width, std::uint32_t height, const ByteVector& rest) {
    // The eight bytes at the end take the place of QOI's end marker and are not chunks.
    return text("qoif") + bigEndian32(width) + bigEndian32(height) + rest + ByteVector(8);
}

TEST(QOI, IndexesTheStartPixelOfARunAndRepeatsTheLastPixelWhenChunksEndEarly) {
    // A run of one start pixel, a full RGBA pixel, an index, and a difference of +1, 0, -2. Opaque
    // black belongs in slot 255 * 11 % 64 = 53, which is filled only if the run stores its pixel.
    // The fifth pixel has no chunk and repeats the fourth.
    const ByteVector chunks = {0xC0, 0xFF, 1, 2, 3, 4, 255 * 11 % 64, 0b01'11'10'00};
    EXPECT_EQ(samplesOf(load(qoi(5, 1, ByteVector{4, 1} + chunks))),
              (ByteVector{0, 0, 0, 255, 1, 2, 3, 4, 0, 0, 0, 255, 1, 0, 254, 255, 1, 0, 254, 255}));
}

TEST(QOI, RefusesBadHeaders) {
    // The first file has 21 bytes, one fewer than the header's 14 and the closing 8. Then come a
    // zero width, 2 channels, colour space 2 and a size of 400 million pixels.
    for (const ByteVector& file :
         {qoi(1, 1, {3}), qoi(0, 1, {3, 0}), qoi(1, 1, {2, 0}), qoi(1, 1, {3, 2}), qoi(20000, 20000, {3, 0})})
        EXPECT_STREQ(load(file).errorMessage(), "Image decoding failed");
    EXPECT_STREQ(load(qoi(16'777'217, 1, {3, 0})).errorMessage(),
                 "Can't have an image that exceeds Tintra size limitations");
}

} // namespace
} // namespace tintra
