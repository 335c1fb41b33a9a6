/*
 * Puts widgets on an open editor with known parameters, drives them by automation, pointer, keys
 * and passing time, and compares what they paint with positions and colours worked out by hand.
 * The fixture is both test case and stage, so each test starts with a fresh editor and default
 * values. Within a test, parameter values, pointer position and held buttons carry over, so the
 * order of the steps matters. Animations advance only through `tick` and `run`.
 */
#include "tests/spare_widgets/spare_editor.h"
#include "vanta/flatwidgets/filmstrip.h"
#include "vanta/flatwidgets/image_switch.h"
#include "vanta/pbrwidgets/label.h"
#include "vanta/pbrwidgets/on_off_switch.h"
#include "vanta/pbrwidgets/param_hint.h"
#include "vanta/pbrwidgets/slider.h"
#include "vanta/pbrwidgets/text_box.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct StockWidgets : testing::Test, SpareStage {
    // Grows an empty box by each pixel of exactly this colour, so it stays empty without a match.
    // It locates a shape only if nothing else in the picture shares the colour.
    static box2i areaOf(const Picture& picture, RGBA color) {
        box2i area;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                area = picture.at(x, y) == color ? area.expand(box2i::rectangle(x, y, 1, 1)) : area;
        }
        return area;
    }
};

TEST_F(StockWidgets, SliderPlacesItsHandleAndTrailByTheValue) {
    auto& slider = add<UISlider>({0, 0, 40, 160}, param(level));
    slider.litTrailDiffuseAlt = {1, 2, 3, 4};
    slider.trailBase = 0.5f;
    const struct {
        bool followsHandle;
        double value;
        box2i handle, trail;
    } cases[] = {
        {true, 1, {6, 0, 34, 40}, {16, 40, 24, 80}},
        {true, 0, {6, 120, 34, 160}, {16, 80, 24, 120}},
        {false, 0.875, {6, 15, 34, 55}, {16, 55, 24, 80}},
    };
    // The handle is 40 high on a 160 high slider, which leaves 120 pixels of travel: at 0.875 its
    // top is at 0.125 * 120 = 15. The trail shows between the handle and the base at row 80, here
    // from 55 to 80.
    for (const auto& c : cases) {
        slider.trailFollowsHandle = c.followsHandle;
        setFromHost(level, c.value);
        const WidgetMaps maps(slider);
        EXPECT_EQ(areaOf(maps.diffuse, slider.handleDiffuse), c.handle);
        EXPECT_EQ(paintedBox(maps.material, WidgetMaps::groundMaterial), c.handle);
        EXPECT_EQ(areaOf(maps.diffuse, c.value < 0.5 ? slider.litTrailDiffuseAlt : slider.litTrailDiffuse),
                  c.trail);
        EXPECT_EQ(maps.depth.at(20, 80).l, 30000);
        EXPECT_EQ(maps.depth.at(10, 80).l, WidgetMaps::groundDepth);
    }
}

TEST_F(StockWidgets, SliderShapesItsHandleAndPushesItIn) {
    auto& slider = add<UISlider>({0, 0, 40, 160}, param(level));
    const std::pair<HandleStyle, std::array<int, 3>> profiles[] = {
        {HandleStyle::doubleBump, {15000, 65535, 51400}},
        {HandleStyle::bump, {20000, 35000, 50000}},
        {HandleStyle::dip, {50000, 35000, 20000}},
        {HandleStyle::flat, {50000, 50000, 50000}},
    };
    // At the default 0.5 the handle covers rows 60 to 100, so the samples at 60, 70 and 80 run
    // from its top edge to its middle. Column 10 is on the handle but left of the trail.
    for (const auto& [style, depths] : profiles) {
        slider.handleStyle = style;
        slider.setDirtyWhole();
        const WidgetMaps maps(slider);
        for (int quarter = 0; quarter < 3; ++quarter)
            EXPECT_NEAR(maps.depth.at(10, 60 + 10 * quarter).l, depths[quarter], 1) << int(style);
    }

    moveTo({20, 80});
    EXPECT_EQ(WidgetMaps(slider).diffuse.at(10, 80).a, 16 + 50);
    press({20, 80});
    run(0.5);
    const WidgetMaps pushed(slider);
    EXPECT_EQ(areaOf(pushed.diffuse, slider.handleDiffuse).size(), (vec2i{26, 35}));
    EXPECT_EQ(pushed.diffuse.at(20, 120).a, 195);
}

