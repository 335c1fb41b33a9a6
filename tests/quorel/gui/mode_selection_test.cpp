/*
 * Plays pointer, wheel and key input to the plug-in's editor on a test stage and checks how the
 * pan mode is chosen: by the arrows, by the mode display and in the menu of tiles. The fixture
 * turns a mode number into a point, and the tests act there, then read back the parameter, the
 * host's calls and the drawn picture. Since takeCalls() empties its record, an expectation covers
 * just what came after the last one. Several tests rely on the mode starting at 1.
 */
#include "tests/support/pixels.h"
#include "tests/support/quorel_stage.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using namespace quorel;

// The text names the parameter but no values, and repeated sets show as one: a drag over three
// tiles reads the same as a click.
constexpr std::string_view oneGesture = "begin 1, set 1, end 1";

class ModeSelection : public testing::Test, public QuorelStage {
protected:
    int mode() const { return int(plain(paramPanMode)); }
    void openMenu() { click(centerOf("modeDisplay")); }
    // Two modes share a column, the even one on top: mode 7 is in column 3 and row 1, at {379,
    // 406}. Nothing limits the argument, so 17 gives the empty place below mode 16.
    static vec2i tile(int mode) { return {124 + 85 * (mode / 2), 194 + 212 * (mode % 2)}; }

    // Also checks at each call that the cross shows together with the menu, and the console hint
    // only without it.
    bool isMenuOpen() {
        EXPECT_EQ(widget("cross").visible(), menu.visible());
        EXPECT_NE(widget("_consoleHint").visible(), menu.visible());
        return menu.visible();
    }

    UIModeMenu& menu = widget<UIModeMenu>("modeMenu");
};

TEST_F(ModeSelection, TheArrowsAndTheWheelStepAndWrap) {
    // Steps count modulo the 17 modes: 200 down from 2 is -198, and adding 12 * 17 = 204 gives 6.
    // With alt, a click goes to mode 1 from wherever it was, not from 9 to 8.
    const struct {
        int from;
        std::string_view id;
        int wheelSteps;
        bool alt;
        int to;
    } cases[] = {
        {3, "modeUp", 0, false, 4},         {16, "modeUp", 0, false, 0},
        {0, "modeDown", 0, false, 16},      {9, "modeDown", 0, true, 1},
        {16, "modeDisplay", 1, false, 0},   {0, "modeDisplay", -1, false, 16},
        {2, "modeDisplay", -200, false, 6},
    };
    for (const auto& c : cases) {
        automate(paramPanMode, c.from);
        modifiers.altPressed = c.alt;
        EXPECT_TRUE(c.wheelSteps != 0 ? wheel(centerOf(c.id), c.wheelSteps) : click(centerOf(c.id)));
        EXPECT_EQ(mode(), c.to) << c.id;
        EXPECT_EQ(host.takeCalls(), oneGesture);
    }
}

TEST_F(ModeSelection, AnArrowActsOnReleaseAndIsFlatUntilThen) {
    const vec2i middle = centerOf("modeUp");
    // Draws a frame first, so that the depth map holds the arrow's present state.
    const auto height = [&] {
        frame();
        return editor.pipeline().depthMap().at(middle.x, middle.y).l;
    };
    const int raised = height();
    press(middle);
    EXPECT_LT(height(), raised);
    EXPECT_EQ(mode(), 1);
    // The release still counts, although the pointer is no longer over the arrow.
    moveTo({500, 300});
    release();
    EXPECT_EQ(height(), raised);
    EXPECT_EQ(mode(), 2);
}

TEST_F(ModeSelection, TheDisplayShowsEachModeAndOpensTheMenuOnRelease) {
    const box2i place = widget("modeDisplay").position();
    const Picture first = snapshot();
    automate(paramPanMode, 12);
    EXPECT_GT(maxDifference(picture().cropped(place), first.view().cropped(place)), 50);

    press(centerOf("modeDisplay"));
    // The wheel is refused while the button is down, so one press cannot both step the mode and
    // open the menu.
    EXPECT_FALSE(wheel(centerOf("modeDisplay"), 1));
    moveTo({500, 300});
    EXPECT_FALSE(isMenuOpen());
    release();
    EXPECT_TRUE(isMenuOpen());
    EXPECT_EQ(host.takeCalls(), "");
}

TEST_F(ModeSelection, TheMenuLaysItsTilesOutInColumnsOfTwo) {
    // Tiles of 81 by 208 repeat every 85 by 212, with gaps of 4 between them: mode 3 starts at 84
    // + 85 and 90 + 212.
    EXPECT_EQ(menu.getTileRect(0), box2i::rectangle(84, 90, 81, 208));
    EXPECT_EQ(menu.getTileRect(3), box2i::rectangle(169, 302, 81, 208));
    EXPECT_EQ(menu.getTileRect(16), box2i::rectangle(764, 90, 81, 208));
    EXPECT_EQ(menu.getTextRect(), box2i::rectangle(113, 24, 763, 47));
}

