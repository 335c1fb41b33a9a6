/*
 * Checks conversions between pixel types on rows that repeat a single pixel. convert() builds such
 * a row, converts it in one call and returns one pixel of the result after checking that all are
 * equal, so the tests compare just a few bytes. One test lists special rules with their values;
 * the other runs a grey through every pair of types.
 */
#include "support.h"

namespace tintra {
namespace {

using enum PixelType;

// Gives the bytes as they lie in memory. Whole numbers need the explicit type, since {32768, 0}
// alone would deduce int and give four bytes a sample.
template <class Sample>
ByteVector pixel(std::initializer_list<Sample> samples) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.begin());
    return {bytes, bytes + samples.size() * sizeof(Sample)};
}

/// Converts a row of that pixel, long enough for the vector loops and their tails, at an odd address.
ByteVector convert(PixelType from, const ByteVector& source, PixelType to) {
    const int width = 35;
    ByteVector row = {0};
    for (int x = 0; x < width; ++x)
        row = row + source;
    // The view borrows the row, which is declared first and so outlives it. Starting at row[1]
    // leaves the samples unaligned.
    Image image;
    EXPECT_TRUE(image.makeView(from, &row[1], width, 1, int(row.size())) && image.convertTo(to));
    const ByteVector result = samplesOf(image);
    // Compares the row with itself shifted by one pixel, so every pixel must equal the one before
    // it.
    EXPECT_TRUE(std::equal(result.begin() + pixelTypeSize(to), result.end(), result.begin()));
    return {result.begin(), result.begin() + pixelTypeSize(to)};
}

TEST(Scanline, FollowsTheRuleOfEachPairOfTypes) {
    const struct {
        PixelType from;
        ByteVector source;
        PixelType to;
        ByteVector expected;
    } cases[] = {
        // Between plain 8-bit types grey is red; through floats it is the mean.
        {rgb8, {10, 20, 30}, l8, {10}},
        {rgba8, {10, 20, 30, 40}, la8, {10, 40}},
        {rgb8, {10, 20, 30}, l16, pixel<std::uint16_t>({20 * 257})},
        {rgbaf32, pixel({0.1f, 0.2f, 0.3f, 1.0f}), l8, {51}},
        {rgb8, {10, 20, 30}, rgba8, {10, 20, 30, 255}},
        {la8, {7, 9}, rgb8, {7, 7, 7}},
        {rgbap8, {128, 64, 0, 128}, rgba8, {255, 128, 0, 128}},
        {rgbap8, {5, 6, 7, 0}, rgba8, {5, 6, 7, 0}},
        {rgba16, pixel<std::uint16_t>({65535, 0, 0, 32768}), rgbap16,
         pixel<std::uint16_t>({32768, 0, 0, 32768})},
        {rgbaf32, pixel({1.0f, 0.5f, 0.0f, 0.5f}), lapf32, pixel({0.25f, 0.5f})},
        // Out of range: floats pass, integers saturate.
        {rgbap8, {200, 0, 0, 100}, rgb8, {255, 0, 0}},
        {rgbaf32, pixel({-1.0f, 1e30f, NAN, 2.0f}), rgba8, {0, 255, 0, 255}},
        {lf32, pixel({-3.0f}), rgbf32, pixel({-3.0f, -3.0f, -3.0f})},
    };
    // Worked values: 64 at alpha 128 is 64 * 255 / 128 = 127.5, rounded to 128, while at alpha 0
    // the colour stays as it is. A grey of 0.5 at alpha 0.5 is stored premultiplied as 0.25.
    for (const auto& c : cases)
        EXPECT_EQ(convert(c.from, c.source, c.to), c.expected) << &c - cases;
}

TEST(Scanline, AGreyKeepsItsValueBetweenAllEighteenTypes) {
    // Grey 1/3 at alpha 0.6 is exact in 8 bits, premultiplied or not.
    const auto greyAs = [](int type, bool isOpaque) {
        // The number of a type encodes its layout: type % 3 is the component (8-bit, 16-bit,
        // float), type / 3 % 3 is no alpha, alpha or premultiplied, and 9 upwards have three
        // colours.
        const int kind = type / 3 % 3;
        const double alpha = isOpaque ? 1 : 0.6;
        std::vector<double> values(type >= 9 ? 3 : 1, (kind == 2 ? alpha : 1) / 3);
        if (kind != 0)
            values.push_back(alpha);
        return values;
    };
    for (int from = 0; from < numPixelTypes; ++from) {
        ByteVector source;
        for (const double v : greyAs(from, false)) {
            const ByteVector encodings[] = {{std::uint8_t(std::lround(v * 255))},
                                            pixel({std::uint16_t(std::lround(v * 65535))}),
                                            pixel({float(v)})};
            source = source + encodings[from % 3];
        }
        for (int to = 0; to < numPixelTypes; ++to) {
            const ByteVector result = convert(PixelType(from), source, PixelType(to));
            // A source without alpha must come out opaque, so premultiplied targets then hold 1/3
            // and not 0.2.
            const std::vector<double> expected = greyAs(to, from / 3 % 3 == 0);
            ASSERT_EQ(result.size(), expected.size() << to % 3);
            for (std::size_t c = 0; c < expected.size(); ++c) {
                const double actual = to % 3 == 0   ? result[c] / 255.0
                                      : to % 3 == 1 ? vanta::loadLE<std::uint16_t>(&result[2 * c]) / 65535.0
                                                    : vanta::loadLE<float>(&result[4 * c]);
                // Even a single 16-bit step, about 0.000015, would exceed the tolerance.
                EXPECT_NEAR(actual, expected[c], 1e-6) << from << " to " << to;
            }
        }
    }
}

} // namespace
} // namespace tintra
