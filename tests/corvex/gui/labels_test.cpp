/*
 * Checks what a text label shows for its parameter and how it acts as a slider. Time and edits are
 * simulated on the stage, and `shows` compares the label's pixels with text drawn directly in the
 * expected colour, so each state has a colour of its own. The drag tests read the parameter and
 * the host's log instead, and their steps build on the value left by the step before.
 */
#include "corvex/gui/raw_value_label.h"
#include "tests/corvex/gui/stage.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using corvex::UIRawValueLabel;

constexpr RGBA red{255, 0, 0, 255};
constexpr RGBA green{0, 255, 0, 255};
constexpr RGBA blue{0, 0, 255, 255};
constexpr RGBA white{255, 255, 255, 255};

class ValueLabel : public testing::Test, public WidgetStage {
protected:
    // Gain runs from 0 to 100 and starts at 25; Voices runs from 1 to 9 and starts at 5.
    ValueLabel()
        : WidgetStage(vec2i{200, 200}, mallocNew<LinearFloatParameter>(0, "Gain", "dB", 0, 100, 25, 0),
                      mallocNew<IntegerParameter>(1, "Voices", "", 1, 9, 5)) {
        label.color = red;
        label.colorHovered = green;
        label.colorEdited = blue;
        label.colorLabel = white;
    }

    // Only fits widgets of 100 x 40 pixels, since the expected text is centred on (50, 20) of a
    // picture that size.
    static bool shows(UIElement& widget, std::string_view text, RGBA color) {
        Picture expected = flatImage(100, 40, rawGround);
        fillText(expected, testFont(), text, 16, 0, color, 50, 20);
        return maxDifference(rawPicture(widget), expected) == 0;
    }

    Parameter& gain = param(0);
    UIRawValueLabel& label = add<UIRawValueLabel>({0, 50, 100, 90}, testFont(), gain);
};

TEST_F(ValueLabel, JoinsValueAndUnit) {
    const struct {
        int parameter;
        bool showUnit, spaceSep;
        std::string_view text;
    } cases[] = {
        {0, true, true, "25 dB"}, {0, true, false, "25dB"}, {0, false, true, "25"}, {1, true, true, "5"}};
    // Reused for texts of falling length, so nothing of a longer one may remain. An empty unit
    // leaves no trailing space.
    vanta::ValueText value;
    for (const auto& c : cases)
        EXPECT_EQ(value.computeString(param(c.parameter), c.showUnit, c.spaceSep), c.text);

    // The text is cut at 255 characters: 3 for "70 " and 252 of the unit.
    const std::string longUnit(300, 'x');
    EXPECT_EQ(value.computeString(LinearFloatParameter(0, "", longUnit, 0, 99, 70, 0), true, true),
              "70 " + longUnit.substr(0, 252));
}

TEST_F(ValueLabel, ShowsTheNameAtRestAndHoldsTheValueAfterAnEdit) {
    tick();
    EXPECT_TRUE(shows(label, "Gain", white));

    gain.beginParamHover();
    tick();
    EXPECT_TRUE(shows(label, "25", green));
    gain.endParamHover();
    tick();
    EXPECT_TRUE(shows(label, "Gain", white));

    gain.beginParamHover();
    gain.beginParamEdit();
    gain.setPlainFromGUI(60);
    tick();
    EXPECT_TRUE(shows(label, "60", blue));
    gain.endParamEdit();
    gain.endParamHover();
    // The value is held for about two seconds after the edit: it is still there at 1.9 and gone at
    // 2.1. It is red, not green, because the hover has ended as well.
    run(1.9);
    EXPECT_TRUE(shows(label, "60", red));
    run(0.2);
    EXPECT_TRUE(shows(label, "Gain", white));
    EXPECT_EQ(differenceFromFullRedraw(), 0);
}

TEST_F(ValueLabel, ACaptionIsOnlyText) {
    auto& caption = add<UIRawValueLabel>({100, 0, 200, 40}, testFont(), "Width");
    caption.colorLabel = white;
    caption.sliderBehaviour = true;
    EXPECT_FALSE(click(centerOf(caption)));
    run(0.1);
    EXPECT_TRUE(shows(caption, "Width", white));

    // Setting the same text again asks for no redraw.
    caption.setLabel("Width");
    EXPECT_TRUE(frame().empty());
    caption.setLabel("Depth");
    EXPECT_FALSE(frame().empty());
    EXPECT_TRUE(shows(caption, "Depth", white));
}

TEST_F(ValueLabel, DrawsOnOneLayerAndKeepsItsBaseline) {
    EXPECT_TRUE(paintedBox(WidgetMaps(label).diffuse, WidgetMaps::groundDiffuse).empty());
    label.isPBR = label.alignBaseline = true;
    EXPECT_TRUE(paintedBox(rawPicture(label), rawGround).empty());
    // Neither letter reaches below the baseline, so the lowest painted line marks it: 12 + 0.78 *
    // 16 = 24.5 for both, though one is taller.
    for (const auto* text : {"H", "x"}) {
        label.setLabel(text);
        // The face's ascent is 78 % of its line, which starts at (40 - 16) / 2.
        EXPECT_NEAR(paintedBox(WidgetMaps(label).diffuse, WidgetMaps::groundDiffuse).max.y, 24.5, 0.5)
            << text;
    }
}

TEST_F(ValueLabel, DragsLikeASlider) {
    const vec2i middle = centerOf(label);
    EXPECT_FALSE(click(middle));
    label.sliderBehaviour = true;

    // The label's height of 40 pixels covers the whole range, 2.5 per pixel, so 20 pixels up add
    // 50. With shift held a pixel counts a tenth, and 40 down take off 10.
    drag(middle, {0, -20});
    EXPECT_NEAR(gain.getPlain(), 75, 1e-9);
    EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");
    modifiers.shiftPressed = true;
    drag(middle, {0, 40});
    EXPECT_NEAR(gain.getPlain(), 65, 1e-9);
    modifiers = {};
    doubleClick(middle);
    EXPECT_EQ(gain.getPlain(), 25);

    // A drag stops at the end of the range, but leaves no stop behind for the next one.
    drag(middle - vec2i{0, 18}, {0, 60}, 6);
    // 60 pixels would take off 150, far more than the 25 there are.
    EXPECT_EQ(gain.getPlain(), 0);
    drag(middle + vec2i{0, 18}, {0, -8});
    // 8 * 2.5 = 20 counts from 0 at once; the excess of the last drag is not owed.
    EXPECT_NEAR(gain.getPlain(), 20, 1e-9);
}

TEST_F(ValueLabel, LeavesADiscreteParameterAlone) {
    auto& voices = add<UIRawValueLabel>({100, 100, 200, 140}, testFont(), param(1));
    voices.sliderBehaviour = true;
    // Moves the value away from its default, so that a reset by the double click would show up as
    // a set.
    param(1).setFromHost(0);
    drag(centerOf(voices), {0, -30});
    doubleClick(centerOf(voices));
    // One pair for the drag and one for each press of the double click, none of them with a set.
    EXPECT_EQ(host.takeCalls(), "begin 1, end 1, begin 1, end 1, begin 1, end 1");
}

} // namespace
} // namespace testing_support
