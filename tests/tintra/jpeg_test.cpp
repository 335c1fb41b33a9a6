/*
 * Compares decoded fixtures with samples from djpeg, then probes the decoder with files put
 * together from segments. The pieces at namespace scope form a minimal grey picture; a test
 * replaces or adds one of them to provoke a particular status, density or colour model. statusOf()
 * drives the decoder directly for its status number, while load() goes through Image for messages
 * and pixels. The constants are built from one another in order of declaration, so a piece must
 * stay above those that use it.
 */
#include "support.h"
#include "tintra/codecs/jpeg.h"

#include <map>
#include <set>

namespace tintra {
namespace {

TEST(JPEG, AgreesWithDjpeg) {
    // The transform rounds rows first where djpeg rounds columns first, and 2 x 2 chroma is interpolated in
    // the spectrum where djpeg uses a triangle filter.
    const struct {
        // Files may share a reference, because progressive coding, restart markers or separate
        // scans must not change the picture.
        std::string file, reference;
        int largest;
        // Bounds the error over the whole picture, so that a slight shift of all samples fails
        // even where `largest` would allow it.
        double rms;
    } cases[] = {
        {"grey", "grey", 1, 0.3},
        {"grey-progressive", "grey", 1, 0.3},
        {"coarse", "coarse", 2, 0.4},
        {"1x1", "1x1", 2, 0.4},
        {"1x1-restart", "1x1", 2, 0.4},
        {"2x1", "2x1", 2, 0.4},
        {"2x1-progressive", "2x1", 2, 0.4},
        {"1x2", "1x2", 2, 0.4},
        {"1x2-three-scans", "1x2", 2, 0.4},
        {"2x2", "2x2", 18, 3},
        {"2x2-progressive-restart", "2x2", 18, 3},
        {"2x2-two-scans", "2x2", 18, 3},
        {"rgb", "rgb", 2, 0.4},
    };
    for (const auto& c : cases) {
        const Image image = load(fixture(c.file + ".jpg"));
        const Difference d = difference(samplesOf(image), fixture(c.reference + ".jpg.raw"));
        // The width is no multiple of 8, so the last block of a row is cut off in the output.
        EXPECT_EQ(image.width(), 37) << c.file;
        EXPECT_LE(d.largest, c.largest) << c.file;
        EXPECT_LE(d.rms, c.rms) << c.file;
    }
}

TEST(JPEG, GivesTheChannelsThatTheFlagsAskFor) {
    const ByteVector rgb = samplesOf(load(fixture("1x1.jpg")));
    ByteVector luma;
    // Grey taken straight from the file must match grey computed from the colours: pure red, for
    // instance, gives 0.299 * 255 = 76.2, so 76. The colours were rounded before, which is why a
    // small difference is allowed.
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        luma.push_back(std::uint8_t(std::lround(0.299 * rgb[i] + 0.587 * rgb[i + 1] + 0.114 * rgb[i + 2])));
    EXPECT_LT(difference(samplesOf(load(fixture("1x1.jpg"), loadAsL8)), luma).rms, 0.1);

    for (const char* name : {"grey.jpg", "1x1.jpg"})
        for (const LoadFlags flags :
             {loadAsRGBA8, LOAD_TO_RGB | LOAD_DROP_ALPHA, LOAD_TO_GREY | LOAD_ADD_ALPHA}) {
            // Asking for a type while loading must give exactly what a plain load and a later
            // conversion give.
            Image converted = load(fixture(name));
            ASSERT_TRUE(converted.convertTo(applyLoadFlags(converted.type(), flags)));
            EXPECT_EQ(samplesOf(load(fixture(name), flags)), samplesOf(converted)) << name;
        }
}

ByteVector segment(std::uint8_t marker, const ByteVector& body) {
    // The length counts its own two bytes but not the marker: a body of 65 bytes gets 67, written
    // as 0, 67. A body above 65533 bytes would not fit.
    return ByteVector{0xFF, marker, std::uint8_t((body.size() + 2) >> 8), std::uint8_t(body.size() + 2)} +
           body;
}

// The pieces of a grey picture of two blocks, in which the code 0 stands for "nothing", DC or AC.
const ByteVector soi = {0xFF, 0xD8};
const ByteVector eoi = {0xFF, 0xD9};
// Table 0 with 64 ones, so that coefficients are used as they are coded.
const ByteVector quant = segment(0xDB, ByteVector{0} + ByteVector(64, 1));
// 8-bit samples, height 8, width 16 and one component with id 1, sampling 1 x 1 and quantisation
// table 0, which makes two blocks.
const ByteVector frame = segment(0xC0, {8, 0, 8, 0, 16, 1, 1, 0x11, 0});
const ByteVector progressiveFrame = segment(0xC2, {8, 0, 8, 0, 16, 1, 1, 0x11, 0});
// One component, id 1, with Huffman tables 0 and 0, covering coefficients 0 to 63 in full
// precision.
const ByteVector scan = segment(0xDA, {1, 1, 0, 0, 63, 0});

ByteVector oneCode(std::uint8_t classAndId, std::uint8_t symbol = 0) {
    // The 16 counts say how many codes there are of 1 to 16 bits. Here there is a single code of
    // one bit, the bit 0, and it stands for `symbol`. The upper half of `classAndId` is 0 for DC
    // and 1 for AC.
    return segment(0xC4, ByteVector{classAndId, 1} + ByteVector(15) + ByteVector{symbol});
}

const ByteVector tables = quant + oneCode(0x00) + oneCode(0x10);
// Each block takes two bits: no change of DC, then the end of the block. With all coefficients
// zero, the 16 x 8 = 128 samples come out as 128, the middle grey.
const ByteVector picture = tables + frame + scan + bits("00 00") + eoi;

int statusOf(const ByteVector& file, JpegReadCallback read = stream_read_jpeg) {
    MemoryStream memory(file);
    Stream stream = memory.stream();
    jpeg_decoder decoder(read, &stream);
    Bytes row;
    // The rows themselves are dropped; the loop runs on to the end or to the first error.
    while (decoder.decode(row) == jpeg_decoder::Result::row) {
    }
    // Asking again after the end must repeat the outcome, and "done" must go together with the
    // status ok.
    EXPECT_EQ(decoder.decode(row) == jpeg_decoder::Result::done, decoder.status() == JpegStatus::ok);
    return int(decoder.status());
}

TEST(JPEG, NamesWhatIsWrongWithAFile) {
    const auto frameOf = [](const ByteVector& body) { return segment(0xC0, body); };
    const ByteVector start = tables + frame;
    // A restart interval of one block, so a restart marker is due between the two blocks, numbered
    // from 0xD0. In the cases below an extra 0xFF before the marker is accepted and 0xD1 in its
    // place is not.
    const ByteVector restartEachBlock = segment(0xDD, {0, 1});
    const ByteVector colorFrame = frameOf({8, 0, 8, 0, 16, 3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
    // The start marker is put before each entry in the loop. The sizes in a frame are two bytes
    // each, height first: 0x40, 1 as width is 16385 and earns -249, while height 0 earns -250.
    const std::pair<ByteVector, int> cases[] = {
        {picture, 0},
        {segment(0xFE, ByteVector(20000, 0xFF)) + picture, 0},
        {start + restartEachBlock + scan + bits("00") + ByteVector{0xFF, 0xFF, 0xD0} + bits("00") + eoi, 0},
        {segment(0xC4, ByteVector{0} + ByteVector(16, 16)), -256},
        {oneCode(0x14), -255},
        {segment(0xC4, {0, 1}), -254},
        {{0xFF, 0xDB, 0, 1}, -253},
        {segment(0xDB, ByteVector(65, 4)), -252},
        {frameOf({12, 0, 8, 0, 8, 1, 1, 0x11, 0}), -251},
        {frameOf({8, 0, 0, 0, 8, 1, 1, 0x11, 0}), -250},
        {frameOf({8, 0, 8, 0x40, 1, 1, 1, 0x11, 0}), -249},
        {frameOf({8, 0, 8, 0, 8, 5}), -248},
        {frameOf({8, 0, 8, 0, 8, 1, 1, 0x11}), -247},
        {segment(0xE0, text("JFIF")), -246},
        {segment(0xDD, {0}), -245},
        {start + segment(0xDA, {0, 0, 63, 0}), -244},
        {start + segment(0xDA, {1, 2, 0, 0, 63, 0}), -243},
        {segment(0xC9, {}), -241},
        {start + eoi, -240},
        {ByteVector{0xFF, 0xD3} + picture, -240},
        {tables + colorFrame + scan + bits("00 00") + eoi, -240}, // the chroma scans are missing
        {eoi, -238},
        {segment(0xDB, ByteVector(64)), -237},
        {oneCode(0x00) + oneCode(0x10) + frame + scan, -235},
        {start + segment(0xDA, {1, 1, 0x40, 0, 63, 0}), -234},
        {frameOf({8, 0, 8, 0, 8, 2, 1, 0x11, 0, 2, 0x11, 0}), -232},
        {frameOf({8, 0, 8, 0, 8, 3, 1, 0x41, 0, 2, 0x11, 0, 3, 0x11, 0}), -231},
        {start + scan, -230},
        {start + oneCode(0x10, 0xF0) + scan + ByteVector(4), -230}, // runs of zeros past the block
        {segment(0xC4, ByteVector{0, 3} + ByteVector(18)), -230},   // three codes of one bit
        {start + restartEachBlock + scan + bits("00") + ByteVector{0xFF, 0xD1} + bits("00"), -229},
        {tables + progressiveFrame + scan, -227},
        {tables + progressiveFrame + segment(0xDA, {1, 1, 0, 0, 0, 0x20}), -226},
    };
    std::map<int, std::string> messages;
    for (const auto& c : cases) {
        EXPECT_EQ(statusOf(soi + c.first), c.second) << &c - cases;
        // Cases may share a status; emplace() keeps the first message for it.
        if (c.second != 0)
            messages.emplace(c.second, load(soi + c.first).errorMessage());
    }
    // Each says what went wrong, after the words that every decoder uses.
    std::set<std::string> distinct;
    for (const auto& [status, message] : messages) {
        EXPECT_TRUE(message.starts_with("Image decoding failed: ")) << status;
        distinct.insert(message);
    }
    // Fewer distinct texts than statuses would mean that two different faults read the same.
    EXPECT_EQ(distinct.size(), messages.size());

    // Junk before the start marker is skipped, but the search has an end: 4000 bytes pass and 4096
    // do not.
    EXPECT_EQ(statusOf(ByteVector(4000) + soi + picture), 0);
    EXPECT_EQ(statusOf(ByteVector(4096) + soi + picture), -239);
    // A callback that returns -1 reports a read error, which has a status apart from those of
    // damaged data.
    EXPECT_EQ(statusOf({}, [](std::uint8_t*, int, bool&, void*) { return -1; }), -225);
}

ByteVector jfif(std::uint8_t unit, std::uint8_t x, std::uint8_t y) {
    // After the name and its zero come version 1.1, the unit (0 for a mere ratio, 1 per inch, 2
    // per centimetre), both densities in two bytes and an empty thumbnail.
    return segment(0xE0, text("JFIF") + ByteVector{0, 1, 1, unit, 0, x, 0, y, 0, 0});
}

/// One directory at offset 8 with the resolutions 300 / 1 and 300 / 2.
ByteVector exif(std::string_view byteOrder, std::uint32_t unit, std::uint32_t nextDirectory = 0,
                std::uint32_t valueOffset = 50) {
    ByteVector tiff = text(byteOrder);
    // Appends each value in `size` bytes: 42 in two bytes becomes 0, 42 for "MM" and 42, 0 for
    // anything else.
    const auto put = [&](std::initializer_list<std::uint32_t> values, int size) {
        for (const std::uint32_t value : values)
            for (int i = 0; i < size; ++i)
                tiff.push_back(std::uint8_t(value >> 8 * (byteOrder == "MM" ? size - 1 - i : i)));
    };
    // The header takes 8 bytes, the entry count 2, three entries 12 each and the link to the next
    // directory 4, which puts the two fractions at 50 and 58 and the end at 66. The default
    // offsets depend on this, so another entry would move them.
    put({42}, 2), put({8}, 4), put({3}, 2);
    put({282, 5}, 2), put({1, valueOffset}, 4);
    put({283, 5}, 2), put({1, 58}, 4);
    // The unit is a two-byte value stored in the entry itself; the 0 fills the rest of its four
    // bytes.
    put({296, 3}, 2), put({1}, 4), put({unit, 0}, 2);
    put({nextDirectory, 300, 1, 300, 2}, 4);
    return segment(0xE1, text("Exif") + ByteVector(2) + tiff);
}

TEST(JPEG, ReadsTheDensityFromJfifAndExif) {
    const struct {
        ByteVector segments;
        // The ratio is horizontal over vertical density and the resolution is the vertical one per
        // inch; -1 means unknown. So 96 by 48 gives 2 and 48, 100 per centimetre gives 254, and
        // Exif's 300 / 2 per centimetre gives 150 * 2.54 = 381. Exif without a unit leaves JFIF's
        // values in force, and Exif without any directory gives 1 and 72.
        float aspectRatio, resolution;
    } cases[] = {
        {{}, -1, -1},
        {jfif(0, 1, 2), 0.5, -1},
        {jfif(1, 96, 48), 2, 48},
        {jfif(2, 100, 100), 1, 254},
        {jfif(1, 1, 0), -1, -1},
        {exif("MM", 2), 2, 150},
        {exif("II", 3), 2, 381},
        {jfif(1, 96, 96) + exif("II", 1), 1, 96},
        {segment(0xE1, text("Exif") + ByteVector{0, 0, 'M', 'M', 0, 42, 0, 0, 0, 0}), 1, 72},
        {segment(0xE1, text("other")), -1, -1},
    };
    for (const auto& c : cases) {
        const Image image = load(soi + c.segments + picture);
        EXPECT_EQ(samplesOf(image), ByteVector(128, 128)) << &c - cases;
        EXPECT_EQ(image.pixelAspectRatio(), c.aspectRatio) << &c - cases;
        EXPECT_NEAR(image.resolution(), c.resolution, 0.001) << &c - cases;
    }
}

TEST(JPEG, IgnoresExifThatLoopsOrPointsOutside) {
    // In turn: a directory whose link leads back to itself at 8, a fraction far outside, one at 60
    // that would need bytes up to 68 of 66, and an unknown byte order. JFIF's values must survive
    // each of them, and the picture must still decode.
    for (const ByteVector& bad :
         {exif("MM", 2, 8), exif("II", 2, 0xFFFFFFFF), exif("MM", 2, 0, 60), exif("XX", 2)}) {
        const Image image = load(soi + jfif(1, 96, 48) + bad + picture);
        EXPECT_EQ(samplesOf(image), ByteVector(128, 128));
        EXPECT_EQ(image.pixelAspectRatio(), 2);
        EXPECT_EQ(image.resolution(), 48);
    }
}

TEST(JPEG, SaysWhyItRefusesAFile) {
    const ByteVector start = soi + tables;
    const std::pair<ByteVector, std::string_view> cases[] = {
        {fixture("arithmetic.jpg"), "arithmetic coding is not supported"},
        {start + segment(0xC0, {12, 0, 8, 0, 8, 1, 1, 0x11, 0}), "only 8-bit samples are supported"},
        {fixture("4x1.jpg"), "this sampling of the components is not supported"},
        {soi + segment(0xDB, ByteVector(64)), "damaged quantisation table segment"},
        {start + frame + scan, "damaged coded data or Huffman table"},
    };
    for (const auto& [file, reason] : cases)
        EXPECT_EQ(load(file).errorMessage(), "Image decoding failed: " + std::string(reason));
}

/// The RGB fixture with other headers: an Adobe segment with the transform given or none, the components'
/// ids, and a JFIF header or none.
ByteVector recoded(std::optional<std::uint8_t> adobeTransform, std::array<std::uint8_t, 3> ids,
                   bool hasJFIF) {
    const ByteVector file = fixture("rgb.jpg");
    ByteVector out = soi + (hasJFIF ? jfif(0, 1, 1) : ByteVector());
    // Steps from segment to segment by their lengths. This needs a file without filler bytes
    // between segments, and one that has an Adobe segment already, as none is added.
    for (std::size_t at = soi.size(); at + 4 <= file.size();) {
        const std::uint8_t marker = file[at + 1];
        const std::size_t size = std::size_t(file[at + 2] << 8 | file[at + 3]) - 2;
        ByteVector body(file.begin() + std::ptrdiff_t(at + 4), file.begin() + std::ptrdiff_t(at + 4 + size));
        at += 4 + size;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // In a frame the components follow 6 bytes and take 3 each, so the ids lie at 6, 9 and
            // 12. In a scan they lie at 1, 3 and 5. Both must change together, or the scan would
            // name components that the frame lacks.
            if (marker == 0xC0)
                body[6 + 3 * i] = ids[i];
            if (marker == 0xDA)
                body[1 + 2 * i] = ids[i];
        }
        // The transform comes after "Adobe" and three two-byte fields: 5 + 6 = 11.
        if (marker == 0xEE && adobeTransform)
            body[11] = *adobeTransform;
        if (marker != 0xEE || adobeTransform)
            out = out + segment(marker, body);
        // Coded data follows the scan header and has no length to step by, so the rest is copied
        // as it stands.
        if (marker == 0xDA)
            return out + ByteVector(file.begin() + std::ptrdiff_t(at), file.end());
    }
    return {};
}

TEST(JPEG, TellsRGBFromYCbCrAsTheHeadersSay) {
    constexpr std::array<std::uint8_t, 3> rgbIds = {'R', 'G', 'B'};
    constexpr std::array<std::uint8_t, 3> numberedIds = {1, 2, 3};
    // The samples that djpeg decoded from the RGB file, and the colours that they give as Y, Cb and Cr.
    const ByteVector samples = fixture("rgb.jpg.raw");
    ByteVector asYCbCr;
    for (std::size_t i = 0; i < samples.size(); i += 3) {
        // Chroma is stored around 128. The samples 100, 128, 228 give cr = 100 and so red 240,
        // green 29 and blue 100.
        const double y = samples[i], cb = samples[i + 1] - 128.0, cr = samples[i + 2] - 128.0;
        for (const double value : {y + 1.402 * cr, y - 0.344136 * cb - 0.714136 * cr, y + 1.772 * cb})
            asYCbCr.push_back(std::uint8_t(std::clamp(std::lround(value), 0L, 255L)));
    }
    // The cases fix the precedence: a JFIF header means YCbCr whatever else is there, then the
    // Adobe transform decides, and without either the ids 'R', 'G', 'B' mean RGB.
    const struct {
        std::optional<std::uint8_t> adobeTransform;
        std::array<std::uint8_t, 3> ids;
        bool hasJFIF, isRGB;
    } cases[] = {
        {0, rgbIds, false, true},
        {std::nullopt, rgbIds, false, true},
        {0, numberedIds, false, true},
        {1, rgbIds, false, false},
        {std::nullopt, numberedIds, false, false},
        {std::nullopt, rgbIds, true, false},
        {0, numberedIds, true, false},
    };
    for (const auto& c : cases) {
        const Difference d = difference(samplesOf(load(recoded(c.adobeTransform, c.ids, c.hasJFIF))),
                                        c.isRGB ? samples : asYCbCr);
        // The expected colours are computed from rounded samples, and an error of one step in Cb
        // grows to 1.772 in blue, hence the wider limit.
        EXPECT_LE(d.largest, c.isRGB ? 2 : 4) << &c - cases;
        EXPECT_LE(d.rms, 0.6) << &c - cases;
    }
}

} // namespace
} // namespace tintra
