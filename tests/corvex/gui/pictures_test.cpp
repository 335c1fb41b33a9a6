/*
 * Checks the widgets that paint pictures: a panel and a slider that write to the diffuse, depth
 * and material maps, and a layer that blends straight into the raw picture. Most tests use a small
 * strip whose painted part is one corner, so position, flip and travel can be read from the box of
 * changed pixels. Expected colours are worked out by hand from the source, its coverage and the
 * ground below. Some pictures are also drawn in several boxes, which must give the same pixels as
 * one pass.
 */
#include "corvex/gui/image_panel.h"
#include "corvex/gui/image_slider.h"
#include "corvex/gui/raw_layer.h"
#include "tests/corvex/gui/stage.h"
#include "tests/support/encoded_pictures.h"
#include "vanta/gui/overlay.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using namespace corvex;

constexpr std::uint16_t full = 65535;

/// Frames of 20 x 20 that cover only their top left quarter: red, 40000 high and of a blue material.
Owned<KnobImage> cornerImage(std::uint16_t coverage = full) {
    // Three frames side by side: colour, then height, carried in green, then material. The colours
    // are not multiplied by the coverage.
    OwnedImage<RGBA16> strip(60, 20);
    strip.view().cropped({0, 0, 10, 10}).fill({full, 0, 0, coverage});
    strip.view().cropped({20, 0, 30, 10}).fill({0, 40000, 0, coverage});
    strip.view().cropped({40, 0, 50, 10}).fill({0, 0, full, coverage});
    return loadKnobImage(asPNG(strip));
}

// An empty box means that all three maps are untouched.
void expectPainted(const WidgetMaps& maps, const box2i& box) {
    EXPECT_EQ(paintedBox(maps.diffuse, WidgetMaps::groundDiffuse), box);
    EXPECT_EQ(paintedBox(maps.depth, L16{WidgetMaps::groundDepth}), box);
    EXPECT_EQ(paintedBox(maps.material, WidgetMaps::groundMaterial), box);
}

TEST(ImagePanel, FlipsEachFrameOnItsOwn) {
    const struct {
        bool flipX, flipY;
        vec2i corner;
    } cases[] = {
        {false, false, {0, 0}}, {true, false, {10, 0}}, {false, true, {0, 10}}, {true, true, {10, 10}}};
    const auto image = cornerImage();
    ControlStage stage;
    auto& panel = stage.add<UIImagePanel>({0, 0, 20, 20}, *image);
    // Flipping the strip as a whole would also swap its first and last frames, and the colour
    // would come from the material.
    for (const auto& c : cases) {
        panel.flipX = c.flipX;
        panel.flipY = c.flipY;
        const WidgetMaps maps(panel);
        expectPainted(maps, {c.corner, c.corner + vec2i{10, 10}});
        EXPECT_EQ(maps.diffuse.at(c.corner.x, c.corner.y), (RGBA{255, 0, 0, 0}));
        EXPECT_EQ(maps.depth.at(c.corner.x, c.corner.y).l, 40000);
        EXPECT_EQ(maps.material.at(c.corner.x, c.corner.y), (RGBA{0, 0, 255, 0}));
    }
}

TEST(ImagePanel, BlendsByCoverageIntoTheChosenMapsAtAnySize) {
    // 65535 / 5 is exact, so one fifth of each source value joins four fifths of the ground: red
    // is 255 / 5 + 10 * 4 / 5 = 51 + 8. The emissive 100 likewise gives an alpha of 20.
    const auto image = cornerImage(full / 5);
    ControlStage stage;
    auto& panel = stage.add<UIImagePanel>({0, 0, 80, 60}, *image);
    panel.emissive = 100;
    const WidgetMaps maps(panel);
    EXPECT_EQ(maps.diffuse.at(15, 10), (RGBA{51 + 8, 16, 24, 20}));
    EXPECT_NEAR(maps.depth.at(15, 10).l, 8000 + 800, 2);
    EXPECT_EQ(maps.material.at(15, 10), (RGBA{32, 40, 51 + 48, 56}));
    EXPECT_EQ(maps.diffuse.at(70, 50), WidgetMaps::groundDiffuse);

    panel.onStopDraw();
    // The three boxes tile the panel, and their edges at 33 and 17 cut through the painted
    // quarter, which is 40 x 30 here.
    EXPECT_TRUE(WidgetMaps(panel, {{0, 0, 33, 60}, {33, 0, 80, 17}, {33, 17, 80, 60}}) == maps);
    panel.drawsToDiffuse = panel.drawsToDepth = panel.drawsToMaterial = false;
    expectPainted(WidgetMaps(panel), {});
    EXPECT_FALSE(stage.click({10, 10}));
}

