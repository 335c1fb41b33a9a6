#include "tests/corvex/os/console_stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace testing_support {
namespace {

constexpr vec2i margin = {900, 300};

TEST(Console, OpensWithItsButtonAndLeavesNoTraceWhenItCloses) {
    const std::pair<const char*, std::function<void(ConsoleStage&)>> waysOut[] = {
        {"button", [](ConsoleStage& stage) { stage.toggle(); }},
        {"margin", [](ConsoleStage& stage) { EXPECT_TRUE(stage.click(margin)); }},
        {"escape", [](ConsoleStage& stage) { stage.type(Key::escape); }},
        {"click on Exit", [](ConsoleStage& stage) { stage.click(stage.at(10, 12)); }},
        {"focus", [](ConsoleStage& stage) { stage.editor.context().setFocused(&stage.editor); }},
    };
    ConsoleStage stage;
    const Picture closed = stage.snapshot();
    stage.openMenu();
    for (const auto& [name, leave] : waysOut) {
        ASSERT_TRUE(stage.isOpen()) << name;
        EXPECT_EQ(stage.line(2), "QUOREL 2");
        EXPECT_GT(maxDifference(stage.picture(), closed), 50);
        leave(stage);
        stage.moveTo(margin);
        EXPECT_FALSE(stage.isOpen() || stage.editor.console.isFocused()) << name;
        EXPECT_EQ(maxDifference(stage.picture(), closed), 0) << name;
        stage.toggle();
    }
}

TEST(Console, StaysHiddenUntilItHasALayout) {
    ConsoleStage stage;
    stage.editor.console.setUIScale(NAN);
    stage.toggle();
    EXPECT_FALSE(stage.isOpen());
    stage.editor.console.setUIScale(1);
    EXPECT_TRUE(stage.isOpen());
}

TEST(Console, TakesOnlyItsOwnKeysAndNoneWhileClosed) {
    ConsoleStage stage;
    stage.openBrowser();
    EXPECT_TRUE(stage.type(Key::downArrow));
    EXPECT_FALSE(stage.type(Key::space));

    stage.toggle();
    for (const Key key :
         {Key::enter, Key::rightArrow, Key::downArrow, Key::upArrow, Key::leftArrow, Key::escape})
        EXPECT_FALSE(stage.type(key));
    EXPECT_EQ(stage.client->presetBank().current(), 0);
    stage.toggle();
    EXPECT_EQ(stage.line(8), "→ Sound 1");
}

TEST(Console, InvertsTheCellUnderTheMouse) {
    ConsoleStage stage;
    stage.openMenu();
    const Picture untouched = stage.snapshot();
    stage.moveTo(stage.at(5, 7));
    EXPECT_EQ(stage.cell(5, 7).color, 0x80);
    stage.moveTo(margin);
    stage.moveTo(stage.centerOf(stage.editor.button));
    EXPECT_EQ(stage.cell(5, 7).color, 0x08);
    EXPECT_EQ(maxDifference(stage.picture(), untouched), 0);
}

TEST(Console, RedrawsNothingButTheBlinkingArrowWhileIdle) {
    ConsoleStage stage;
    const auto redrawsIn = [&](int ticks) {
        std::vector<box2i> areas;
        stage.frame();
        for (int i = 0; i < ticks; ++i) {
            stage.tick(0.1);
            if (const box2i area = stage.frame(); !area.empty())
                areas.push_back(area);
        }
        return areas;
    };
    EXPECT_TRUE(redrawsIn(20).empty());
    stage.openMenu();
    EXPECT_TRUE(redrawsIn(9).empty());
    redrawsIn(3);
    // Cells (7, 8) and (8, 8), and the glow's reach of 30 pixels.
    EXPECT_EQ(redrawsIn(20), std::vector(4, box2i(219, 222, 327, 306)));
    stage.type(Key::leftArrow);
    EXPECT_EQ(stage.cell(7, 8).style, glyphterm::style::plain);
    stage.toggle();
    EXPECT_TRUE(redrawsIn(20).empty());
}

TEST(Console, PartialRedrawsAddUpToAFullOne) {
    ConsoleStage stage;
    stage.toggle();
    stage.run(1.3);
    stage.moveTo(stage.at(9, 8));
    stage.frame();
    stage.type(Key::enter);
    stage.resize(698, 450);
    stage.frame();
    stage.typeTimes(Key::downArrow, 7);
    stage.type(Key::enter);
    stage.run(0.6);

    ConsoleStage direct;
    direct.resize(698, 450);
    direct.openBrowser();
    direct.typeTimes(Key::downArrow, 7);
    direct.type(Key::enter);
    direct.tick(0.6);
    for (ConsoleStage* each : {&stage, &direct})
        each->moveTo({690, 440});
    EXPECT_EQ(maxDifference(stage.picture(), direct.picture()), 0);
    EXPECT_EQ(stage.differenceFromFullRedraw(), 0);
}

} // namespace
} // namespace testing_support