TEST_F(ModeSelection, ClicksAndDragsInTheMenuAreOneGestureEach) {
    openMenu();
    click(tile(7));
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(host.takeCalls(), oneGesture);

    // Drops the value that the click on tile 7 has left.
    host.automatedValues.clear();
    press(tile(3));
    for (const vec2i point : {tile(4), tile(4) + vec2i{5, 5}, vec2i{5, 5}, tile(5)})
        moveTo(point);
    release();
    // Moving within tile 4 sends no second value, and {5, 5} is on no tile and sends none.
    EXPECT_EQ(host.automatedValues, (std::vector{3.0f / 16, 4.0f / 16, 5.0f / 16}));
    EXPECT_EQ(host.takeCalls(), oneGesture);

    modifiers.altPressed = true;
    click(tile(16));
    EXPECT_EQ(mode(), 1);
    EXPECT_TRUE(isMenuOpen());
}

TEST_F(ModeSelection, EveryWayOutClosesTheMenu) {
    const Picture closed = snapshot();
    // Tile 0 covers x from 84 to 164, so 165 is the first pixel of the gap beside it. The double
    // click picks mode 1, which is set already, so the picture of the closed editor still applies.
    const std::function<void()> waysOut[] = {
        [&] { click({165, 90}); },         [&] { click(tile(17)); },
        [&] { click(centerOf("cross")); }, [&] { EXPECT_TRUE(type(Key::escape)); },
        [&] { doubleClick(tile(1)); },
    };
    for (const auto& leave : waysOut) {
        openMenu();
        EXPECT_FALSE(type(Key::enter));
        ASSERT_TRUE(isMenuOpen());
        // Draws the open menu, so that closing it has something to clear from the picture.
        frame();
        leave();
        EXPECT_FALSE(isMenuOpen());
        leaveWindow();
        EXPECT_LE(maxDifference(picture(), closed), 1);
    }
    EXPECT_FALSE(type(Key::escape));
}

TEST_F(ModeSelection, ADoubleClickThatClosesTheMenuReachesNothingBehindIt) {
    // The cross lies over the power button, and the arrow outside the tiles.
    for (const auto* id : {"cross", "powerToggle", "modeUp"}) {
        SCOPED_TRACE(id);
        openMenu();
        const vec2i point = centerOf(id);
        ASSERT_FALSE(menu.itemAtPointAll(point.x, point.y));
        doubleClick(point);
        EXPECT_FALSE(isMenuOpen());
        EXPECT_EQ(plain(paramEnabled), 1);
        EXPECT_EQ(mode(), 1);
        EXPECT_EQ(host.takeCalls(), "");

        // The clicks turn the power off, then on and off, then on again, so that the next round
        // starts with it on.
        click(centerOf("powerToggle"));
        EXPECT_EQ(plain(paramEnabled), 0) << "a later click goes through";
        doubleClick(centerOf("powerToggle"));
        EXPECT_EQ(plain(paramEnabled), 0) << "and so does a double click with the menu closed";
        click(centerOf("powerToggle"));
        host.takeCalls();
    }
}

TEST_F(ModeSelection, TheOpenMenuKeepsTheWheelFromTheControlsBehindIt) {
    openMenu();
    for (const auto* id : {"pan", "knobWidth", "modeDisplay", "powerToggle"})
        EXPECT_TRUE(wheel(centerOf(id), 1));
    EXPECT_EQ(host.takeCalls(), "");
}

TEST_F(ModeSelection, TheGlowFollowsThePointerAndTheHost) {
    constexpr int blurRounding = 2; // One level, which the colour correction's gain may double.
    openMenu();
    leaveWindow();
    // The lower row ends at y 510, so 520 reads the glow that spills out below. Only odd modes lie
    // in that row, hence 1, 9 and 15.
    const auto belowTile = [this](int mode) { return picture().at(tile(mode).x, 520); };
    const RGBA dark = belowTile(9);
    EXPECT_GT(belowTile(1).r, dark.r + 30);

    const Picture before = snapshot();
    moveTo(tile(9));
    EXPECT_GT(belowTile(9).g, dark.g + 30);
    const box2i text = menu.getTextRect();
    EXPECT_GT(maxDifference(picture().cropped(text), before.view().cropped(text)), 100);
    EXPECT_LE(differenceFromFullRedraw(), blurRounding);

    automate(paramPanMode, 15);
    EXPECT_GT(belowTile(15).r, dark.r + 30);
    EXPECT_NEAR(belowTile(1).r, dark.r, 10);
    EXPECT_LE(differenceFromFullRedraw(), blurRounding);
}

} // namespace
} // namespace testing_support
