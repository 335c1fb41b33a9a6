// What the mouse does to a knob and to a slider.

#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/gui/slider_logic.h"
#include "vanta/pbrwidgets/knob.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

constexpr box2i place{50, 50, 150, 150};
constexpr vec2i middle{100, 100};

// With this sensitivity 100 pixels span the range, as they do for a slider 100 pixels high, so
// both can share the expected values.
struct Knob : UIKnob {
    Knob(UIContext& context, Parameter& parameter) : UIKnob(context, parameter) { sensitivity = 1; }
};

struct Slider : UISliderControl<> {
    Slider(UIContext& context, Parameter& parameter)
        : UISliderControl(context, UIElementFlags::drawsPBR, parameter) {}
};

/// A drag of 100 pixels spans the range of either.
template <class Widget>
struct Control : testing::Test, ControlStage {
    Widget& control(Parameter& parameter) { return add<Widget>(place, parameter); }
};

using Controls = testing::Types<Knob, Slider>;
TYPED_TEST_SUITE(Control, Controls);

// Upwards is positive: 40 pixels up add 0.4 to 0.3. Ctrl or Shift slows the drag to a tenth, so 40
// pixels make 0.04, and Alt sets the default of 0.5 however far the pointer goes. The 7 pixels
// sideways must not count.
TYPED_TEST(Control, ADragIsOneGestureAndFollowsTheModifiers) {
    this->control(this->level);
    const struct {
        MouseState modifiers;
        int dy;
        double expected;
    } cases[] = {
        {{}, -40, 0.7},
        {{}, 20, 0.1},
        {{.ctrlPressed = true}, -40, 0.34},
        {{.shiftPressed = true}, 40, 0.26},
        {{.altPressed = true}, 40, 0.5},
    };
    for (const auto& c : cases) {
        this->level.setFromHost(0.3);
        // The press comes without modifiers, since an Alt click resets the value by itself; only
        // the moves carry them.
        this->modifiers = {};
        this->press(middle);
        this->modifiers = c.modifiers;
        this->moveTo(middle + vec2i{7, c.dy / 2});
        this->moveTo(middle + vec2i{7, c.dy});
        this->release();
        EXPECT_NEAR(this->level.getNormalized(), c.expected, 1e-6);
        EXPECT_EQ(this->host.takeCalls(), "begin 0, set 0, end 0");
    }
}

// From 0.5 the end is reached 50 pixels out. Going on to 90 and coming back to 51 must not move
// the value; only from 50 inwards does it leave the end again.
TYPED_TEST(Control, HoldsAtEitherEndUntilThePointerIsBack) {
    this->control(this->level);
    for (const int outwards : {1, -1}) {
        const double end = outwards > 0 ? 0 : 1;
        this->level.setFromHost(0.5);
        this->press(middle);
        for (const int distance : {50, 90, 70, 51}) {
            this->moveTo(middle + vec2i{0, outwards * distance});
            EXPECT_EQ(this->level.getNormalized(), end) << distance;
        }
        this->moveTo(middle + vec2i{0, outwards * 50});
        this->moveTo(middle + vec2i{0, outwards * 40});
        // Accepts a way back of 10 or 11 pixels, that is 0.10 or 0.11.
        EXPECT_NEAR(std::abs(this->level.getNormalized() - end), 0.105, 0.006);
        this->release();
    }
}

// The first drag reaches 0 at y = 70 and goes on to 80. The second stays below that, from 140 to
// 110, so a remembered end would keep it at 0 instead of letting it rise by 0.3.
TYPED_TEST(Control, AnEndThatOneDragReachedDoesNotHoldTheNext) {
    this->control(this->level);
    this->level.setFromHost(0.1);
    this->drag({100, 60}, {0, 20}, 1);
    ASSERT_EQ(this->level.getNormalized(), 0);
    this->drag({100, 140}, {0, -30}, 1);
    EXPECT_NEAR(this->level.getNormalized(), 0.3, 1e-6);
}

TYPED_TEST(Control, ADoubleOrAltClickResetsAndStillDrags) {
    this->control(this->level);
    for (const bool isDoubleClick : {true, false}) {
        this->level.setFromHost(0.9);
        this->modifiers = {.altPressed = !isDoubleClick};
        this->press(middle, MouseButton::left, isDoubleClick);
        EXPECT_EQ(this->level.getNormalized(), 0.5);
        // Alt has to be up again before the move, or the drag would reset the value once more.
        this->modifiers = {};
        this->moveTo(middle + vec2i{0, 10});
        this->release();
        EXPECT_NEAR(this->level.getNormalized(), 0.4, 1e-6);
        // A knob closes the gesture of the reset and opens another for the drag, while a slider
        // does both in one.
        EXPECT_EQ(this->host.takeCalls(), (std::is_same_v<TypeParam, Knob>)
                                              ? "begin 0, set 0, end 0, begin 0, set 0, end 0"
                                              : "begin 0, set 0, end 0");
    }
}

