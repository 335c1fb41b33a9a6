/*
 * Checks the QOIX decoder on ops spelled out bit by bit, then the encoder by a round trip. qoix()
 * puts a header before a body, decode() loads that file, and expectOps() joins a list of ops into
 * one stream and compares the whole picture at once. Ops build on the pixels before them, so the
 * order of a list matters and one wrong op also upsets those after it. A load that fails yields no
 * samples, which lets a refusal be compared with an empty list.
 */
#include "support.h"
#include "test_picture.h"
#include "tintra/codecs/qoix.h"
#include "tools/encoders/encoders.h"

namespace tintra {
namespace {

using enum PixelType;
using Samples = std::vector<int>;

// Braces fill it in this order: {13, 1, 1, 4, 8} is 13 by 1 pixels, version 1, four channels of 8
// bits.
struct Header {
    std::uint32_t width, height;
    std::uint8_t version, channels, depth;
    std::uint8_t colorSpace = 0, compression = 0;
};

/// With a pixel aspect ratio of 2 and a resolution of 96.
ByteVector qoix(Header h, const ByteVector& body) {
    return text("qoix") + bigEndian32(h.width) + bigEndian32(h.height) +
           ByteVector{h.version, h.channels, h.depth, h.colorSpace, h.compression} + bigEndian32(0x40000000) +
           bigEndian32(0x42C00000) + body;
}

// Must not count as ops: in 8-bit colour 0xFF zeroes the rest of a row, yet pixels left over when
// the ops run out are expected to repeat the last one.
const ByteVector padding(4, 0xFF);

/// At the depth of the file.
Samples decode(Header header, const ByteVector& ops) {
    const Image image = load(qoix(header, ops));
    Samples samples;
    // A 10-bit value fills the upper bits of a 16-bit sample, so the shift gives it back: 512
    // loads as 32800, and 32800 >> 6 is 512.
    if (header.depth == 8)
        std::ranges::copy(samplesOf(image), std::back_inserter(samples));
    else
        std::ranges::transform(samplesOf<std::uint16_t>(image), std::back_inserter(samples),
                               [](int v) { return v >> 6; });
    return samples;
}

/// An op written by hand, and the samples that it was worked out to give.
struct Op {
    const char* bits;
    Samples gives;
};

// Ops need not end on whole bytes, because their digits are joined before they are packed. Sizes
// are compared too, so the `gives` lists must add up to width * height * channels.
void expectOps(Header header, std::initializer_list<Op> ops) {
    std::string stream;
    Samples expected;
    for (const Op& op : ops) {
        stream += op.bits;
        expected.insert(expected.end(), op.gives.begin(), op.gives.end());
    }
    EXPECT_EQ(decode(header, bits(stream) + padding), expected);
}

// Green is a biased difference that red and blue share. From {10, 20, 30}, "0 000 00 11" takes 4
// from green, and red and blue move by -4 - 1 and -4 + 2, giving {5, 16, 28}. With the rising
// green of the next op the same two fields mean -2 and +1. Sums wrap at 256.
TEST(QOIX, ReadsEveryOpOf8BitColour) {
    // A change of alpha gives no pixel by itself but applies to the op after it. Slots fill in
    // order with the pixels that ops spell out: slot 1 is {5, 16, 28, 40} and slot 6 is {1, 2, 3,
    // 39}, as neither an index nor a run takes one.
    expectOps({13, 1, 1, 4, 8}, {
                                    {"10 000101", {0, 0, 0, 0}},
                                    {"11111110 00001010 00010100 00011110 00101000", {10, 20, 30, 40}},
                                    {"0 000 00 11", {5, 16, 28, 40}},
                                    {"0 111 00 11", {6, 19, 32, 40}},
                                    {"110 00000 0000 1111", {238, 3, 23, 40}},
                                    {"11100 1111111 000000 111111", {13, 66, 117, 40}},
                                    {"11101 000  11110 001", {13, 66, 117, 36, 13, 66, 117, 36}},
                                    {"11111100 00000111", {7, 7, 7, 36}},
                                    {"11101 111  11111101 00000001 00000010 00000011", {1, 2, 3, 39}},
                                    {"10 000001", {5, 16, 28, 40}},
                                    {"10 000110", {1, 2, 3, 39}},
                                    {"", {1, 2, 3, 39}},
                                });
}

TEST(QOIX, ReadsEveryOpOf8BitGrey) {
    // The last run asks for more than the two pixels left, so it stops with the picture and the op
    // behind it has no effect.
    expectOps({13, 1, 1, 2, 8}, {
                                    {"0 000", {252, 255}},
                                    {"100 11111", {11, 255}},
                                    {"1011 0001  1010 01100100", {100, 248}},
                                    {"1011 0000 00000101 00000110", {5, 6}},
                                    {"1101", {5, 6, 5, 6}},
                                    {"1011 1111  1111 00000000", {5, 13, 5, 13, 5, 13, 5, 13}},
                                    {"0 111", {8, 13}},
                                    {"1111 11111111  0 000", {8, 13, 8, 13}},
                                });
}

// Version 2 differences are two's complement, not biased: "0 100" is -4, and 0 - 4 wraps to 1020.
// Adding 31 then wraps to 27.
TEST(QOIX, ReadsEveryOpOf10BitGrey) {
    expectOps({9, 1, 2, 2, 10}, {
                                    {"0 100", {1020, 1023}},
                                    {"10 011111", {27, 1023}},
                                    {"11110 1000000", {987, 1023}},
                                    {"111110 100000  1110 1000000000", {475, 991}},
                                    {"11111110 0000000101 0000000110", {5, 6}},
                                    {"110 001", {5, 6, 5, 6}},
                                    {"0 011", {8, 6}},
                                    {"11111111  0 001", {0, 0}},
                                });
    // A run field of 111 takes its length from a further byte, where 1 means nine pixels.
    EXPECT_EQ(decode({10, 1, 2, 1, 10}, bits("110 111 00000001  0 001") + padding),
              (Samples{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(QOIX, ReadsEveryOpOf10BitColour) {
    expectOps({10, 1, 2, 4, 10},
              {
                  {"0 01111 1000 0111", {7, 15, 22, 1023}},
                  {"10 1000 100 011", {1019, 7, 17, 1023}},
                  {"110 0111111 100000 000001", {26, 70, 81, 1023}},
                  {"11101 10000  11100 011111111 10000000 00000010", {153, 325, 338, 1007}},
                  {"111110 01111111  11110 001", {153, 325, 338, 110, 153, 325, 338, 110}},
                  {"11111100 1000000000", {512, 512, 512, 110}},
                  {"11111101 0000000001 0000000010 0000000011", {1, 2, 3, 110}},
                  {"11111110 0000000100 0000000101 0000000110 0000000111", {4, 5, 6, 7}},
                  {"11111111", {0, 0, 0, 0}},
              });
    // Before version 2 grey used these ops too, without their red and blue fields.
    expectOps({6, 1, 1, 2, 10}, {
                                    {"0 01111", {15, 1023}},
                                    {"10 1000", {7, 1023}},
                                    {"110 0111111", {70, 1023}},
                                    {"11100 100000000", {838, 1023}},
                                    {"11111101 0000000011", {3, 1023}},
                                    {"11111110 0000000100 0000000101", {4, 5}},
                                });
}

// In the second row of the first picture, the left neighbour 6, upper 20 and corner 10 predict 6 +
// 20 - 10 = 16, and the op adds 1. Next, 17, 5 and 20 predict the smaller, 5; then 7, 30 and 5
// predict the larger, 30.
TEST(QOIX, PredictsFromTheRowAbove) {
    // Median edge: up in the first column, then the gradient, the smaller and the larger neighbour.
    expectOps({4, 2, 2, 1, 10}, {{"10 001010  10 001010  10 110001  10 011001", {10, 20, 5, 30}},
                                 {"10 111100", {10 - 4}},
                                 {"0 001", {6 + 20 - 10 + 1}},
                                 {"0 010", {5 + 2}},
                                 {"0 000", {30}}});
    // Average, rounded up; in the first column with the end of the row above.
    expectOps({2, 2, 1, 1, 8}, {{"1010 00001010  1010 00010101", {10, 21}}, {"0 100  0 100", {16, 19}}});
    expectOps({2, 2, 1, 1, 10}, {{"0 01010  0 01011", {10, 21}}, {"0 00000  0 00000", {16, 19}}});
}

TEST(QOIX, RunsCrossRows) {
    // 0x35 lowers each channel from 0 to 255. A long run holds its length less one in ten bits, so
    // 1 + 624 * 1024 + 623 pixels make exactly 600 rows of 1066. The last row has an op for its
    // first pixel only.
    ByteVector ops = {0x35};
    for (int i = 0; i < 624; ++i)
        ops = ops + ByteVector{0xFB, 0xFF};
    const Image image = load(qoix({1066, 601, 1, 3, 8}, ops + ByteVector{0xFA, 0x6E, 0xFC, 0} + padding));
    EXPECT_TRUE(samplesOf(image) == ByteVector(1066 * 600 * 3, 255) + ByteVector(1066 * 3, 0));
    EXPECT_EQ(image.pixelAspectRatio(), 2);
    EXPECT_EQ(image.resolution(), 96);
}

TEST(QOIX, ARowEndedEarlyIsZeroAndAnOpCutShortRepeatsThePixel) {
    EXPECT_EQ(decode({2, 2, 1, 3, 8}, ByteVector{0xFC, 9, 0xFF, 0xFC, 7, 0xF0} + padding),
              (Samples{9, 9, 9, 0, 0, 0, 7, 7, 7, 7, 7, 7}));
    // Exactly four bytes, with no padding: the third literal has only half of its value.
    EXPECT_EQ(decode({4, 1, 1, 1, 8}, bits("1010 00000001  1010 00000010  1010 0000")),
              (Samples{1, 2, 2, 2}));
}

TEST(QOIX, Stretches10BitsTo16AndGivesTheChannelsWanted) {
    const ByteVector file = qoix({1, 1, 2, 3, 10}, bits("11111101 1111111111 1000000000 0000000000"));
    EXPECT_EQ(samplesOf<std::uint16_t>(load(file)), (std::vector<std::uint16_t>{65535, 32800, 0}));
    Image image;
    // Two channels asked of a three-channel file give red as grey, and an opaque alpha.
    ASSERT_TRUE(image.adopt(qoi10b_decode(file, 2).value(), 0));
    EXPECT_EQ(samplesOf<std::uint16_t>(image), (std::vector<std::uint16_t>{65535, 65535}));
    EXPECT_FALSE(qoi10b_decode(file, 5));
}

TEST(QOIX, TheLZ4BlockMustYieldExactlyTheStatedSize) {
    // The token 0x60 announces six literals and no match: the grey op 0xFC 7 and the four bytes of
    // padding.
    const ByteVector sixLiterals = ByteVector{0x60, 0xFC, 7} + padding;
    const Header header = {1, 1, 1, 3, 8, 0, 1};
    EXPECT_EQ(decode(header, bigEndian32(6) + sixLiterals), (Samples{7, 7, 7}));
    for (const std::uint32_t size : {5u, 7u, 0x7FFFFFFFu, 0x80000006u})
        EXPECT_EQ(decode(header, bigEndian32(size) + sixLiterals), Samples()) << size;
}

TEST(QOIX, RefusesWhatNoDecoderReads) {
    // Each header breaks one rule, such as no width, 8 bits in version 2, or colour space 2 with
    // two channels.
    const Header headers[] = {{0, 1, 1, 4, 8},    {20000, 20000, 1, 4, 8}, {0xFFFFFFFF, 1, 1, 4, 8},
                              {1, 1, 2, 4, 8},    {1, 1, 3, 4, 10},        {1, 1, 1, 5, 8},
                              {1, 1, 1, 4, 16},   {1, 1, 1, 4, 8, 3},      {1, 1, 1, 4, 8, 0, 2},
                              {1, 1, 1, 2, 8, 2}, {1, 1, 2, 2, 10, 2}};
    for (const Header& header : headers)
        EXPECT_STREQ(load(qoix(header, ByteVector(8))).errorMessage(), "Image decoding failed")
            << &header - headers;
    EXPECT_FALSE(load(qoix({1, 1, 1, 4, 8}, ByteVector(3))).isValid());
    EXPECT_FALSE(load(qoix({1, 1, 2, 4, 10}, ByteVector(4))).isValid());
    EXPECT_FALSE(load(qoix({1, 1, 2, 1, 10}, bits("11111100") + padding)).isValid());
    // The decoder accepts this size, so the refusal comes from the image's own limit and has
    // another message.
    EXPECT_STREQ(load(qoix({199'999'999, 1, 2, 4, 10}, ByteVector(8))).errorMessage(),
                 "Can't have an image that exceeds Tintra size limitations");
}

TEST(QOIXEncoder, Keeps8BitsExactlyAnd16BitsToHalfAStepOf10) {
    for (const PixelType type : {l8, la8, rgb8, rgba8, rgbap8, l16, la16, lap16, rgb16, rgba16, rgbap16})
        for (const encoders::QoixOptions options : {encoders::QoixOptions{true, 2}, {false, 1}}) {
            SCOPED_TRACE(int(type));
            const Image image = restlessPicture(type, 150, 120);
            const Image loaded = load(encoders::encodeQOIX(image, options));
            ASSERT_EQ(loaded.type(), type);
            // Ten bits cut the 16-bit range into steps of 65535 / 1023, about 64.06, so the
            // nearest level is at most 32.03 away.
            if (pixelTraits(type).component == Component::u8)
                EXPECT_TRUE(samplesOf(loaded) == samplesOf(image));
            else
                EXPECT_LE(
                    difference(samplesOf<std::uint16_t>(loaded), samplesOf<std::uint16_t>(image)).largest,
                    33);
        }
}

} // namespace
} // namespace tintra
