/*
 * Drives the resize corner of a 200x100 editor that allows the scales 1, 1.5 and 2, and reads the
 * result from the host's calls and from drawn pixels. The fixture gives each state its own red
 * value, so one pixel on a stripe tells which state is shown.
 */
#include "tests/support/editor_harness.h"
#include "tests/support/pixels.h"
#include "vanta/flatwidgets/window_resizer.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

constexpr float scales[] = {1, 1.5f, 2};
constexpr box2i corner{150, 50, 200, 100};
constexpr vec2i onStripe{197, 97};

struct WindowResizer : testing::Test, WidgetStage {
    WindowResizer() : WidgetStage(SizeConstraints::discreteScales({200, 100}, scales)) {
        resizer.color = {1, 0, 0, 255};
        resizer.colorHovered = {2, 0, 0, 255};
        resizer.colorDragged = {3, 0, 0, 255};
        resizer.colorCannotResize = {4, 0, 0, 255};
    }

    int shownState() { return picture().at(onStripe.x, onStripe.y).r; }

    UIWindowResizer& resizer = add<UIWindowResizer>(corner);
};

TEST_F(WindowResizer, AsksForTheValidSizeNearestToTheDrag) {
    press(onStripe);
    // This drag asks for 230x115, to which the current 200x100 is nearest, so the host hears
    // nothing. The next one asks for 280x140 and gets 300x150.
    moveTo(onStripe + vec2i{30, 15});
    EXPECT_EQ(host.takeCalls(), "");
    moveTo(onStripe + vec2i{80, 40});
    EXPECT_EQ(host.takeCalls(), "resize 300x150");
    moveTo(onStripe + vec2i{500, 400});
    // Sizes are limited to the smallest and largest scale, and the drag is measured from where it
    // began, not from the previous move.
    moveTo(onStripe + vec2i{-500, -400});
    EXPECT_EQ(host.takeCalls(), "resize 400x200, resize 200x100");
}

TEST_F(WindowResizer, ShowsItsStateAndARefusalForAWhile) {
    EXPECT_EQ(shownState(), 1);
    moveTo(onStripe);
    EXPECT_EQ(shownState(), 2);
    press(onStripe);
    EXPECT_EQ(shownState(), 3);

    windowRefusesResize = true;
    moveTo(onStripe + vec2i{100, 50});
    EXPECT_EQ(shownState(), 4);
    release();
    run(1.1);
    // The refusal outlasts the release: it still shows after 1.1 seconds and is gone by 1.3. The
    // mouse was let go outside the corner, so the plain state returns, not the hovered one.
    EXPECT_EQ(shownState(), 4);
    run(0.2);
    EXPECT_EQ(shownState(), 1);
    tick();
    EXPECT_TRUE(frame().empty());
}

TEST_F(WindowResizer, DrawsThreeStripesTowardsTheCorner) {
    std::string diagonal;
    for (const int along : {20, 27, 32, 37, 42, 47})
        diagonal += picture().at(corner.min.x + along, corner.min.y + along) == resizer.color ? '#' : '.';
    EXPECT_EQ(diagonal, ".#.#.#");

    // A dirty box that cuts through the stripes must redraw to the same pixels as a full redraw.
    resizer.setDirty({13, 17, 41, 44});
    EXPECT_EQ(differenceFromFullRedraw(), 0);
}

TEST(WindowResizerOfAFixedEditor, LeavesTheMouseAlone) {
    WidgetStage stage(vec2i{200, 100});
    stage.add<UIWindowResizer>(corner);
    EXPECT_FALSE(stage.click(onStripe));
}

} // namespace
