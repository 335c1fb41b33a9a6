/*
 * Pins down number parsing and the conversions between UTF-8 and UTF-16, mostly at their edges:
 * unfinished numbers, malformed sequences and buffers that are too small. Tables list each input
 * with the expected value and, for numbers, how many characters were consumed.
 */
#include "vanta/core/number_parser.h"
#include "vanta/core/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanta {
namespace {

TEST(NumberParser, ReadsTheLongestNumber) {
    // Leading blanks count towards the length, and so does the dangling e of "1e". The exponent
    // 4294967297 would wrap to 1 in 32 bits and give 10 instead of infinity. Without floats,
    // 3000000000 is held to the largest int. A vertical tab is not skipped as a blank.
    const struct {
        const char* text;
        bool allowFloat;
        double value;
        std::size_t length;
        bool found = true;
    } cases[] = {
        {"  -12.5e1", true, -125, 9},
        {"+.25E-2dB", true, 0.0025, 7},
        {"0x1F", false, 31, 4},
        {"0x1.8p3", true, 12, 7},
        {"1e", true, 1, 2},
        {"0e999", true, 0, 5},
        {"1e4294967297", true, INFINITY, 12},
        {"INFINITY", true, INFINITY, 8},
        {"-infin", true, -INFINITY, 4},
        {"inf", false, 0, 0, false},
        {"3000000000", false, 2147483647, 10},
        {"1.5", false, 1, 1},
        {" -abc", true, 0, 2, false},
        {"\v1", true, 0, 0, false},
        {"", true, 0, 0, false},
    };
    for (const auto& c : cases) {
        const ParsedNumber number = stb__clex_parse_number_literal(c.text, c.allowFloat);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.length, c.length) << c.text;
        EXPECT_EQ(number.found, c.found) << c.text;
    }
    // NaN equals nothing, itself included, so it cannot be a row of the table.
    const double negativeNan = stb__clex_parse_number_literal("-NaN").value;
    EXPECT_TRUE(std::isnan(negativeNan) && std::signbit(negativeNan));
    // Read as one whole number, 400 digits would exceed the range of a double.
    EXPECT_NEAR(stb__clex_parse_number_literal("0." + std::string(400, '3')).value, 1.0 / 3, 1e-14);
}

TEST(Utf8, DecodesWhatItEncodesAndReplacesTheMalformed) {
    const auto decode = [](std::string_view text) {
        std::u32string decoded;
        // popCodePoint takes what it decodes off the front of the view, which is what ends the
        // loop.
        while (!text.empty())
            decoded += popCodePoint(text);
        return decoded;
    };
    // One character for each encoded length, from one to four bytes.
    const std::u32string characters = U"a°⏎\U0001F3A7";
    std::string encoded;
    for (const char32_t character : characters)
        appendUtf8(encoded, character);
    EXPECT_EQ(encoded, "a°⏎\xF0\x9F\x8E\xA7");
    EXPECT_TRUE(decode(encoded) == characters);

    // A lone continuation byte, an overlong zero, a cut sequence, a surrogate and a value above
    // U+10FFFF. Each byte of a malformed sequence yields its own replacement character.
    for (const std::string_view bad : {"\x80", "\xC0\x80", "\xE2\x8F", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"})
        EXPECT_TRUE(decode(bad) == std::u32string(bad.size(), replacementCharacter));
}

TEST(Utf16, ConvertsBothWaysAndNeverSplitsAPair) {
    EXPECT_TRUE(toUtf16("°µ⏎\U0001F3A7\x80") == u"°µ⏎\U0001F3A7\uFFFD");
    EXPECT_EQ(toUtf8(u"°µ⏎\U0001F3A7"), "°µ⏎\U0001F3A7");
    // A low half alone, a high half followed by something else, and a high half at the end.
    EXPECT_EQ(toUtf8(u"\xDC00-\xD800-\xD800"), "\uFFFD-\uFFFD-\uFFFD");

    // Indexed by capacity, terminator included. With 0 nothing is written, so the # stays. With 3
    // the pair would need two units and the terminator a third, so only the degree sign fits.
    const std::u16string_view expected[] = {u"#", u"", u"°", u"°", u"°\U0001F3A7"};
    for (std::size_t capacity = 0; capacity < std::size(expected); ++capacity) {
        char16_t buffer[8] = u"#";
        copyText({buffer, capacity}, "°\U0001F3A7");
        EXPECT_TRUE(buffer == expected[capacity]) << capacity;
    }
}

TEST(CopyText, TerminatesAndNeverSplitsACharacter) {
    // The degree sign takes two bytes, so the full text needs a capacity of 5, and 4 still gives
    // "90".
    const char* expected[] = {"#", "", "9", "90", "90", "90°", "90°"};
    for (std::size_t capacity = 0; capacity < std::size(expected); ++capacity) {
        char buffer[8] = "#";
        copyText({buffer, capacity}, "90°");
        EXPECT_STREQ(buffer, expected[capacity]);
    }
}

} // namespace
} // namespace vanta