TYPED_TEST(Control, ASecondButtonLeavesNoGestureOpen) {
    this->control(this->level);
    this->press(middle);
    this->press(middle, MouseButton::right);
    this->release(MouseButton::right);
    this->release();
    // The host's value is sent last because its arrival shows that neither button left an edit
    // open.
    this->level.setFromHost(0.25);
    EXPECT_EQ(this->level.getNormalized(), 0.25);
}

// One pixel is a hundredth of the range, too little for a whole step here. The fractions have to
// be carried from move to move, or the 32 single pixels would add nothing.
TYPED_TEST(Control, ASlowDragAddsUpOnAnIntegerParameter) {
    this->control(this->voices);
    this->drag(middle, {0, -32}, 32);
    EXPECT_EQ(this->voices.getPlain(), 10);
}

TYPED_TEST(Control, AWheelNotchIsAStepOrAWholeValue) {
    const struct {
        Parameter& parameter;
        int notches;
        bool fine;
        double expected;
    } cases[] = {
        {this->level, 3, false, 0.6}, {this->level, -3, true, 0.59}, {this->level, 99, false, 1},
        {this->voices, 1, true, 8},   {this->voices, -6, false, 2},  {this->side, 1, false, 1},
        {this->side, -1, false, 0},
    };
    // The cases build on each other: the level goes from 0.5 to 0.6, then to 0.59 with Shift, and
    // then stops at 1. Each adds a control over the earlier ones, and the wheel has to reach the
    // newest. However many notches come at once, they make one gesture.
    for (const auto& c : cases) {
        this->control(c.parameter);
        this->modifiers = {.shiftPressed = c.fine};
        EXPECT_TRUE(this->wheel(middle, c.notches));
        EXPECT_NEAR(c.parameter.getPlain(), c.expected, 1e-9);
        const std::string index = std::to_string(c.parameter.index());
        EXPECT_EQ(this->host.takeCalls(), "begin " + index + ", set " + index + ", end " + index);
    }
}

TYPED_TEST(Control, ReportsTheHoverAndRedrawsOnAutomation) {
    this->control(this->level);
    const ParameterWatch label(this->level);
    this->moveTo(middle);
    EXPECT_TRUE(label.isHovered());
    this->leaveWindow();
    EXPECT_FALSE(label.isHovered());

    // Draws what the hover left to draw, so the next frame shows the effect of the automation
    // alone.
    this->frame();
    this->level.setFromHost(0.8);
    EXPECT_TRUE(this->frame().contains(place));
}

TEST(Slider, AHorizontalOneRisesToTheRightOverItsWidth) {
    ControlStage stage;
    stage.add<Slider>({0, 90, 200, 110}, stage.level).setOrientation(SliderOrientation::horizontal);
    // 40 of 200 pixels add 0.2 to 0.5; the 30 downwards do not count.
    stage.drag(middle, {40, 30});
    EXPECT_NEAR(stage.level.getNormalized(), 0.7, 1e-9);

    stage.press({10, 100});
    // From 0.7 the end is reached after 60 pixels, at x = 70. The way back from 150 stops at 80,
    // still beyond that point, so the value stays at 1.
    for (const int x : {70, 150, 80})
        stage.moveTo({x, 100});
    EXPECT_NEAR(stage.level.getNormalized(), 1, 1e-9);
}

// The circle fits the shorter side, so its centre is (100, 100) and its radius about 50. The first
// two clicks are 55 and 59 pixels away, the last one 48.
TEST(Knob, TakesClicksOnlyInsideItsCircle) {
    ControlStage stage;
    stage.add<UIKnob>({0, 50, 200, 150}, stage.level);
    EXPECT_FALSE(stage.click({45, 100}));
    EXPECT_FALSE(stage.click({58, 58}));
    EXPECT_EQ(stage.host.takeCalls(), "");
    EXPECT_TRUE(stage.click({52, 100}));
}

TEST(Knob, ADerivedOneCanQuantizeTheDrag) {
    struct Detented : Knob {
        using Knob::Knob;
        // Only the value handed on is rounded; the drag itself goes on from the unrounded one.
        // Otherwise steps of 0.01 would fall back to 0.5 each time. Here 0.63 is the first to
        // round to 0.75, and the repeats after it are not sent again.
        double roundParamValue(double value, MouseState) override { return std::round(value * 4) / 4; }
    };
    ControlStage stage;
    stage.add<Detented>(place, stage.level);
    stage.drag(middle, {0, -16}, 16);
    EXPECT_EQ(stage.host.automatedValues, std::vector{0.75f});
}

} // namespace
