#include "glyphterm/console.h"

#include "tests/glyphterm/grid_text.h"

#include <gtest/gtest.h>

namespace glyphterm {
namespace {

using testing_support::gridText;

GT_Console consoleOf(int columns, int rows) {
    GT_Console console;
    console.size(columns, rows);
    return console;
}

TEST(Printing, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
    const struct {
        int column, row;
        const char* text;
        const char* grid;
    } cases[] = {
        {0, 0, "abcde", "abcd|e|"},
        {0, 0, "abcdefghijk", "abcd|efgh|ijk"},
        {0, 0, "abcdefghijkl", "efgh|ijkl|"},
        {0, 0, "a\nb", "a\nb||"},
        {-2, 1, "abc", "|c|"},
        {3, -1, "ab", "b||"},
        {3, 9, "ab", "||b"},
        {0, 0, "é→𝄞", "é→𝄞||"},
        {0, 0, "a\xFFz", "a\uFFFDz||"},
    };
    for (const auto& c : cases) {
        GT_Console console = consoleOf(4, 3);
        console.setCursor(c.column, c.row);
        console.print(c.text);
        EXPECT_EQ(gridText(console), c.grid) << c.text;
    }
}

TEST(Printing, ClearBlanksTheCellsAndResetsTheState) {
    GT_Console console = consoleOf(4, 2);
    console.printMarkup("<b><red><on_blue>abcde");
    console.clear();
    console.print("x");
    EXPECT_EQ(gridText(console), "x|");
    EXPECT_EQ(console.cell(0, 0), (GT_Cell{U'x', 0x08, 0}));
    EXPECT_EQ(console.cell(1, 0), (GT_Cell{U' ', 0x08, 0}));
}

TEST(Box, DrawsOnlyItsFrameAndOnlyInsideTheGrid) {
    const struct {
        int column, row, width, height;
        const char* grid;
    } cases[] = {
        {0, 0, 4, 3, "1223|4  5|6778"}, {1, 1, 2, 2, "| 13| 68"}, {-1, -1, 3, 3, " 5|78|"},
        {2, 1, 9, 9, "|  12|  4"},      {0, 0, 1, 3, "||"},       {0, 0, 3, 1, "||"},
    };
    for (const auto& c : cases) {
        GT_Console console = consoleOf(4, 3);
        console.box(c.column, c.row, c.width, c.height, {'1', '2', '3', '4', '5', '6', '7', '8'});
        EXPECT_EQ(gridText(console), c.grid);
    }
}

TEST(Markup, PrintsUpToTheFirstMalformedToken) {
    const char* const cases[][2] = {
        {"a&amp;b&lt;&gt;", "a&b<>"},
        {"a&nbsp;b", "a"},
        {"a&amp", "a"},
        {"a& b;", "a"},
        {"a&", "a"},
        {"a<red", "a"},
        {"a<", "a"},
        {"a</", "a"},
        {"a</b/>c", "a"},
        {"a<b/>c", "ac"},
        {"a<b/c", "ac"},
        {"a</b>c", "ac"},
        {"a>b", "a>b"},
        {"<nosuch>a", "a"},
    };
    for (const auto& [markup, text] : cases) {
        GT_Console console = consoleOf(16, 1);
        console.printMarkup(markup);
        EXPECT_EQ(gridText(console), text) << markup;
    }
}

TEST(Markup, TagsColourAndStyleWhatTheyEnclose) {
    const struct {
        const char* markup;
        std::uint8_t color, style;
    } cases[] = {
        {".<red>x", 0x01, 0},      {"<red>.</red>x", 0x08, 0},        {".<on_blue><yellow>x", 0x4B, 0},
        {".<on_white>x", 0xF8, 0}, {"<lcyan><red>.</any>x", 0x0E, 0}, {".<red/>x", 0x08, 0},
        {".<shiny>x", 0x08, 1},    {".<strong>x", 0x08, 2},           {".<b><u><blink>x", 0x08, 14},
        {"<u><b>.</b>x", 0x08, 4}, {".<on_b><on_><RED>x", 0x08, 0},   {"</red>.<black>x", 0x00, 0},
    };
    for (const auto& c : cases) {
        GT_Console console = consoleOf(4, 1);
        console.printMarkup(c.markup);
        EXPECT_EQ(console.cell(1, 0), (GT_Cell{U'x', c.color, c.style})) << c.markup;
    }
}

TEST(Markup, ChangesTheTopOfAFullStackInPlace) {
    GT_Console console = consoleOf(4, 1);
    for (int i = 0; i < 30; ++i)
        console.printMarkup("<red>");
    console.printMarkup("<green><blue><cyan>a</cyan>b");
    EXPECT_EQ(console.cell(0, 0).foreground(), 6);
    EXPECT_EQ(console.cell(1, 0).foreground(), 1);
}

} // namespace
} // namespace glyphterm