TEST_F(StockWidgets, SwitchRocksAndLightsUpInTheMapsItIsAllowed) {
    auto& rocker = add<UIOnOffSwitch>({0, 0, 40, 100}, param(power));
    const WidgetMaps off(rocker);
    EXPECT_EQ(areaOf(off.diffuse, rocker.diffuseOff), (box2i{4, 10, 36, 90}));
    EXPECT_EQ(areaOf(off.material, rocker.material), (box2i{4, 10, 36, 90}));
    EXPECT_EQ(std::pair(off.depth.at(20, 10).l, off.depth.at(20, 9).l),
              std::pair(std::uint16_t(30000), std::uint16_t(0)));
    // Three rectangles that tile the switch must give the same maps as one drawing, so no pixel
    // may depend on the rectangle it is drawn in.
    EXPECT_EQ(WidgetMaps(rocker, {{0, 0, 15, 100}, {15, 0, 40, 33}, {15, 33, 40, 100}}), off);

    EXPECT_TRUE(press({20, 50}));
    EXPECT_FALSE(press({20, 50}, MouseButton::right)) << "the first click still holds it";
    release();
    run(1);
    rocker.orientation = SwitchOrientation::horizontal;
    // Without diffuse drawing the colour stays that of the ground, but the light in the alpha
    // channel is still written.
    rocker.drawDiffuse = rocker.drawMaterial = rocker.drawBackgroundDepth = false;
    const WidgetMaps on(rocker);
    EXPECT_EQ(on.diffuse.at(20, 50).r, WidgetMaps::groundDiffuse.r);
    EXPECT_NEAR(on.diffuse.at(20, 50).a, 200 + 40, 2);
    EXPECT_EQ(on.material.at(20, 50), WidgetMaps::groundMaterial);
    EXPECT_EQ(on.depth.at(20, 9).l, WidgetMaps::groundDepth);
    EXPECT_NEAR(on.depth.at(28, 50).l, 22500, 200);
    // `power` is index 3. A single begin, set and end show that the unused right press started no
    // second edit.
    EXPECT_EQ(host.takeCalls(), "begin 3, set 3, end 3");
}

TEST_F(StockWidgets, HintRisesForAnEditButNotForAutomation) {
    auto& hint = add<UIParamHint>({0, 0, 80, 40}, param(pan), testFont());
    hint.textSize = 20;
    const WidgetMaps hidden(hint);
    EXPECT_TRUE(paintedBox(hidden.diffuse, WidgetMaps::groundDiffuse).empty());
    // A long value goes in first, so that "-100 %" can later be compared with the shorter "25 %".
    setFromHost(pan, -100);
    run(0.25);
    EXPECT_EQ(WidgetMaps(hint), hidden);

    param(pan).beginParamEdit();
    tick(hint.fadeInTime / 4);
    const WidgetMaps opening(hint);
    EXPECT_EQ(opening.diffuse.at(1, 30), (RGBA{50, 55, 60, 0})) << "half of the recess, at half opacity";
    run(0.25);
    const box2i longText = paintedBox(WidgetMaps(hint).diffuse, hint.boxDiffuseShown);
    EXPECT_FALSE(longText.empty()) << "it shows the value before any change";

    param(pan).setPlainFromGUI(25);
    param(pan).endParamEdit();
    // The hint outlasts the edit: it is still there after 0.75 seconds and gone after another 0.5.
    run(0.75);
    const WidgetMaps shown(hint);
    const box2i shortText = paintedBox(shown.diffuse, hint.boxDiffuseShown);
    EXPECT_EQ(hint.paramString(), "25 %");
    EXPECT_LT(shortText.width(), longText.width());
    EXPECT_NEAR(shortText.min.x + shortText.max.x, 80, 3);
    EXPECT_EQ(shown.depth.at(0, 0).l, 50000);

    run(0.5);
    EXPECT_EQ(WidgetMaps(hint), hidden);
    tick();
    EXPECT_TRUE(frame().empty());
}

TEST_F(StockWidgets, HintTextAlwaysHasItsSpaceAndIsCutToItsBuffer) {
    EXPECT_EQ(add<UIParamHint>({0, 0, 80, 40}, param(voices), testFont()).paramString(), "3 ");

    const std::string longUnit(300, 'u');
    IntegerParameter wordy(0, "Wordy", longUnit, 0, 9, 7);
    // The text is cut to 255 characters, 2 for "7 " and 253 of the unit, which a terminator brings
    // to 256.
    EXPECT_EQ(UIParamHint(root.context(), wordy, testFont()).paramString(), "7 " + longUnit.substr(0, 253));
}

