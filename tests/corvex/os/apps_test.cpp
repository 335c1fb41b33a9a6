/*
 * Plays through the text console of the editor: its boot pictures, main menu and preset browser.
 * The stage sends keys, clicks, wheel steps and time, and the tests read the result as rows and
 * cells of the character grid, addressed as column, then row. Menu and list entries stand two rows
 * apart. Selection, scroll position and the loaded preset last from one step to the next, so the
 * tables of steps only work in their given order.
 */
#include "tests/corvex/os/console_stage.h"

#include <gtest/gtest.h>

#include <set>

namespace testing_support {
namespace {

using enum Key;

TEST(Boot, ShowsSixFramesThenTheBoxThenTheMenu) {
    ConsoleStage stage;
    stage.run(2); // Time does not count while the console is closed.
    stage.toggle();
    // A set grows only when a picture is new, so its size shows that the six differ and that the
    // sixth then stays.
    std::set<std::string> frames;
    for (int i = 0; i < 9; ++i) {
        frames.insert(gridText(stage.editor.console.grid()));
        EXPECT_EQ(frames.size(), std::min(i + 1, 6));
        EXPECT_EQ(stage.line(14), "       CORVEX OS v0.2");
        EXPECT_EQ(stage.cell(9, 14).color, 0x0B);
        EXPECT_EQ(stage.cell(0, 0).glyph, U' ');
        stage.tick(0.1);
    }
    // 0.9 seconds have passed since the console opened, and the box's corner has replaced the
    // blank cell.
    EXPECT_EQ(stage.cell(0, 0), (glyphterm::GT_Cell{U'▛', 0x0A}));
    stage.tick(0.25);
    // A tick of no length shows the state reached by the tick before it. The menu is still missing
    // at 1.15 seconds and there at 1.2.
    stage.tick(0);
    EXPECT_NE(stage.line(2), "QUOREL 2");
    stage.tick(0.05);
    stage.tick(0);
    EXPECT_EQ(stage.line(2), "QUOREL 2");
}

TEST(Boot, AClickSkipsItWithoutChoosingFromTheMenu) {
    ConsoleStage stage;
    stage.toggle();
    // Row 12 is where the menu has its exit, so a click that also reached the menu would close the
    // console.
    stage.click(stage.at(10, 12));
    EXPECT_TRUE(stage.isOpen());
    EXPECT_EQ(stage.line(8), "     → Presets");
}

TEST(MainMenu, NamesTheProduct) {
    ConsoleStage stage;
    stage.openMenu();
    EXPECT_EQ(stage.line(3), "v2.0.13");
    stage.editor.console.title = "A title that is too long";
    stage.tick();
    EXPECT_EQ(stage.line(2), "A title that is");
}

TEST(MainMenu, KeysMoveRoundTheItemsAndChooseInTheirDirection) {
    // Presets answers to right and enter, the exit to left and enter; the opposite arrow does
    // nothing. Up from the first entry wraps to the exit, and down from there wraps back.
    const struct {
        std::vector<Key> keys;
        const char* hint; // null when the console closes
    } cases[] = {
        {{leftArrow}, "↑Up ↓Down ⏎Browse presets"},
        {{rightArrow}, "↑Up ↓Down ⏎Load preset 1/25"},
        {{enter, escape}, "↑Up ↓Down ⏎Browse presets"},
        {{downArrow}, "↑Up ↓Down ⏎100% Size"},
        {{upArrow, rightArrow}, "↑Up ↓Down ⏎Exit to plug-in"},
        {{upArrow, downArrow}, "↑Up ↓Down ⏎Browse presets"},
        {{upArrow, leftArrow}, nullptr},
        {{upArrow, enter}, nullptr},
    };
    for (const auto& c : cases) {
        ConsoleStage stage;
        stage.openMenu();
        for (const Key key : c.keys)
            stage.type(key);
        ASSERT_EQ(stage.isOpen(), c.hint != nullptr);
        // A closed console keeps its last picture, so the exit entry can still be read on row 12.
        EXPECT_EQ(stage.line(stage.isOpen() ? 18 : 12), stage.isOpen() ? c.hint : "     ← Exit");
    }
}

TEST(MainMenu, TheMouseSelectsAndResetsTheSize) {
    ConsoleStage stage;
    stage.openMenu();
    // Column 6 lies just left of the entry's text. Row 11, the one below the text, belongs to the
    // entry too.
    stage.moveTo(stage.at(6, 11));
    EXPECT_EQ(stage.line(10), "       Reset UI Size");
    stage.moveTo(stage.at(29, 11));
    EXPECT_EQ(stage.line(10), "     → Reset UI Size");

    // About three quarters of 930 x 600, so the click also has to be mapped through the scale.
    stage.resize(698, 450);
    stage.frame();
    stage.click({349, 230});
    EXPECT_EQ(stage.host.takeCalls(), "resize 930x600");
    EXPECT_EQ(stage.editor.console.position(), box2i(0, 0, 930, 600));
    EXPECT_TRUE(stage.isOpen());
}

TEST(Presets, OpenOnTheCurrentOne) {
    ConsoleStage stage;
    stage.client->presetBank().loadPresetFromHost(1);
    stage.openBrowser();
    const std::pair<int, const char*> lines[] = {
        {2, "PRESETS (25 found)"},         {4, "  Back to Menu"}, {6, "  Sound 0"},
        {8, "→ Sound 1              CUR"}, {14, "  Sound 4"},     {16, "  ..."},
    };
    for (const auto& [row, text] : lines)
        EXPECT_EQ(stage.line(row), text);
    EXPECT_EQ(stage.cell(4, 6).color, 0x03);
    EXPECT_EQ(stage.cell(4, 8).color, 0x4B);
    EXPECT_EQ(stage.cell(25, 8).color, 0x04);
}

TEST(Presets, OpenScrolledToACurrentOneFarDownTheList) {
    ConsoleStage stage;
    stage.client->presetBank().loadPresetFromHost(17);
    stage.openBrowser();
    // The list is scrolled so that the entry after the current one is in view as well.
    EXPECT_EQ(stage.line(12), "→ Sound 17             CUR");
    EXPECT_EQ(stage.line(14), "  Sound 18");
}

TEST(Presets, ScrollByKeysWheelAndBar) {
    ConsoleStage stage;
    stage.openBrowser();
    const auto bar = [&](int row) { stage.click(stage.at(30, row)); };
    // The 25 presets and the way back make 26 entries, and the top one can be at most entry 21,
    // Sound 20. The thumb is on row 4 + 11 * top / 21, rounded: Sound 10 is entry 11 and gives
    // 9.8, so row 10. Rows 3 and 16 of the bar move by one entry, the rows between jump. Wheel and
    // bar leave the selection on Sound 5, so seven steps up pass the way back and wrap to the last
    // preset.
    const struct {
        std::function<void()> action;
        const char* topLine;
        int thumbRow;
    } steps[] = {
        {[&] { stage.typeTimes(downArrow, 5); }, "  Sound 0              CUR", 5},
        {[&] { stage.type(enter); }, "  Sound 1", 5}, // to show the next one too
        {[&] { stage.wheel(stage.at(28, 1), -9); }, "  Sound 10", 10},
        {[&] { stage.wheel(stage.at(28, 1), 3); }, "  Sound 7", 8},
        {[&] { stage.wheel(stage.at(28, 1), -99); }, "  Sound 20", 15},
        {[&] { bar(16); }, "  Sound 20", 15},
        {[&] { bar(3); }, "  Sound 19", 14},
        {[&] { bar(9); }, "  Sound 9", 9},
        {[&] { bar(16); }, "  Sound 10", 10},
        {[&] { stage.typeTimes(upArrow, 7); }, "  Sound 20", 15},
        {[&] { stage.type(downArrow); }, "← Back to Menu", 4},
    };
    for (const auto& step : steps) {
        step.action();
        EXPECT_EQ(stage.line(4), step.topLine);
        EXPECT_EQ(stage.cell(30, step.thumbRow).glyph, U'■') << step.topLine;
        // The dots on row 16 vanish only at the very end of the list.
        EXPECT_EQ(stage.line(16).empty(), step.thumbRow == 15);
    }
    // The way back answers to left, not to right.
    stage.type(rightArrow);
    EXPECT_EQ(stage.line(18), "↑Up ↓Down ⏎Back to menu");
    stage.type(leftArrow);
    EXPECT_EQ(stage.line(2), "QUOREL 2");
}

TEST(Presets, LoadingTellsTheHostWhatChangedAndShowsTheEditorBriefly) {
    ConsoleStage stage;
    const auto backgroundAlpha = [&] { return stage.editor.console.grid().palette()[0].a; };
    stage.openBrowser();
    EXPECT_EQ(backgroundAlpha(), 245);

    stage.click(stage.at(24, 13));
    EXPECT_EQ(stage.client->param(0).getPlain(), 3);
    // Parameter 1 gets no call, only the two that the preset changes.
    EXPECT_EQ(stage.host.takeCalls(), "begin 0, set 0, end 0, begin 2, set 2, end 2");
    EXPECT_EQ(stage.host.automatedValues, (std::vector{3.0f / 32, 1.0f}));
    EXPECT_EQ(stage.line(12), "→ Sound 3              CUR");
    // The background thins out for about half a second, between 0.45 and 0.55.
    stage.tick(0.45);
    EXPECT_EQ(backgroundAlpha(), 200);
    stage.tick(0.1);
    EXPECT_EQ(backgroundAlpha(), 245);

    stage.type(rightArrow);
    // One column further right than the click that loaded Sound 3, and already outside the entry.
    stage.click(stage.at(25, 8));
    EXPECT_EQ(stage.host.takeCalls(), "");
}

TEST(Presets, AShortListSitsLowAndALongNameStaysInsideTheFrame) {
    ConsoleStage stage(2);
    stage.client->presetBank().setName(1, std::string(99, 'x'));
    stage.openBrowser();
    stage.click(stage.at(5, 6)); // above the list
    // Three entries end on row 12, as the last page of a long list does, so the first is on row 8.
    EXPECT_EQ(stage.line(8), "  Back to Menu");
    // The name stops at column 29, which leaves a gap before the frame at column 31.
    EXPECT_EQ(rowText(stage.editor.console.grid(), 12, 27, 32), "xxx ▐");
    // Unlike the click above the list, one below it leads back to the menu.
    stage.click(stage.at(5, 15));
    EXPECT_EQ(stage.line(2), "QUOREL 2");
}

} // namespace
} // namespace testing_support