class ImageSlider : public testing::Test, public ControlStage {
protected:
    // Must stay declared before the sliders, whose initializers use it.
    Owned<KnobImage> image = cornerImage();
    UIImageSlider& across = add<UIImageSlider>({0, 0, 100, 20}, *image, level, SliderOrientation::horizontal);
    UIImageSlider& upright =
        add<UIImageSlider>({150, 0, 170, 100}, *image, level, SliderOrientation::vertical);
};

TEST_F(ImageSlider, TheHandleTravelsFromEdgeToEdgeAndGlowsUnderTheMouse) {
    // A frame 20 pixels long leaves 80 of the 100 for travel. 0.25 puts the handle 20 from the
    // left, or, as up is more, 80 - 20 = 60 from the top.
    const struct {
        double value;
        int left, top;
    } cases[] = {{0, 0, 80}, {0.25, 20, 60}, {1, 80, 0}};
    for (const auto& c : cases) {
        level.setFromHost(c.value);
        expectPainted(WidgetMaps(across), box2i::rectangle(c.left, 0, 10, 10));
        expectPainted(WidgetMaps(upright), box2i::rectangle(0, c.top, 10, 10));
    }
    // The value is still 1, so the handle is at 80, far from the mouse: being anywhere over the
    // slider lights it. The press brightens it without moving it, and the other slider on the same
    // parameter stays dark.
    moveTo({5, 5});
    EXPECT_EQ(WidgetMaps(across).diffuse.at(80, 0).a, 60);
    press({5, 5});
    EXPECT_EQ(WidgetMaps(across).diffuse.at(80, 0).a, 120);
    EXPECT_EQ(WidgetMaps(upright).diffuse.at(0, 0).a, 0);
}

TEST_F(ImageSlider, TheTrailRunsFromItsBaseOnAllThreeMaps) {
    // With a coverage of 0 the handle leaves no mark, so the boxes show the trail alone.
    const auto clear = cornerImage(0);
    // The trail's 80 pixels run from 10 to 90, with the base at 50. At value 1 it spans 50 to 90,
    // moved right by 5.5 to 55.5 and 95.5; an edge on a pixel's centre takes in the pixel at the
    // start and leaves it out at the end, hence 55 to 95. At 0.25 it runs back from the base to
    // 30. At 0.5 it has no length, and only caps can show.
    const struct {
        SliderOrientation orientation;
        double value;
        bool caps;
        box2i painted;
    } cases[] = {
        {SliderOrientation::horizontal, 1, false, {55, 45, 95, 55}},
        {SliderOrientation::horizontal, 0.25, false, {35, 45, 55, 55}},
        {SliderOrientation::vertical, 1, false, {50, 10, 60, 50}},
        {SliderOrientation::horizontal, 0.5, false, {}},
        // The caps reach 5.5 pixels, twice that across, from the first and the last row or column.
        {SliderOrientation::vertical, 1, true, {44, 5, 66, 55}},
        {SliderOrientation::horizontal, 0.5, true, {44, 45, 66, 55}},
    };
    auto& slider = add<UIImageSlider>({0, 100, 100, 200}, *clear, level, SliderOrientation::vertical);
    slider.trailEnabled = true;
    slider.trailDiffuse = {250, 220, 230, 0};
    slider.trailBase = 0.5f;
    slider.trailWidth = 0.1f;
    slider.trailExtent = 0.8f;
    slider.trailOffsetX = 0.055f;
    slider.capScaleX = 2;
    for (const auto& c : cases) {
        slider.setOrientation(c.orientation);
        slider.capEnabled = c.caps;
        level.setFromHost(c.value);
        const WidgetMaps maps(slider);
        expectPainted(maps, c.painted);
        // The cuts at 53 and 48 pass through the trail or its caps, so a seam between boxes would
        // show.
        EXPECT_TRUE(WidgetMaps(slider, {{0, 0, 53, 100}, {53, 0, 100, 48}, {53, 48, 100, 100}}) == maps);
    }

    level.setFromHost(1);
    slider.trailAlpha = 0.2f;
    slider.trailDiffuseDrag = {10, 20, 230, 0};
    // A fifth of the trail over four fifths of the ground: 50 + 8, 44 + 16 and 46 + 24.
    EXPECT_EQ(WidgetMaps(slider).diffuse.at(75, 50), (RGBA{58, 60, 70, 0}));
    EXPECT_EQ(WidgetMaps(slider).diffuse.at(95, 50), slider.trailDiffuse) << "a cap is opaque";
    EXPECT_EQ(WidgetMaps(slider).depth.at(75, 50).l, 6800);
    press(centerOf(slider));
    // The drag colour's red and green equal the ground's, so blending leaves those two as they
    // were.
    EXPECT_EQ(WidgetMaps(slider).diffuse.at(75, 50), (RGBA{10, 20, 70, 0}));
}

