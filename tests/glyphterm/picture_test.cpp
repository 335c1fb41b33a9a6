#include "glyphterm/picture.h"

#include "tests/glyphterm/grid_text.h"
#include "tools/console_art/xp_encoder.h"
#include "vanta/core/file.h"

#include <gtest/gtest.h>

#include <climits>

namespace glyphterm {
namespace {

using testing_support::gridText;
using File = vanta::Vec<std::uint8_t>;

/// Compressed by gzip itself. Layer 0 is "ab█" over "de☺"; layer 1 is a transparent cell and an "X".
File twoLayers() {
    return vanta::readFile(TEST_DATA_DIR "/two_layers.xp").value();
}

/// A file of the given numbers followed by `cellCount` cells.
File fileOf(std::initializer_list<int> numbers, int cellCount) {
    File content;
    for (const int number : numbers)
        vanta::appendLE<std::int32_t>(content, number);
    for (int i = 0; i < cellCount * 10; ++i)
        content.pushBack('#');
    return console_art::gzip(content);
}

std::string printed(vanta::Bytes file) {
    GT_Console console;
    console.size(4, 2);
    console.printXP(file);
    return gridText(console);
}

TEST(Picture, PrintsTheChosenLayersAtTheCursor) {
    const struct {
        int column, row, mask;
        const char* grid;
    } cases[] = {
        {0, 0, -1, "aX█.|de☺.|"}, {0, 0, 1, "ab█.|de☺.|"},     {0, 0, 2, ".X..|....|"},
        {0, 0, 4, "....|....|"},  {2, 1, 1, "....|..ab|  de"}, {-1, -1, 1, "e☺..|....|"},
    };
    for (const auto& c : cases) {
        GT_Console console;
        console.size(4, 3);
        console.print("........");
        console.setCursor(c.column, c.row);
        console.printXP(twoLayers(), c.mask);
        EXPECT_EQ(gridText(console), c.grid);
        EXPECT_EQ(console.state().column, c.column);
    }
}

TEST(Picture, TakesTheNearestColoursOfThePaletteInUse) {
    GT_Console console;
    console.size(4, 2);
    console.setStyle(style::bold);
    console.printXP(twoLayers(), 1);
    EXPECT_EQ(console.cell(1, 0), (GT_Cell{U'b', 0x49, style::bold})); // (250, 10, 10) on (0, 0, 120)
    EXPECT_EQ(console.state().foreground, 10);                         // of the last cell
    EXPECT_EQ(console.state().background, 1);

    Palette palette = console.palette();
    palette[3] = palette[5] = {250, 10, 10, 255};
    console.setPalette(palette);
    console.printXP(twoLayers(), 1);
    EXPECT_EQ(console.cell(1, 0).color, 0x43);
}

TEST(Picture, IsRefusedWhenItsCountsDoNotFitItsData) {
    ASSERT_EQ(printed(fileOf({-1, 1, 2, 2}, 4)), "##|##");
    ASSERT_EQ(printed(fileOf({-1, 9, 0, INT_MAX, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 1)), "#|");
    const File damaged[] = {
        fileOf({-1, 1, 2, 2}, 3),
        fileOf({-1, 2, 2, 2}, 4),
        fileOf({-1, 0, 2, 2}, 4),
        fileOf({-1, -1, 2, 2}, 4),
        fileOf({-1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 1),
        fileOf({-1, 1, -2, -2}, 4),
        fileOf({-1, 1, 65536, 65536}, 4),
        fileOf({-1, 1, INT_MAX, INT_MAX}, 4),
    };
    for (const File& file : damaged)
        EXPECT_EQ(printed(file), "|") << &file - damaged;
}

TEST(Picture, IsRefusedWhenItsGzipMemberIsDamaged) {
    const File sound = twoLayers();
    for (std::size_t length = 0; length < sound.size(); ++length)
        EXPECT_EQ(printed(File(sound.span().first(length))), "|") << length;

    const std::size_t sizeField = sound.size() - 4;
    const std::pair<std::size_t, int> changes[] = {
        {0, 1},
        {1, 1},
        {2, 1},
        {3, 8},
        {sizeField, 1},
        {sizeField, -1},
        {sizeField + 3, 0x7F},
        {sizeField + 3, 0x80},
    };
    for (const auto& [offset, amount] : changes) {
        File file(sound.span());
        file[offset] = std::uint8_t(file[offset] + amount);
        EXPECT_EQ(printed(file), "|") << offset;
    }
}

} // namespace
} // namespace glyphterm
