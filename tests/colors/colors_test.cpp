/*
 * Checks the CSS colour parser and the conversions between colour spaces against tables of inputs
 * and expected results. Parsed colours are reduced to one 32-bit number, so that an expectation
 * reads like an eight-digit hex literal, and failures are matched by their exact message.
 */
#include "colors/named_colors.h"
#include "colors/parser.h"

#include <gtest/gtest.h>

namespace colors {
namespace {

using namespace std::string_view_literals;

std::uint32_t packed(const Color& color) {
    const auto [r, g, b, a] = toRGBA8(color);
    // Red goes on top: 255, 128, 0, 255 gives 0xFF8000FF. Red is widened first because from 128 up
    // it would not fit a signed int once shifted by 24.
    return std::uint32_t(r) << 24 | g << 16 | b << 8 | a;
}

TEST(CSSColor, ReadsEveryForm) {
    // Hues wrap around the circle: -100grad is -90 degrees, thus 270, and 600 is 240. The sv
    // suffix keeps the text behind the embedded zero, which a plain literal would lose. Some rows
    // pin leniency, such as the missing closing bracket of an rgb colour.
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {" \tBlack\r\n", 0x000000FF},
        {"transparent", 0},
        {"cornflowerblue", 0x6495EDFF},
        {"red\0 ignored"sv, 0xFF0000FF},
        {"#fA3", 0xFFAA33FF},
        {"#0f08", 0x00FF0088},
        {"#12aBef", 0x12ABEFFF},
        {"#12345678", 0x12345678},
        {"gray(40%)", 0x666666FF},
        {"gray ( 200 , .5 )", 0xC8C8C880},
        {"rgb(255 16 1)", 0xFF1001FF},
        {"rgb(100%, 20%, 0%", 0xFF3300FF},
        {"rgb(300, -5, +1.6e+1)", 0xFF0010FF},
        {"rgb(0e999, 1e999, 160E-1)", 0x00FF10FF},
        {"rgb()", 0x000000FF},
        {"rgb(+0000000000000000000000000000001)", 0x010000FF},
        {"rgba(1, 2, 3, 50%)", 0x01020380},
        {"hsl(120, 100%, 50%)", 0x00FF00FF},
        {"hsl 45deg, 100%, 50%", 0xFFBF00FF},
        {"hsl(0.5turn, 100%, 25%)", 0x008080FF},
        {"hsl(3.1416rad, 200%, 50%)", 0x00FFFFFF},
        {"hsl(-100grad, 100%, 50%)", 0x8000FFFF},
        {"hsl(1e99, 100%, 50%)", 0xFF0000FF},
        {"hsla(600, 100%, 75%, 0.2)", 0x8080FF33},
    };
    for (const auto& [text, expected] : cases) {
        const ParsedColor parsed = parseCSSColor(text);
        EXPECT_TRUE(parsed.ok) << text << ": " << parsed.error;
        EXPECT_EQ(packed(parsed.color), expected) << text;
        // HSL input must stay HSL after parsing; only packed() converts it.
        EXPECT_EQ(colorspaceOf(parsed.color),
                  text.starts_with("hsl") ? Colorspace::hslaf32 : Colorspace::rgbaf32);
    }
}

TEST(CSSColor, FindsEveryName) {
    // The loop below would also pass with names missing from the table, so the count is pinned as
    // well.
    EXPECT_EQ(std::size(namedColors), 148u);
    for (const auto& [name, value] : namedColors)
        EXPECT_EQ(packed(parseCSSColor(name).color), value) << name;
}

TEST(CSSColor, SaysWhatIsWrong) {
    // Each message is paired with the texts that must produce it; the last row expects a failure
    // with an empty message.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"Expected 3, 4, 6, or 8 digits in hex literal", {"#", "#12", "#12345", "#1234567g"}},
        {"Expected ( in color string", {"rgb", "rgba 1,2,3,4"}},
        {"Expected , in color string", {"rgba(0,0,0)", "hsl(1 2% 3%)", "hsl(1de,2%,3%)", "hsla(1,2%,3%)"}},
        {"Expected ) in color string", {"gray(200"}},
        {"Expected % in color string", {"hsl(120, 100, 50%)", "hsl(120, 100%, 50)"}},
        {"Can't recognize color string", {"RGB(1,2,3)", "redx", "rebeccapurple"}},
        {"Unexpected char in named color", {"", " ", "gre", "7"}},
        {"Expected end of input at the end of color string",
         {"red;", "#123456789", "rgb(1,2,3,4)", "grayish"}},
        {"", {"rgb(1.,2,3)", "rgb(00000000000000000000000000000001)"}},
    };
    for (const auto& [message, texts] : cases) {
        for (const std::string_view text : texts) {
            const ParsedColor parsed = parseCSSColor(text);
            EXPECT_FALSE(parsed.ok) << text;
            EXPECT_EQ(parsed.error, message) << text;
            EXPECT_EQ(parsed.color, Color(RGBA8{0, 0, 0, 0})) << text;
        }
    }
}

TEST(Color, ConvertsBetweenSpaces) {
    // 0.5 becomes 128 because 127.5 rounds up, and 8 bits widen to 16 by a factor of 257, so 128
    // gives 32896. The last row stays in its own space, where a hue of 400 must not be wrapped.
    const std::pair<Color, Color> cases[] = {
        {RGBAf{1, 0.5f, 0, 1}, RGBA8{255, 128, 0, 255}},
        {RGBAf{7, -1, 0, 1}, RGBA8{255, 0, 0, 255}},
        {RGBA8{255, 1, 0, 128}, RGBA16{65535, 257, 0, 32896}},
        {RGBA16{65535, 0, 13107, 0}, RGBAf{1, 0, 0.2f, 0}},
        {HSLAf{45, 1, 0.5f, 0.25f}, RGBAf{1, 0.75f, 0, 0.25f}},
        {HSLAf{400, 1, 0.5f, 1}, HSLAf{400, 1, 0.5f, 1}},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(toColorSpace(from, colorspaceOf(to)), to);
}

TEST(ColorDeathTest, NothingConvertsIntoHSLA) {
    // The empty pattern accepts whatever the dying process prints.
    EXPECT_DEATH(toColorSpace(RGBA8{}, Colorspace::hslaf32), "");
}

} // namespace
} // namespace colors