TEST_F(ImageSlider, DragsAlongItsLengthAndTakesNoWheelMeanwhile) {
    across.steps = 16;
    press({10, 10});
    moveTo({35, 10});
    // The refused wheel step must not add a set of its own to the drag's gesture.
    EXPECT_FALSE(wheel({35, 10}, 1));
    release();
    EXPECT_EQ(level.getPlain(), 0.75);
    EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");

    modifiers.shiftPressed = true;
    EXPECT_TRUE(wheel({35, 10}, -1));
    // With shift held, a wheel step is a tenth of one of the 16 steps.
    EXPECT_NEAR(level.getPlain(), 0.75 - 1.0 / 160, 1e-9);
    EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");
}

TEST(RawLayer, BlendsItsPictureAndLetsTheMouseThrough) {
    // An alpha of 51 is one fifth. The straight 200 is scaled to 40 and added to 8, and alpha is
    // blended like a colour: 10 + 204 = 214. A premultiplied source is added as it is, and 250 + 8
    // stops at 255. For saturation the grey of the colour is 117.6; a factor of 2 doubles each
    // distance from it, so green becomes 200 - 117.6 = 82 and blue stops at 0.
    const struct {
        RGBA source;
        bool premultiplied;
        float saturation;
        RGBA result;
    } cases[] = {
        {{200, 100, 50, 51}, false, 1, {48, 36, 34, 214}},
        {{40, 20, 10, 51}, true, 1, {48, 36, 34, 255}},
        {{250, 0, 0, 51}, true, 1, {255, 16, 24, 255}},
        {{200, 100, 50, 255}, false, 0, {118, 118, 118, 255}},
        {{200, 100, 50, 255}, false, 2, {255, 82, 0, 255}},
    };
    for (const auto& c : cases) {
        const Picture source = flatImage(7, 3, c.source); // Four pixels at once, and three more.
        ControlStage stage;
        auto& layer = stage.add<UIRawLayer>({0, 0, 7, 3}, source);
        layer.setPremultiplied(c.premultiplied);
        layer.setSaturation(c.saturation);
        EXPECT_EQ(maxDifference(rawPicture(layer), flatImage(7, 3, c.result)), 0) << c.result;
        layer.setPosition({0, 0, 21, 9});
        EXPECT_LE(maxDifference(rawPicture(layer), flatImage(21, 9, c.result)), 1) << c.result;
        stage.moveTo({2, 2});
        EXPECT_FALSE(layer.isMouseOver());
    }
}

TEST(RawLayer, PremultiplyingRounds) {
    Picture picture = flatImage(1, 1, RGBA{200, 100, 50, 128});
    premultiply(picture);
    EXPECT_EQ(picture.at(0, 0), (RGBA{100, 50, 25, 128}));
}

} // namespace
} // namespace testing_support
