/*
 * Checks how images are recognised, which pixel type the load flags lead to, how an Image moves
 * between its valid, failed and empty states, and how its rows lie in memory. Most tests walk a
 * table of cases and compare error messages, types or raw samples. The layout tests also write
 * into the margins around the pixels, so that a margin that overlaps them shows up as a changed
 * picture.
 */
#include "support.h"
#include "test_picture.h"
#include "tintra/formats.h"

namespace tintra {
namespace {

using enum PixelType;

TEST(Formats, AreKnownByTheirFirstBytesAndProbedWithoutMovingTheStream) {
    // These 14 bytes have the length of a BMP file header. The four that follow are the
    // little-endian size of the next header, and this size decides: 124 is known, 41 is not, and
    // 40 with its last byte cut off cannot be read.
    const ByteVector bmpStart = text("BM") + ByteVector(12);
    const struct {
        ByteVector bytes;
        ImageFormat format;
        const char* message;
    } cases[] = {
        {{}, ImageFormat::unknown, "Unidentified image format"},
        {{0xFF, 0xD8},
         ImageFormat::JPEG,
         "Image decoding failed: no frame, or one that is not baseline, extended or progressive Huffman"},
        {text("\x89PNG\r\n\x1A\n"), ImageFormat::PNG, "Image decoding failed"},
        {text("qoif"), ImageFormat::QOI, "Image decoding failed"},
        {text("qoix"), ImageFormat::QOIX, "Image decoding failed"},
        {{0xA5}, ImageFormat::SQZ, "I/O failure while decoding image"},
        {text("DDS "), ImageFormat::DDS, "Cannot decode this image format in this build"},
        {text("GIF87a"), ImageFormat::GIF, "Cannot decode this image format in this build"},
        {text("GIF89a"), ImageFormat::GIF, "Cannot decode this image format in this build"},
        {{0xFF, 0x0A}, ImageFormat::JXL, "Cannot decode this image format in this build"},
        {bmpStart + ByteVector{124, 0, 0, 0}, ImageFormat::BMP,
         "Cannot decode this image format in this build"},
        {bmpStart + ByteVector{41, 0, 0, 0}, ImageFormat::unknown, "Unidentified image format"},
        {bmpStart + ByteVector{40, 0, 0}, ImageFormat::unknown, "Unidentified image format"},
    };
    for (const auto& c : cases) {
        // The address difference is the index of the case, which a failure then prints.
        SCOPED_TRACE(&c - cases);
        MemoryStream memory(c.bytes);
        EXPECT_EQ(Image::identifyFormatFromStream(memory.stream()), c.format);
        EXPECT_EQ(memory.position, 0u);
        // The inputs stop right after their signature, so loading fails each time. The message
        // shows which decoder took the file, or that the build has none for it.
        EXPECT_STREQ(load(c.bytes).errorMessage(), c.message);
    }
}

TEST(Formats, LoadersReportAStreamThatCannotSeek) {
    const ByteVector file = fixture("rgb8.png");
    // The bytes are a PNG for all four loaders. The failed seek must be reported as such, ahead of
    // any complaint by the other three that the contents are not theirs.
    for (const auto loader : {loadPNG, loadQOI, loadQOIX, loadSQZ}) {
        MemoryStream memory(file);
        const IOStream broken = {mread, mwrite, [](IOHandle, std::int64_t, SeekOrigin) { return -1; }, mtell,
                                 meof};
        Image image;
        loader(image, {&broken, &memory}, 0);
        EXPECT_STREQ(image.errorMessage(), "I/O failure while decoding image");
    }
}

TEST(MemoryStream, StaysInsideItsBytesAndWritesToACopy) {
    const ByteVector bytes = {1, 2, 3, 4, 5};
    MemoryStream memory(bytes);
    const Stream stream = memory.stream();
    ByteVector buffer(6);
    // Three items of two bytes are asked for and five bytes are there. Two whole items fit, so the
    // position moves to 4 and the fifth byte stays unread.
    EXPECT_EQ(mread(buffer.data(), 2, 3, &memory), 2u);
    EXPECT_EQ(buffer, (ByteVector{1, 2, 3, 4, 0, 0}));
    // From position 4 this would reach 6, past the end at 5, and the next one would reach -1. A
    // refused seek leaves the position at 4.
    EXPECT_FALSE(stream.seek(2, SeekOrigin::current));
    EXPECT_FALSE(stream.seek(-6, SeekOrigin::end));
    EXPECT_EQ(stream.tell(), 4);
    EXPECT_FALSE(stream.eof());

    // Writing two bytes at 4 replaces the last byte and extends the copy to six, while the source
    // still ends in 5.
    EXPECT_TRUE(stream.writeAll(ByteVector{8, 9}));
    EXPECT_TRUE(stream.seek(6) && stream.eof());
    EXPECT_EQ(ByteVector(memory.bytes.begin(), memory.bytes.end()), (ByteVector{1, 2, 3, 4, 8, 9}));
    EXPECT_EQ(bytes.back(), 5);
}

TEST(LoadFlags, ChangeOnlyWhatTheyName) {
    // Premultiplying means nothing without alpha, so rgb16 stays as it is, whereas l8 that gains
    // alpha in the same step becomes lap16. Alpha and premultiplication that a type already has
    // survive a change of channels or depth.
    const struct {
        PixelType type;
        LoadFlags flags;
        PixelType expected;
    } cases[] = {
        {rgbap16, 0x20A0000, rgba16},
        {rgb8, 0x21A0C00, rgba8},
        {rgbapf32, 0x2150C00, l8},
        {rgbap8, LOAD_TO_GREY | LOAD_TO_FLOAT, lapf32},
        {l8, LOAD_ADD_ALPHA | LOAD_PREMULTIPLY | LOAD_TO_16BIT, lap16},
        {rgb16, LOAD_PREMULTIPLY, rgb16},
        {lap8, LOAD_ADD_ALPHA, lap8},
        {unknown, LOAD_TO_RGB, unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applyLoadFlags(c.type, c.flags), c.expected) << &c - cases;
}

TEST(LoadFlags, ThatContradictEachOtherAreRefused) {
    // The lone "qoix" has no header to decode and would otherwise give "Image decoding failed", so
    // the flags must be refused before the contents are.
    for (const LoadFlags flags : {LOAD_TO_GREY | LOAD_TO_RGB, LOAD_ADD_ALPHA | LOAD_DROP_ALPHA,
                                  LOAD_TO_8BIT | LOAD_TO_FLOAT, LOAD_PREMULTIPLY | LOAD_UNPREMULTIPLY})
        for (const ByteVector& file :
             {fixture("rgb8.png"), fixture("rgb8.qoi"), fixture("grey.jpg"), text("qoix")})
            EXPECT_STREQ(load(file, flags).errorMessage(), "Invalid image decoding flags");
}

TEST(Image, GoesFromUninitialisedThroughFailedAndValidToEmpty) {
    Image image;
    EXPECT_STREQ(image.errorMessage(), "Uninitialized image");
    EXPECT_FALSE(image.loadFromMemory(text("junk")));
    // A conversion of a failed image does nothing and keeps the first message, which tells the
    // real cause.
    EXPECT_FALSE(image.convertTo(rgba8));
    EXPECT_EQ(image.type(), unknown);
    EXPECT_STREQ(image.errorMessage(), "Unidentified image format");

    ASSERT_TRUE(image.loadFromMemory(fixture("rgb8.qoi")));
    // Remembered so that the pointer can be compared after a conversion that has nothing to do.
    const std::uint8_t* const pixels = image.data();
    EXPECT_TRUE(image.convertTo(rgb8, LAYOUT_GAPLESS | LAYOUT_STRAIGHT));
    // The block passes to the caller and the image is left without pixels or type; it can still be
    // filled again by create().
    const PixelStorage storage = image.release();
    EXPECT_EQ(storage.data, pixels) << "a buffer that satisfies the request is kept";
    EXPECT_NE(storage.block, nullptr);
    EXPECT_EQ(image.data(), nullptr);
    EXPECT_STREQ(image.errorMessage(), "Image has no type");

    ASSERT_TRUE(image.create(l8, 2, 2));
    EXPECT_FALSE(image.convertTo(unknown));
    EXPECT_STREQ(image.errorMessage(), "Unsupported image pixel type conversion");
    // The error sticks: even a conversion to the type it already has is refused.
    EXPECT_FALSE(image.convertTo(l8)) << "a failed image that still has its buffer";
}

TEST(Image, ViewsAreChecked) {
    // Two rgba8 pixels take 8 bytes, so a pitch of 8 in either direction just fits and 7 makes
    // rows overlap. The last two cases must be refused by their numbers alone, as there are only 8
    // bytes behind them.
    const struct {
        int width, height, pitch;
        const char* message;
    } cases[] = {
        {2, 1, 8, nullptr},
        {2, 1, -8, nullptr},
        {2, 1, 7, "Scanlines are overlapping"},
        {2, -1, 8, "Illegal negative dimension"},
        {2, 16'777'217, 8, "Can't have an image that exceeds Tintra size limitations"},
    };
    for (const auto& c : cases) {
        std::uint8_t pixels[8] = {};
        Image view;
        EXPECT_EQ(view.makeView(rgba8, pixels, c.width, c.height, c.pitch), c.message == nullptr);
        EXPECT_STREQ(view.errorMessage(), c.message);
    }
}

TEST(Layout, PaddedRowsAreNotGapless) {
    // The fixed alignment makes the answer below predictable: the rows start at multiples of 8
    // bytes.
    alignas(16) std::uint8_t pixels[] = {1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 0};
    Image view;
    ASSERT_TRUE(view.makeView(l8, pixels, 4, 2, 8));
    // By the bit fields that the next test takes apart, this means groups of 1 << 2 pixels, (1 <<
    // 2) - 1 = 3 spare pixels after a row and rows aligned to 1 << 3 bytes. The 4 bytes of padding
    // hold 3 spare pixels but not 7, the next step.
    EXPECT_EQ(view.getAdHocLayoutConstraints(), layoutWith(LAYOUT_MULTIPLICITY, 2) |
                                                    layoutWith(LAYOUT_TRAILING, 2) |
                                                    layoutWith(LAYOUT_ALIGN, 3) | LAYOUT_STRAIGHT);
    ASSERT_TRUE(view.convertTo(l8, LAYOUT_GAPLESS));
    EXPECT_EQ(ByteVector(view.data(), view.data() + 8), (ByteVector{1, 2, 3, 4, 5, 6, 7, 8}));
}

/// Under ASan this also shows that the promised margins lie inside the block.
TEST(Layout, EveryCombinationOfConstraintsIsMetAndKeepsThePixels) {
    const int width = 5;
    const int height = 3;
    const auto expected = samplesOf(restlessPicture(rgb16, width, height));
    // Each number below LAYOUT_STRAIGHT is one combination of the packed fields. The source is
    // made afresh as rgbf32, so a real conversion takes place each time.
    for (LayoutConstraints layout = 0; layout < LAYOUT_STRAIGHT; ++layout) {
        SCOPED_TRACE(layout);
        Image image = restlessPicture(rgbf32, width, height);
        ASSERT_TRUE(image.convertTo(rgb16, layout));
        EXPECT_EQ(image.pitch() < 0, (layout & LAYOUT_FLIPPED) != 0);

        // Bits 0 and 1 hold the logarithm of the group that a row is padded to, bits 2 and 3 that
        // of the trailing pixels plus one, bits 4 to 6 that of the alignment, and bits 7 and 8 the
        // border's width.
        const int group = 1 << (layout & 3);
        const int border = layout >> 7 & 3;
        // The widest promise counts. For width 5, groups of 4 need 3 more pixels and a trailing
        // field of 3 needs 7, so 7 pixels after the row must be writable.
        const int after = std::max({(group - width % group) % group, (1 << (layout >> 2 & 3)) - 1, border});
        for (int y = -border; y < height + border; ++y) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.scanline(y)) % (1u << (layout >> 4 & 7)), 0u);
            // A pixel of rgb16 takes 6 bytes. Margins that ran into a neighbouring row would wipe
            // its samples and fail the comparison below.
            std::fill_n(image.scanline(y) - 6 * border, 6 * border, 0);
            std::fill_n(image.scanline(y) + 6 * width, 6 * after, 0);
        }
        ASSERT_EQ(samplesOf(image), expected);
    }
}

