/*
 * Compares widgets that depend on conditions with their plain counterparts, by the maps that both
 * draw. A plain widget is given the colours expected of the disabled one, and the two must match
 * until the condition holds; then the conditional widget must match the plain one's first look.
 * Further tests cover an LED, widgets without any condition, and clicks that pass through disabled
 * widgets.
 */
#include "corvex/gui/clickable_value.h"
#include "corvex/gui/cond_widgets.h"
#include "tests/spare_widgets/spare_editor.h"

#include <gtest/gtest.h>

namespace {

using namespace corvex;
using namespace testing_support;

// Widgets under comparison share this place, so that their maps have the same size and can be
// compared whole.
constexpr box2i place{0, 0, 80, 80};
// Four different colours, so that two parts with their colours exchanged would not match.
constexpr RGBA red{200, 0, 0, 0};
constexpr RGBA green{0, 200, 0, 0};
constexpr RGBA blue{0, 0, 200, 0};
constexpr RGBA yellow{200, 200, 0, 0};

/// `conditional` depends on the power switch, which is off. Until that is on, it must look like `plain` in
/// other colours; afterwards, like `plain` as it was.
template <class Plain, class Recolour>
void expectRecolouredUntilPowered(SpareStage& stage, UIElement& conditional, Plain& plain,
                                  Recolour recolour) {
    // Taken before the recolouring, as the plain widget cannot show this look afterwards.
    const WidgetMaps enabledLook(plain);
    recolour(plain);
    // The colours are written straight into the widget's fields, so it is marked as a whole to be
    // drawn again.
    plain.setDirtyWhole();
    EXPECT_TRUE(WidgetMaps(conditional) == WidgetMaps(plain));
    // Guards against a recolouring that changes nothing, with which the check above would prove
    // little.
    EXPECT_FALSE(WidgetMaps(conditional) == enabledLook);
    // Nothing marks the conditional widget here: the change of the parameter alone has to bring
    // its new look.
    stage.setFromHost(power, 1);
    EXPECT_TRUE(WidgetMaps(conditional) == enabledLook);
}

TEST(CondSwitch, HasOtherColoursWhileDisabled) {
    SpareStage stage;
    auto& rocker = stage.add<UICondSwitch>(place, stage.param(solo));
    auto& plain = stage.add<UIOnOffSwitch>(place, stage.param(solo));
    rocker.addCondition(stage.param(power), 1);
    rocker.disabledDiffuseOn = red;
    rocker.disabledDiffuseOff = green;
    // Both switches get the same change and the same tick, so they are equally far along when they
    // are compared.
    stage.setFromHost(solo, 1);
    stage.tick(0.03);
    expectRecolouredUntilPowered(stage, rocker, plain, [](UIOnOffSwitch& look) {
        look.diffuseOn = red;
        look.diffuseOff = green;
    });
}

TEST(CondSlider, IsGreyOrHasOtherColoursWhileDisabled) {
    for (const bool greyOut : {true, false}) {
        // A new stage for each pass, because the helper leaves the power switched on.
        SpareStage stage;
        auto& slider = stage.add<UICondSlider>(place, stage.param(level));
        slider.condLogic.addEqual(stage.param(power), 1);
        // The three disabled colours are set in both passes. With greyOut on they must be ignored
        // in favour of the fixed greys below; with it off they must be used.
        slider.greyOut = greyOut;
        slider.disabledHoleDiffuse = red;
        slider.disabledTrailDiffuse = green;
        slider.disabledHandleDiffuse = blue;
        expectRecolouredUntilPowered(stage, slider, stage.add<UISlider>(place, stage.param(level)),
                                     [=](UISlider& look) {
                                         look.holeDiffuse = greyOut ? RGBA{66, 66, 66, 5} : red;
                                         look.litTrailDiffuse = greyOut ? RGBA{127, 127, 127, 130} : green;
                                         look.handleDiffuse = greyOut ? RGBA{181, 181, 181, 16} : blue;
                                     });
    }
}

TEST(CondKnob, IsGreyOrHasOtherColoursWhileDisabled) {
    for (const bool greyOut : {true, false}) {
        SpareStage stage;
        auto& knob = stage.add<UICondKnob>(place, stage.param(level));
        knob.addCondition(stage.param(power), 1);
        knob.greyOut = greyOut;
        knob.disabledKnobDiffuse = red;
        knob.disabledLEDDiffuse = green;
        knob.disabledLitTrailDiffuse = blue;
        knob.disabledUnlitTrailDiffuse = yellow;
        expectRecolouredUntilPowered(
            stage, knob, stage.add<UIKnob>(place, stage.param(level)), [=](UIKnob& look) {
                look.knobDiffuse = greyOut ? RGBA{209, 211, 212, 0} : red;
                look.LEDDiffuseUnlit = greyOut ? RGBA{154, 154, 154, 40} : green;
                look.litTrailDiffuse = greyOut ? RGBA{88, 88, 88, 192} : blue;
                look.unlitTrailDiffuse = greyOut ? RGBA{52, 52, 52, 8} : yellow;
                // Greying also replaces the LED's material. With custom colours the material stays
                // as it is.
                look.LEDMaterial = greyOut ? RGBA{128, 128, 128, 255} : look.LEDMaterial;
            });
    }
}

TEST(CondLED, GlowsWhileItsConditionsHold) {
    SpareStage stage;
    auto& led = stage.add<UICondLED>(place);
    // Pan does not start below 0, so the LED is dark at first; -1 makes the condition hold. The
    // pixel at (79, 79) is the last one of the 80 by 80 place.
    led.condLogic.add({ConditionOp::lessThan, &stage.param(pan), 0});
    EXPECT_EQ(WidgetMaps(led).diffuse.at(79, 79), led.colorOff);
    stage.setFromHost(pan, -1);
    EXPECT_EQ(WidgetMaps(led).diffuse.at(79, 79), led.colorOn);
}

TEST(CondWidgets, LookDisabledUntilTheirFirstCondition) {
    SpareStage stage;
    auto& rocker = stage.add<UICondSwitch>(place, stage.param(solo));
    auto& plain = stage.add<UIOnOffSwitch>(place, stage.param(solo));
    const WidgetMaps enabledLook(plain);
    // No condition has been added, so the logic has not evaluated and counts as false. The
    // expected look therefore uses the switch's own default disabled colours.
    plain.diffuseOn = rocker.disabledDiffuseOn;
    plain.diffuseOff = rocker.disabledDiffuseOff;
    plain.setDirtyWhole();
    EXPECT_TRUE(WidgetMaps(rocker) == WidgetMaps(plain));
    EXPECT_FALSE(WidgetMaps(rocker) == enabledLook);

    auto& led = stage.add<UICondLED>(place);
    EXPECT_EQ(WidgetMaps(led).diffuse.at(79, 79), led.colorOff);
    // Adding the first condition evaluates the logic at once, which must also redraw the LED.
    led.condLogic.add({ConditionOp::alwaysTrue});
    EXPECT_EQ(WidgetMaps(led).diffuse.at(79, 79), led.colorOn);
}

TEST(CondWidgets, MayLeaveClicksToWhatIsUnderThemWhileDisabled) {
    SpareStage stage;
    // Three widgets lie on one place, the value at the bottom and the knob on top. The host's
    // calls tell which one took the click: 1 is pan, 4 is solo and 0 is level.
    stage.add<UIClickableValue>(place, stage.param<FloatParameter>(pan), 1.0f);
    auto& rocker = stage.add<UICondSwitch>(place, stage.param(solo));
    rocker.addCondition(stage.param(power), 1);
    rocker.blockClicksUnlessEnabled();
    auto& knob = stage.add<UICondKnob>(place, stage.param(level));
    knob.addCondition(stage.param(voices), 5);
    knob.blockClicksUnlessEnabled();

    const auto callsOfAClick = [&stage] {
        stage.click({40, 40});
        return stage.host.takeCalls();
    };
    // Power is off and voices is not 5, so both upper widgets let the click through to the value.
    EXPECT_EQ(callsOfAClick(), "begin 1, set 1, end 1");
    stage.setFromHost(power, 1);
    // The switch now takes the click, while the knob above it still lets it pass.
    EXPECT_EQ(callsOfAClick(), "begin 4, set 4, end 4");
    stage.setFromHost(voices, 5);
    // The knob is enabled and on top. A click without movement begins and ends its gesture but
    // sets no value.
    EXPECT_EQ(callsOfAClick(), "begin 0, end 0");
}

} // namespace