TEST_F(StockWidgets, TextBoxTakesKeysFromAClickUntilThePointerLeaves) {
    constexpr RGBA paper{220, 220, 220, 0};
    auto& box = add<UITextBox>({0, 0, 100, 30}, testFont(), 16, RGBA{0, 0, 0, 0}, paper);
    EXPECT_FALSE(type(Key::a));
    click({50, 15});
    // Backspace on the empty text changes nothing; Q, z, space, 9 and x are appended, and the
    // second backspace removes x. The remaining keys leave "Qz 9" alone, yet count as used.
    for (const Key key : {Key::backspace, Key::Q, Key::z, Key::space, Key::digit9, Key::x, Key::backspace,
                          Key::deleteKey, Key::enter, Key::leftArrow, Key::unsupported})
        EXPECT_TRUE(type(key));
    moveTo({150, 150});
    EXPECT_FALSE(type(Key::a));
    EXPECT_EQ(box.getText(), "Qz 9");

    const WidgetMaps maps(box);
    const box2i ink = paintedBox(maps.diffuse, paper);
    EXPECT_NEAR(ink.min.x + ink.max.x, 100, 3);
    EXPECT_NEAR(ink.min.y + ink.max.y, 30, 3);
    EXPECT_EQ(WidgetMaps(box, {{0, 0, 47, 30}, {47, 0, 100, 13}, {47, 13, 100, 30}}), maps);
}

TEST_F(StockWidgets, LabelGlowsOnlyWhenClickableAndMostWhileHeld) {
    auto& label = add<UILabel>({0, 0, 100, 30}, testFont(), "H");
    label.textColor({255, 255, 255, 10});
    label.targetURL.clear(); // No browser may start.
    const auto emissive = [&] { return int(WidgetMaps(label).diffuse.at(50, 15).a); };
    // The click is not used, but it leaves the pointer on the label, which therefore glows as
    // hovered once it becomes clickable: 10, then 50, then 90 while held.
    EXPECT_FALSE(click({50, 15}));
    EXPECT_EQ(emissive(), 10);
    label.clickable = true;
    EXPECT_EQ(emissive(), 50);
    EXPECT_TRUE(press({50, 15}));
    EXPECT_EQ(emissive(), 90);
    release();

    frame();
    label.text("Wider");
    EXPECT_FALSE(frame().empty());
    EXPECT_GT(paintedBox(WidgetMaps(label).diffuse, WidgetMaps::groundDiffuse).width(), 25);
}

TEST_F(StockWidgets, ImageSwitchBlendsThePictureOfItsState) {
    const Picture on = flatImage(4, 4, RGBA{210, 120, 30, 255});
    const Picture off = flatImage(20, 10, RGBA{210, 120, 30, 51});
    auto& toggle = add<UIImageSwitch>({0, 0, 20, 10}, param<BoolParameter>(power), on, off);
    // Alpha 51 is a fifth, so red is 210 / 5 = 42 plus four fifths of a ground of 10, which makes
    // 50.
    EXPECT_EQ(rawPicture(toggle).at(19, 9), (RGBA{50, 40, 30, 214}));
    setFromHost(power, 1);
    EXPECT_EQ(rawPicture(toggle).at(19, 9), on.at(0, 0));
}

TEST_F(StockWidgets, FilmstripShowsTheNearestFrameAndResamplesItOncePerSize) {
    constexpr RGBA colors[] = {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}};
    Picture strip(4, 13); // With a row left over.
    for (int y = 0; y < strip.height(); ++y)
        std::ranges::fill(strip.view().scanline(y), colors[y / 4 % 3]);
    auto& knob = add<UIFilmstripKnob>({0, 0, 10, 10}, param(level), strip, 3);
    auto& still = add<UIFilmstripSlider>({20, 0, 24, 4}, param<FloatParameter>(level),
                                         strip.view().cropped({0, 0, 4, 4}), 1);
    // With three frames the index is the value times 2, rounded: 0.24 gives 0.48 and frame 0, 0.25
    // gives 0.5 and frame 1, 0.74 gives 1.48 and still frame 1.
    for (const auto& [value, frame] : {std::pair{0.24, 0}, {0.25, 1}, {0.74, 1}, {1.0, 2}}) {
        setFromHost(level, value);
        EXPECT_TRUE(paintedBox(rawPicture(knob), colors[frame]).empty()) << value;
        EXPECT_EQ(rawPicture(still).at(3, 3), colors[0]);
    }

    constexpr RGBA white{255, 255, 255, 255};
    // The knob reads the strip again only for a new size: moved at 10 x 10 it still shows the blue
    // it resampled before, and at 12 x 12 it turns white. The strip must therefore outlive the
    // knob.
    strip.view().fill(white);
    knob.setPosition({5, 5, 15, 15});
    EXPECT_EQ(rawPicture(knob).at(5, 5), colors[2]);
    knob.setPosition({5, 5, 17, 17});
    EXPECT_EQ(rawPicture(knob).at(5, 5), white);
}

} // namespace
