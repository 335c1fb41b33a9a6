/*
 * Checks the stages of the SQZ decoder one by one, then whole streams, then the encoder. Scan
 * order, subband schedule, bit planes, wavelet and colour are each compared with values worked out
 * by hand or with a plain second implementation. The whole-stream tests put a header() before
 * hand-written bits or take the output of encodeSQZ(). The encoder tests judge the decoded picture
 * by its largest or its mean error, so they rely on the decoder being right.
 */
#include "support.h"
#include "test_picture.h"
#include "tintra/codecs/sqz_bitplanes.h"
#include "tintra/codecs/sqz_color.h"
#include "tintra/codecs/sqz_wavelet.h"
#include "tools/encoders/encoders.h"

namespace tintra {
namespace {

using Positions = std::vector<SqzPosition>;
using Plane = std::vector<std::int16_t>;

constexpr SqzScan allScans[] = {SqzScan::raster, SqzScan::snake, SqzScan::morton, SqzScan::hilbert};

Positions scanOf(SqzScan scan, int width, int height) {
    Positions positions(std::size_t(width * height));
    SQZ_scan(scan, width, height, positions.data());
    return positions;
}

TEST(SQZScan, FollowsPathsDrawnByHand) {
    // `from` is the index in the scan at which `path` begins, so a long scan can be checked just
    // where it turns. In the 10 by 7 snake the first block is 4 wide and ends at the bottom with
    // index 4 * 7 - 1 = 27; the second climbs and ends at the top with index 55.
    const struct {
        SqzScan scan;
        int width, height;
        std::size_t from;
        Positions path;
    } cases[] = {
        {SqzScan::raster, 3, 2, 2, {{2, 0}, {0, 1}}},
        {SqzScan::snake, 10, 7, 2, {{2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}, {0, 2}}},
        {SqzScan::snake, 10, 7, 27, {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {7, 5}}},
        {SqzScan::snake, 10, 7, 55, {{7, 0}, {8, 0}, {9, 0}, {9, 1}}},
        {SqzScan::snake, 930, 600, 930 * 15 - 1, {{929, 14}, {929, 15}, {928, 15}, {928, 16}}},
        // Blocks 4 and 5 wide give two columns, so they are 3 wide; 15 and 17 high leave even rests, so 13.
        {SqzScan::snake, 8, 53, 38, {{2, 12}, {3, 12}, {4, 12}, {5, 12}, {5, 11}}},
        // With an even height, rows alternate in the order of travel and not from the top.
        {SqzScan::snake, 12, 4, 15, {{0, 3}, {4, 3}, {5, 3}}},
        {SqzScan::morton, 3, 3, 0, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {SqzScan::morton, 2, 5, 3, {{1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {0, 4}}},
        {SqzScan::hilbert, 4, 4, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {2, 2}}},
        {SqzScan::hilbert, 3, 3, 0, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {2, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(std::equal(c.path.begin(), c.path.end(), &scanOf(c.scan, c.width, c.height)[c.from]))
            << &c - cases;
}

TEST(SQZScan, VisitsEveryPositionOnce) {
    for (const SqzScan scan : allScans)
        for (int width = 1; width <= 40; ++width)
            for (int height = 1; height <= 50; ++height) {
                // The scan has as many entries as there are cells, so a repeated or outside
                // position must leave some cell at 0. Counting the ones thus catches both.
                std::vector<int> visits(std::size_t(width * height));
                for (const auto [x, y] : scanOf(scan, width, height))
                    if (x < width && y < height)
                        ++visits[std::size_t(y * width + x)];
                ASSERT_EQ(std::ranges::count(visits, 1), width * height)
                    << int(scan) << " " << width << "x" << height;
            }
}

TEST(SQZSchedule, SendsCoarseBeforeFineAndLumaBeforeChroma) {
    // Two levels give 1 + 3 * 2 = 7 subbands for each of three planes, 21 in all; the first ten
    // are spelled out.
    const SqzSchedule schedule({SqzColorMode::oklab, SqzScan::raster, 17, 19, 2, true});
    // Plane, width, height, first row, first column, row step, start step.
    const std::vector<std::array<std::size_t, 7>> expected = {
        {0, 5, 5, 0, 0, 4, 0},  {0, 4, 5, 0, 5, 4, 1}, {0, 5, 5, 2, 0, 4, 1}, {0, 4, 5, 2, 5, 4, 2},
        {0, 8, 10, 0, 9, 2, 2}, {0, 9, 9, 1, 0, 2, 2}, {0, 8, 9, 1, 9, 2, 3}, {1, 5, 5, 0, 0, 4, 2},
        {2, 5, 5, 0, 0, 4, 2},  {1, 4, 5, 0, 5, 4, 3}};
    ASSERT_EQ(schedule.subbands().size(), 21u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rows of the three planes alternate in one buffer, so row r of plane p starts at (3 * r +
        // p) * 17. An origin of 107 is thus plane 0, row 2, column 5: 107 / 17 % 3, 107 / 51 and
        // 107 % 17.
        const SqzSubband& s = schedule.subbands()[i];
        EXPECT_EQ(
            (std::array{s.origin / 17 % 3, std::size_t(s.width), std::size_t(s.height), s.origin / (3 * 17),
                        s.origin % 17, s.rowStride / (3 * 17), std::size_t(s.startStep)}),
            expected[i]);
    }
}

TEST(SQZBitPlanes, DecodeStreamsWrittenByHand) {
    // The highest plane in four bits; then, for each plane, jumps (sign, count) and refinement bits.
    // Every stream is whole bytes, so the data ends exactly where its text does.
    std::string endless(151, '0');
    // Replaces the last zero, which leaves 150 zeros and a 1. Each pair of zeros doubles the
    // count, so this one is 2 to the power of 75. With 5 digits before and 4 after, the stream is
    // 160 bits, or 20 bytes.
    endless.back() = '1';
    // Counts are written 1 for 1, 001 for 2, 011 for 3 and 00001 for 4, and move through the
    // entries that are still zero; a jump past the end closes the pass. In "two whole planes", 2
    // lands on entry 1 and 1 on entry 2, then 2 closes. The next plane has entries 0 and 3 left,
    // so 2 lands on entry 3. The refinement bits 1 and 0 turn 2 into 3 and keep -2.
    const struct {
        const char* what;
        std::string stream;
        Plane expected;
    } cases[] = {
        {"no planes", "0000 0 1 0 1", {0, 0, 0, 0}},
        {"two whole planes", "0010  0 001  1 1  0 001   1 001  0 1  1 0  000000000000", {0, 3, -2, -1}},
        {"a pass that takes the last entry still closes",
         "0010  1 00001  0 1   0 00001  1  00000",
         {0, 0, 0, -3}},
        {"rounded to the middle once settled", "0101  0 1  0 00001   0 011", {16 + 7, 0, 0, 8}},
        {"not settled when the data ends with the pass", "0101  0 1  0 000000001", {16, 0, 0, 0}},
        {"ends after a sign", "0011  0 1  0 00001   0 00001  1   1 1  1 1  1", {6, -1, -1, -1}},
        {"ends after a whole pair", "0011  0 1  0 00001   0 00001  1   1 1  1 00", {6, -1, 0, -1}},
        {"ends with the cursor past the list", "0011  0 1  0 00001   0 00001  1   1 011  1", {6, 0, 0, -1}},
        {"ends after the 0 of a pair", "0011  0 1  1 0", {4, 0, 0, 0}},
        {"a count too long for any integer", "0001  0" + endless + "0000", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const ByteVector bytes = bits(c.stream);
        BitReader reader(bytes);
        SqzSubbandDecoder decoder;
        ASSERT_TRUE(decoder.SQZ_decode_init_subband(reader, 4));
        // Four bits can announce at most 15 planes, so this is enough for every stream. Passes
        // after the last plane or after the end of the data must change nothing.
        for (int pass = 0; pass < 15; ++pass)
            decoder.SQZ_decode_bitplane(reader);
        // Fills in the bits that never came: 16 with four lower bits unknown stands for 16 to 31
        // and becomes 23.
        decoder.SQZ_decode_round_coefficients();
        Plane plane(4);
        decoder.scatter({}, scanOf(SqzScan::raster, 4, 1).data(), plane.data());
        EXPECT_EQ(plane, c.expected) << c.what;
    }
}

/// One inverse 5/3 step as the textbooks write it, on interleaved samples.
void textbookInverse(Plane& line, double (*roundPrediction)(double)) {
    const int n = int(line.size());
    const auto neighbours = [&](int i) { return line[i > 0 ? i - 1 : 1] + line[i + 1 < n ? i + 1 : n - 2]; };
    // Even samples must be restored first, as the odd ones are predicted from their final values.
    // Sums are taken as int and then cut to 16 bits, which gives the wrapping.
    for (int i = 0; i < n; i += 2)
        line[i] = std::int16_t(line[i] - int(std::floor((neighbours(i) + 2) / 4.0)));
    for (int i = 1; i < n; i += 2)
        line[i] = std::int16_t(line[i] + int(roundPrediction(neighbours(i) / 2.0)));
}

TEST(SQZWavelet, RoundsRowsUpAndColumnsDownAndWrapsLikeTheTextbook) {
    std::mt19937 random(2);
    for (const auto& [width, height] : {std::pair{40, 18}, {37, 21}}) {
        Plane actual(std::size_t(width * height));
        // Samples over the full 16-bit range make the sums overflow, which real pictures would
        // seldom do.
        std::ranges::generate(actual, [&] { return std::int16_t(random()); });
        Plane expected = actual;
        // The coarse level comes first, since its result is the low band of the fine one. At step
        // 2 it uses every second row but only the left half of the columns.
        for (const int step : {2, 1}) {
            const int w = (width + step - 1) / step;
            const int h = (height + step - 1) / step;
            const auto transform = [&](int length, auto from, auto to, double (*round)(double)) {
                // The line is gathered in full before anything is written, because source and
                // target positions overlap.
                Plane line;
                for (int i = 0; i < length; ++i)
                    line.push_back(expected[from(i)]);
                textbookInverse(line, round);
                for (int i = 0; i < length; ++i)
                    expected[to(i)] = line[i];
            };
            for (int x = 0; x < w; ++x) {
                const auto column = [&](int y) { return y * step * width + x; };
                transform(h, column, column, std::floor);
            }
            // Columns hold low and high samples alternately, but rows hold all low samples first.
            // With w = 19, sample 5 of a row is read from 5 / 2 + 10 = 12.
            for (int start = 0; start < width * height; start += step * width)
                transform(
                    w, [&](int x) { return start + x / 2 + x % 2 * ((w + 1) / 2); },
                    [&](int x) { return start + x; }, std::ceil);
        }
        SQZ_idwt({.width = width, .height = height, .levels = 2}, actual.data(),
                 Plane(std::size_t(width) + 3).data());
        EXPECT_EQ(actual, expected);
    }
}

ByteVector colorOf(SqzColorMode mode, Plane samples) {
    ByteVector rgb(std::size_t(SQZ_number_of_planes(mode)));
    SQZ_color_process({.colorMode = mode, .width = 1, .height = 1}, samples.data(), rgb.data());
    return rgb;
}

TEST(SQZColor, MatchesValuesWorkedOutByHand) {
    EXPECT_EQ(colorOf(SqzColorMode::grey, {-28}), ByteVector{100});
    EXPECT_EQ(colorOf(SqzColorMode::grey, {32767}), ByteVector{255});
    // Here 10 - (31 >> 1) = -5, so green is 31 - 5 = 26, blue is -5 - (-21 >> 1) = 6 and red is 6
    // - 21 = -15, each plus 128.
    EXPECT_EQ(colorOf(SqzColorMode::ycocg, {10, -21, 31}), (ByteVector{113, 154, 134}));
    EXPECT_EQ(colorOf(SqzColorMode::logL1, {-21, 10, -20}), (ByteVector{89, 142, 110}));
    EXPECT_EQ(colorOf(SqzColorMode::oklab, {0, 0, 0}), (ByteVector{98, 98, 98}));
    EXPECT_EQ(colorOf(SqzColorMode::oklab, {32767, 0, 0}), (ByteVector{0, 0, 0})) << "lightness wraps";
}

TEST(SQZColor, OklabAgreesWithThePublishedCoordinatesOfThePrimaries) {
    const struct {
        double lightness, a, b;
        ByteVector rgb;
    } cases[] = {{0.627955, 0.224863, 0.125846, {255, 0, 0}},
                 {0.866440, -0.233888, 0.179498, {0, 255, 0}},
                 {0.452014, -0.032457, -0.311528, {0, 0, 255}},
                 {1, 0, 0, {255, 255, 255}}};
    for (const auto& c : cases) {
        // Oklab samples have 4096 steps to the unit, and lightness is stored less 0.5, so white is
        // 2048.
        const auto fixed = [](double value) { return std::int16_t(std::lround(value * 4096)); };
        const ByteVector rgb =
            colorOf(SqzColorMode::oklab, {fixed(c.lightness - 0.5), fixed(c.a), fixed(c.b)});
        EXPECT_LE(difference(rgb, c.rgb).largest, 2) << &c - cases;
    }
}

// Six bytes in all. Sizes are stored less one in 16 bits each, so 65536 is the largest that fits;
// the text must supply eight digits, 2 + 3 + 2 + 1.
ByteVector header(int width, int height, const char* modeLevelsScanSubsampling) {
    return ByteVector{0xA5} + bigEndian32(std::uint32_t(width - 1) << 16 | std::uint32_t(height - 1)) +
           bits(modeLevelsScanSubsampling);
}

TEST(SQZ, DecodesAWholeStreamWrittenByHand) {
    // LL holds an 8 at (1, 0), sent in four planes. HL and LH start one step later and HH two, all empty.
    const std::string none = " 0 000000001 ";
    const ByteVector body =
        bits("0100  0 001  0 010101 1" + none + "0  0000 0000" + none + "0  0000" + none + "0  00000000");
    const Image image = load(header(8, 8, "00 000 00 0") + body);
    ASSERT_EQ(image.type(), PixelType::l8);
    // The 8 is halved down the column to 4 and then along each row, which gives 4, 8, 4 above 2,
    // 4, 2, on a base of 128.
    EXPECT_EQ(samplesOf(image),
              (ByteVector{128, 132, 136, 132, 128, 128, 128, 128, 128, 130, 132, 130} + ByteVector(52, 128)));
}

TEST(SQZ, ChecksItsHeaderAndItsBuffer) {
    using enum SqzStatus;
    const ByteVector data = {0};
    // A side of 64 allows four levels (field 011) but not five, and a side of 7 is too short even
    // for one.
    const struct {
        ByteVector stream;
        std::size_t stride;
        SqzStatus status;
    } cases[] = {
        {header(64, 64, "00 011 00 0") + data, 64, ok},
        {header(64, 64, "00 100 00 0") + data, 64, corrupted},
        {header(7, 64, "00 000 00 0") + data, 64, corrupted},
        {header(8, 65536, "00 000 00 0") + data, 64, corrupted},
        {header(64, 64, "00 000 00 0"), 64, invalidParameter},
        {ByteVector(8), 64, invalidParameter},
        {header(64, 64, "00 000 00 0") + data, 65, invalidParameter},
        {header(64, 64, "10 000 00 0") + data, 192, bufferTooSmall},
    };
    for (const auto& c : cases) {
        ByteVector output(64 * 64);
        std::size_t size = output.size();
        EXPECT_EQ(SQZ_decode(c.stream, output.data(), c.stride, size, nullptr), c.status) << &c - cases;
        // The size is also an output: when the buffer is too small it becomes the size needed,
        // here three bytes a pixel; otherwise it keeps its value.
        EXPECT_EQ(size, output.size() * (c.status == bufferTooSmall ? 3 : 1));
    }
}

TEST(SQZEncoder, AWholeStreamLosesOnlyWhatItsColourModeDoes) {
    const std::pair<SqzColorMode, int> tolerances[] = {{SqzColorMode::grey, 0},
                                                       {SqzColorMode::ycocg, 0},
                                                       {SqzColorMode::oklab, 3},
                                                       {SqzColorMode::logL1, 1}};
    for (const auto& [mode, tolerance] : tolerances)
        for (const SqzScan scan : allScans) {
            const Image image =
                restlessPicture(mode == SqzColorMode::grey ? PixelType::l8 : PixelType::rgb8, 83, 70);
            const Image loaded = load(encoders::encodeSQZ(image, {.colorMode = mode, .scan = scan}));
            EXPECT_LE(difference(samplesOf(loaded), samplesOf(image)).largest, tolerance)
                << int(mode) << int(scan);
        }
}

TEST(SQZEncoder, KeepsToItsBudgetAndEveryDoublingImprovesThePicture) {
    const Image image = restlessPicture(PixelType::rgb8, 83, 70);
    double error = INFINITY;
    // Budgets are 7, 210, 420 and so on up to 6720. Seven bytes are the header and one byte of
    // data, and a header alone would be refused.
    for (std::size_t budget = 7; budget < 8000; budget *= budget == 7 ? 30 : 2) {
        const ByteVector stream = encoders::encodeSQZ(image, {.byteBudget = budget});
        EXPECT_EQ(stream.size(), budget);
        // A stream that failed to load would give an infinite error, which is never below the
        // previous one.
        const double previous =
            std::exchange(error, difference(samplesOf(load(stream)), samplesOf(image)).rms);
        EXPECT_LT(error, previous) << budget;
    }
}

} // namespace
} // namespace tintra
