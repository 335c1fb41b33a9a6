/*
 * Checks single widgets pixel by pixel on a bare SpareStage. A test adds a widget, sets parameters
 * through the host or the mouse, and reads either the raw picture or the separate diffuse, depth
 * and material maps. Expected pixels follow from the widget's box and the parameter values, so
 * changing a box size shifts the coordinates that are probed. Steps within a test build on each
 * other: pointer position, held keys and values carry over.
 */
#include "corvex/gui/channel_mixer.h"
#include "corvex/gui/clickable_value.h"
#include "corvex/gui/diffuse_layer.h"
#include "corvex/gui/radio_button_set.h"
#include "corvex/gui/raw_slider.h"
#include "corvex/gui/value_label.h"
#include "corvex/gui/xy_controller.h"
#include "tests/spare_widgets/spare_editor.h"

#include <gtest/gtest.h>

namespace {

using namespace corvex;
using namespace testing_support;

// The point travels 100 of the 109 pixels, starting at 4. Level 0.5 puts it at x 4 + 50 = 54, and
// pan 50, three quarters of the way up, at y 4 + 25 = 29.
TEST(XYController, ShowsItsPointAPreviewAndTheLockedAxis) {
    SpareStage stage;
    auto& pad =
        stage.add<UIXYController>({0, 0, 109, 109}, stage.param<FloatParameter>(level),
                                  stage.param<FloatParameter>(pan), &stage.param<BoolParameter>(power));
    pad.pointColor = {210, 0, 0, 0};
    pad.pointOpacity = 1;
    pad.axisLock = true;
    EXPECT_TRUE(paintedBox(rawPicture(pad), rawGround).empty()) << "the section is off";

    stage.setFromHost(power, 1);
    stage.setFromHost(pan, 50);
    stage.moveTo({20, 80});
    const Picture hovered = rawPicture(pad);
    EXPECT_EQ(hovered.at(54, 29), pad.pointColor);
    // The glow has radius 15 and fades with the squared distance: 9 pixels out, 1 - 81 / 225 =
    // 0.64 of a fifth of the 200 between ground and point remains, about 35.6 in all. At 15 pixels
    // it is gone.
    EXPECT_NEAR(hovered.at(54 + 9, 29).r, 10 + 200 * 0.2 * (1 - 81 / 225.0), 1) << "the glow";
    EXPECT_EQ(hovered.at(54 + 15, 29), rawGround);
    // Under the pointer both parts have half strength: the glow lifts 10 to 30, and the dot then
    // goes half of the way from 30 to 210, which is 120.
    EXPECT_NEAR(hovered.at(20, 80).r, 120, 1.5) << "half a glow, then half a dot";

    // Without this the dots would widen the painted box that is measured below. Width and inset
    // are fractions of the widget's side, here 2 and 10 pixels.
    pad.drawPoint = false;
    pad.lineWidth = 2.0f / 109;
    pad.lineInset = 10.0f / 109;
    const auto guideDuring = [&](MouseButton button) {
        // The picture has to be taken before the release, as the guide belongs to the held button.
        stage.press({34, 64}, button);
        const box2i painted = paintedBox(rawPicture(pad), rawGround);
        stage.release(button);
        return painted;
    };
    // The locked x stays at 54 although the press is at 34. The press does move pan, to y 64, and
    // the next expectation relies on that: with Ctrl it is y that stays, so the line lies around
    // 64 and not around 29.
    EXPECT_EQ(guideDuring(MouseButton::right), box2i(53, 10, 55, 99));
    stage.modifiers.ctrlPressed = true;
    EXPECT_EQ(guideDuring(MouseButton::right), box2i(10, 63, 99, 65));
    EXPECT_TRUE(guideDuring(MouseButton::left).empty());
}

TEST(ValueLabel, ShowsValueAndUnitFromTheStartInTheColourOfTheGesture) {
    SpareStage stage;
    stage.setFromHost(pan, 25);
    auto& label = stage.add<UIValueLabel>({0, 0, 100, 30}, testFont(), stage.param(pan));
    label.color = {255, 0, 0, 0};
    label.colorEdited = {0, 255, 0, 0};
    const auto shows = [&](std::string_view text, RGBA color) {
        // Rebuilds the label by hand, centred at (50, 15) on plain ground, and demands an exact
        // match.
        Picture expected = flatImage(100, 30, WidgetMaps::groundDiffuse);
        fillText(expected, testFont(), text, 16, 0, color, 50, 15);
        return maxDifference(WidgetMaps(label).diffuse, expected) == 0;
    };
    EXPECT_TRUE(shows("25 %", label.color));
    // Without sliderBehaviour the label leaves clicks and wheel to others.
    EXPECT_FALSE(stage.click({50, 15}));
    EXPECT_FALSE(stage.wheel({50, 15}, 1));

    // Lives to the end of the test, so the gesture is still open when the edited colour is
    // checked.
    const ScopedParamEdit edit(stage.param(pan));
    stage.param(pan).setPlainFromGUI(-35);
    EXPECT_TRUE(shows("-35 %", label.colorEdited));
}

TEST(ValueLabel, WheelsAnIntegerByOneValueEitherWay) {
    SpareStage stage;
    stage.add<UIValueLabel>({0, 0, 100, 30}, testFont(), stage.param(voices)).sliderBehaviour = true;
    // The notches accumulate from the default 3, up to 5 and then down to 2.
    for (const auto& [notches, reached] : {std::pair{1, 4}, {1, 5}, {-1, 4}, {-1, 3}, {-1, 2}}) {
        stage.wheel({50, 15}, notches);
        EXPECT_EQ(stage.param(voices).getPlain(), reached);
    }
}

TEST(RawSlider, DrawsTrackTrailHandleAndTheGhostOfAJump) {
    SpareStage stage;
    auto& slider = stage.add<UIRawSlider>({0, 0, 40, 184}, stage.param<FloatParameter>(level),
                                          &stage.param<BoolParameter>(power));
    slider.ghostColor = {1, 2, 3, 255};
    // Power is still off, and the handle at the middle shows it.
    EXPECT_EQ(rawPicture(slider).at(20, 92), slider.trailColorDisabled);

    stage.setFromHost(power, 1);
    const Picture resting = rawPicture(slider);
    EXPECT_EQ(paintedBox(resting, rawGround), box2i(8, 12, 32, 172));
    EXPECT_EQ(resting.at(18, 20), slider.trackColor);
    EXPECT_EQ(resting.at(17, 20), rawGround);
    EXPECT_EQ(resting.at(18, 160), slider.trailColor);

    stage.moveTo({5, 70});
    // The handle's centre is at y 92. At 70 the pointer is 22 pixels away and no ghost appears; at
    // 66 it is 26 away and one does.
    EXPECT_EQ(rawPicture(slider).at(12, 70), rawGround) << "too near for a jump";
    stage.moveTo({5, 66});
    EXPECT_EQ(rawPicture(slider).at(12, 66), slider.ghostColor);
    EXPECT_EQ(rawPicture(slider).at(12, 92), slider.trailColorHovered);

    slider.handleStyle = RawSliderHandle::rectangle;
    slider.handleAspect = 0.5f;
    slider.handleSizeHovered = 0.5f;
    slider.stripeRatio = 0.25f;
    slider.stripeColorDragged = {4, 5, 6, 255};
    stage.press({20, 92});
    // Gives the handle time to grow to its hovered size.
    stage.run(1);
    const Picture dragged = rawPicture(slider);
    // The grown handle reaches x 1, where the resting one began at 8. Its upper edge lies between
    // rows 81 and 83.
    EXPECT_EQ(dragged.at(1, 83), slider.trailColorDragged) << "the handle has grown";
    EXPECT_EQ(dragged.at(1, 81), rawGround);
    EXPECT_EQ(dragged.at(16, 83), slider.stripeColorDragged);
}

TEST(RadioButtonSet, LightsTheValueAndTheRowUnderThePointer) {
    SpareStage stage;
    auto& set = stage.add<UIRadioButtonSet>({0, 0, 60, 160}, stage.param<IntegerParameter>(voices));
    stage.setFromHost(voices, 2);
    // Rows are 40 pixels high, so y 100 is in the third one, rows 80 to 119.
    stage.moveTo({50, 100});
    stage.run(1);
    const WidgetMaps maps(set);
    EXPECT_NEAR(maps.diffuse.at(17, 19).a, 245, 1);
    EXPECT_EQ(maps.diffuse.at(17, 59), (RGBA{200, 230, 255, 20}));
    EXPECT_EQ(maps.diffuse.at(17, 63), set.rimColor);
    // Halfway between the ground and 40000: the depth is blended at half strength.
    EXPECT_NEAR(maps.depth.at(17, 60).l, (WidgetMaps::groundDepth + 40000) / 2.0, 1);
    EXPECT_EQ(maps.material.at(17, 60), (RGBA{0, 40, 40, 255}));
    EXPECT_EQ(maps.diffuse.at(50, 80).a, 30);
    EXPECT_EQ(maps.diffuse.at(50, 79).a, 0);

    stage.click({50, 100});
    EXPECT_EQ(WidgetMaps(set).diffuse.at(50, 80).a, 0) << "the selected row is not offered";
}

TEST(ClickableValue, IsADiscOrASquareThatMayShowOnlyUnderThePointer) {
    SpareStage stage;
    auto& dot = stage.add<UIClickableValue>({0, 0, 21, 21}, stage.param<FloatParameter>(level), 1.0f);
    dot.radius = 8;
    EXPECT_EQ(WidgetMaps(dot).diffuse.at(10, 4), dot.color);
    // (3, 3) is 7 pixels off in both directions, almost 10 from the centre and so outside radius
    // 8. The square of the same radius includes it.
    EXPECT_EQ(WidgetMaps(dot).diffuse.at(3, 3), WidgetMaps::groundDiffuse);

    dot.shape = ClickableShape::square;
    dot.onlyWhenHovered = true;
    EXPECT_EQ(WidgetMaps(dot).diffuse.at(10, 10), WidgetMaps::groundDiffuse);
    // Outside the square but inside the widget's box, which is what counts as hovered.
    stage.moveTo({1, 1});
    EXPECT_EQ(WidgetMaps(dot).diffuse.at(3, 3), dot.colorHovered);
}

TEST(Layers, RecolourWhatIsUnderThemAndLetClicksThrough) {
    const Picture tint = flatImage(3, 3, RGBA{210, 120, 30, 102});
    SpareStage stage;
    stage.add<UIClickableValue>({0, 0, 20, 20}, stage.param<FloatParameter>(level), 1.0f);
    auto& layer = stage.add<UIDiffuseLayer>({0, 0, 20, 20}, tint);
    auto& mixer = stage.add<UIChannelMixer>({0, 0, 20, 20});
    // Both layers lie on top of the clickable value and let the click pass.
    EXPECT_TRUE(stage.click({10, 10}));

    // An alpha of 102 is a weight of 0.4: red gets 84 from the tint and 6 from the ground. The far
    // corner shows that the 3 by 3 picture is stretched over the box.
    EXPECT_EQ(WidgetMaps(layer).diffuse.at(19, 19), (RGBA{90, 60, 30, 0}));

    EXPECT_EQ(rawPicture(mixer).at(5, 5), rawGround);
    mixer.matrix = {{{0, 0.5f, 0.25f}, {30, 0, 0}, {0, 0, 1}}};
    mixer.offset = {100, 0, -31};
    // A matrix row makes one output channel. Green is 30 times the ground's red of 10 and stops at
    // 255; blue falls below zero through its offset and stops at 0.
    EXPECT_EQ(rawPicture(mixer).at(5, 5), (RGBA{118, 255, 0, 255}));
    mixer.enabled = false;
    EXPECT_EQ(rawPicture(mixer).at(5, 5), rawGround);
}

} // namespace
