/*
 * Checks widgets that coordinate others or the whole editor: button groups, tabs with their pages,
 * the hint line and the lighting controls. The tests drive a SpareStage by mouse, host and clock,
 * then read values, page visibility, maps or pictures. Time matters in many of them, since depth
 * settles gradually and hints expire, so the ticks between the steps are part of what is tested.
 */
#include "corvex/gui/global_hint.h"
#include "corvex/gui/pbr_tuning.h"
#include "corvex/gui/tab_bar.h"
#include "tests/spare_widgets/spare_editor.h"
#include "vanta/gui/parameter_gestures.h"

#include <gtest/gtest.h>

namespace {

using namespace corvex;
using namespace testing_support;

// The third box ends at x 90, beyond the 60 pixel wide widgets below; the tests touch it at x 50,
// which is inside both.
constexpr box2i threeButtons[] = {{0, 0, 20, 20}, {20, 0, 40, 20}, {40, 0, 90, 20}};

TEST(PushRadio, WorksBeforeItHasBoxesAndWithoutAParameter) {
    SpareStage stage;
    auto& radio = stage.add<UIPushRadio>({0, 0, 60, 20}, 3);
    stage.run(0.1);
    // Three buttons are announced but have no boxes yet, so there is nothing to hit; the run
    // before this has to cope with that too.
    EXPECT_FALSE(stage.click({30, 10}));

    // Gives boxes to two of the three buttons. The toggling below depends on the number of valid
    // boxes, not on the 3 given at construction.
    radio.setButtonsPositions(std::span(threeButtons).first(2));
    EXPECT_FALSE(stage.wheel({30, 10}, 1));
    stage.click({30, 10});
    EXPECT_EQ(radio.currentValue(), 1);
    stage.click({30, 10});
    EXPECT_EQ(radio.currentValue(), 0) << "two valid buttons toggle";

    radio.setButtonsPositions(threeButtons);
    stage.click({10, 10});
    // With three valid buttons, a click on the selected one leaves it selected.
    EXPECT_EQ(radio.currentValue(), 0) << "three do not";
}

TEST(PushRadio, SinksTheSelectedButtonWithinTheDepthRange) {
    // Ground plus pushDepth, held within the 16 bits of the depth map: the last two rows would
    // leave it at the bottom and at the top.
    const struct {
        int pushDepth, depth;
    } cases[] = {{-600, WidgetMaps::groundDepth - 600}, {-40000, 0}, {70000, 65535}};
    SpareStage stage;
    auto& radio = stage.add<UIPushRadio>({0, 0, 60, 20}, 3, &stage.param(voices));
    radio.setButtonsPositions(threeButtons);
    // Lets the pressing motion come to rest. The default of 3 voices selects the second button, as
    // the range starts at 2.
    stage.run(0.5);
    for (const auto& c : cases) {
        radio.pushDepth = c.pushDepth;
        EXPECT_NEAR(WidgetMaps(radio).depth.at(30, 10).l, c.depth, 2);
        EXPECT_EQ(WidgetMaps(radio).depth.at(50, 10).l, WidgetMaps::groundDepth);
    }
}

TEST(PushRadio, GlowsAsItsConditionsAllow) {
    // In the second row clicks are refused, so nothing glows. In the third a click would force the
    // condition, so the hovered button keeps its full 20 while the selected one drops to its
    // disabled value.
    const struct {
        bool enabled, forces;
        std::uint8_t whenDisabled;
        int selected, hovered;
    } cases[] = {{true, false, 5, 60, 20}, {false, false, 0, 0, 0}, {false, true, 5, 5, 20}};
    SpareStage stage;
    auto& radio = stage.add<UIPushRadio>({0, 0, 60, 20}, 3, &stage.param(voices));
    radio.setButtonsPositions(threeButtons);
    radio.addCondition(stage.param(power), 1);
    stage.moveTo({50, 10});
    for (const auto& c : cases) {
        stage.setFromHost(power, c.enabled);
        radio.forceEnableOnChange = c.forces;
        radio.emissiveSelectedDisabled = c.whenDisabled;
        const WidgetMaps maps(radio);
        // The first button is neither selected nor hovered and must stay untouched.
        EXPECT_EQ(maps.diffuse.at(10, 10), WidgetMaps::groundDiffuse);
        EXPECT_EQ(maps.diffuse.at(30, 10).a, c.selected);
        EXPECT_EQ(maps.diffuse.at(50, 10).a, c.hovered);
    }
}

TEST(TabBar, ShowsTheTabOfTheParameterHoweverThatChanged) {
    SpareStage stage;
    auto& bar = stage.add<UITabBar>({0, 0, 60, 20}, 3, &stage.param(voices));
    bar.setButtonsPositions(threeButtons);
    std::vector<UIElement*> pages;
    for (int tab = 0; tab < 3; ++tab) {
        // Elements without flags serve as pages because their visibility is all that is looked at.
        pages.push_back(&stage.add<UIElement>({0, 50, 50, 100}, UIElementFlags::none));
        bar.addWidget(*pages.back(), tab);
    }
    const auto shown = [&pages] {
        std::string marks;
        for (const UIElement* page : pages)
            marks += page->visibilityStatus() ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(shown(), "-x-");
    stage.click({50, 10});
    EXPECT_EQ(shown(), "--x");
    // A notch down moves to the next tab, and from the last one it wraps to the first.
    stage.wheel({50, 10}, -1);
    // The checks after a wheel or host change come after a tick; those after a click do not need
    // one.
    stage.tick();
    EXPECT_EQ(shown(), "x--");
    stage.setFromHost(voices, 4);
    stage.tick();
    EXPECT_EQ(shown(), "--x");
    stage.modifiers.altPressed = true;
    stage.click({10, 10});
    // An Alt click resets the parameter instead of choosing the button under the pointer: the
    // first is clicked, but the default 3 belongs to the second tab.
    EXPECT_EQ(shown(), "-x-");
}

struct GlobalHint : testing::Test {
    /// After `seconds` more on the clock.
    bool shows(std::string_view text, RGBA color, double seconds = 0) {
        // Moves the clock in one tick, then ticks once more without letting time pass, before the
        // picture is read.
        stage.tick(seconds);
        stage.tick(0);
        Picture expected = flatImage(300, 30, rawGround);
        fillText(expected, testFont(), text, 15, 0, color, 150, 15, HorizontalAlignment::center,
                 VerticalAlignment::baseline);
        // Wants the right text and also a partial redraw equal to a full one, so a text that
        // changes without being marked dirty fails. For an empty text the expected picture is bare
        // ground.
        return maxDifference(rawPicture(hint), expected) == 0 && stage.differenceFromFullRedraw() == 0;
    }
    void edit(SpareParam index, double plain) {
        // A complete gesture: it ends when this function returns.
        const ScopedParamEdit gesture(stage.param(index));
        stage.param(index).setPlainFromGUI(plain);
    }

    // Must be declared before `hint`: members are initialised in this order, and `hint` is created
    // on the stage.
    SpareStage stage{{300, 30}};
    UIGlobalHint& hint = stage.add<UIGlobalHint>({0, 0, 300, 30}, testFont(), *stage.client);
};

TEST_F(GlobalHint, NamesWhatTheUserChangesOrPointsAtForAWhile) {
    stage.setFromHost(pan, 10);
    stage.param(pan).beginParamHover();
    // By default neither automation nor hovering is worth a hint.
    EXPECT_TRUE(shows("", hint.textColor));

    edit(pan, 30);
    // 3.9 seconds later the text is still there; after 0.2 more, at 4.1, it is gone.
    EXPECT_TRUE(shows("Pan = 30%", hint.textColor, 3.9));
    EXPECT_TRUE(shows("", hint.textColor, 0.2));

    hint.showChanges = false;
    hint.showHovers = hint.spaceSep = true;
    stage.param(pan).beginParamHover();
    edit(level, 1);
    // The edit of level came last but is ignored now that changes are off, so the hovered pan is
    // named. spaceSep puts the blank before the unit.
    EXPECT_TRUE(shows("Pan = 30 %", hint.textColor));
}

TEST_F(GlobalHint, NamesTwoParametersThatAreEditedAtOnce) {
    {
        // Keeps level's gesture open while pan's begin and end, which makes the two count as
        // simultaneous. The inner edit of level nests in it.
        const ScopedParamEdit held(stage.param(level));
        edit(level, 0.25);
        edit(pan, 20);
        edit(pan, 30);
    }
    // The latest parameter comes first, and pan is named once in spite of its two edits.
    EXPECT_TRUE(shows("Pan = 30%   Level = 0.25", hint.textColor));
    edit(pan, 40);
    EXPECT_TRUE(shows("Pan = 40%", hint.textColor));
}

TEST_F(GlobalHint, GivesWayToAnErrorForItsTime) {
    edit(voices, 5);
    hint.displayErrorMessage("No such file", 1500);
    EXPECT_TRUE(shows("No such file", hint.errorColor, 1.25));
    // After 1.25 + 0.25 seconds the 1500 milliseconds of the error are over. The voices hint
    // returns because its own time is still running.
    EXPECT_TRUE(shows("Voices = 5", hint.textColor, 0.25));

    std::string tooLong(256, '.');
    tooLong += "cut off"; // Not `+`, in which g++ 12 sees an overrun that is not there.
    hint.displayErrorMessage(tooLong, 1000);
    // A message is shown up to 256 characters; the rest is dropped.
    EXPECT_TRUE(shows(std::string(256, '.'), hint.errorColor));
}

TEST(PBRTuning, LightsTheEditorLikeTheSameSettingsMadeByHand) {
    const auto lights = [](SpareStage& stage) -> PBRCompositor& {
        // Both stages need the same lit element, or there would be nothing to compare. The cast to
        // a reference throws if the compositor is of another type.
        stage.add<UIElement>({20, 20, 60, 60}, UIElementFlags::drawsPBR);
        return dynamic_cast<PBRCompositor&>(stage.root.compositor());
    };
    SpareStage tuned;
    auto& tuner = tuned.add<UIPBRTuning>({0, 0, 200, 200}, lights(tuned));
    tuner.globalIntensity = 2 / 1.4f;
    tuner.light1Intensity = 0.5f;
    tuner.light2Intensity = 2;
    // Has length 5, so that the match with {0, 0.6, 0.8} below proves the tuner normalizes
    // directions.
    tuner.light2Dir = {0, 3, 4};
    tuner.light3Intensity = 3;
    tuner.light3Dir = {0, 0, 5};

    SpareStage byHand;
    PBRCompositor& compositor = lights(byHand);
    compositor.light1Color({0.168f, 0.168f, 0.168f});
    compositor.light2Dir({0, 0.6f, 0.8f});
    compositor.light2Color({1.2464f, 1.2464f, 1.5744f});
    compositor.light3Dir({0, 0, 1});
    compositor.light3Color({0.72f, 0.72f, 0.72f});
    compositor.ambientLight(0.06f);
    compositor.skyboxAmount(0.8f);
    // The tuner exists in one stage only, so this also shows that it paints nothing of its own.
    EXPECT_LE(maxDifference(tuned.picture(), byHand.picture()), 1);
}

} // namespace