TEST(Layout, LayersAreConvertedOneByOne) {
    Image image;
    ASSERT_TRUE(image.create(l8, 1, 2, LAYOUT_FLIPPED | layoutWith(LAYOUT_BORDER, 1), 2));
    // One pixel with a border on both sides makes rows of 3 bytes, and two rows with a border
    // above and below make 4.
    EXPECT_EQ(image.layerOffset(), 3 * 4);
    *image.scanline(1, 1) = 9;
    ASSERT_TRUE(image.convertTo(la8, LAYOUT_GAPLESS));
    // The borders are gone and the rows run from the top again, although the source was flipped.
    // The 9 from the last row of the second layer comes last, and each grey sample gains an opaque
    // alpha.
    EXPECT_EQ(ByteVector(image.data(), image.data() + 8), (ByteVector{0, 255, 0, 255, 0, 255, 9, 255}));
}

TEST(Layout, ImpossibleSizesAreRefusedBeforeAllocating) {
    // In the order layers, width, height. At 16 bytes a pixel, a layer of 16384 x 8192 takes 2^31
    // bytes, one more than an int can count. The last case comes to nearly 2^74 bytes, so a
    // product taken in 64 bits would wrap round.
    const std::array<int, 3> layersWidthHeight[] = {{1, -1, 1},        {1, 1, 16'777'217},
                                                    {4'194'304, 1, 1}, {1, 65536, 32769},
                                                    {2, 16384, 8192},  {4'194'303, 16'777'216, 16'777'216}};
    for (const auto [layers, width, height] : layersWidthHeight)
        EXPECT_FALSE(allocatePixelStorage(nullptr, rgbaf32, layers, width, height, 0, 0, false));
}

} // namespace
} // namespace tintra
