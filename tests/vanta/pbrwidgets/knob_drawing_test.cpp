/*
 * Draws knobs into the maps for diffuse colour, depth and material, and compares single pixels
 * with values worked out from the geometry. The first half covers the knob that is computed, with
 * its marks and trail; the second half covers the one turned from a picture. Small pictures are
 * painted here and encoded, so they pass through the same loading as a file. Partial redraws have
 * to give the same pixels as a full one.
 */
#include "tests/support/encoded_pictures.h"
#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/pbrwidgets/image_knob.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

/// The centre is pixel (50, 50).
constexpr box2i place{0, 0, 101, 101};
constexpr vec2i middle{50, 50};

// The three pieces tile the whole knob without overlap, and their seams cut through it. The second
// check draws the left part alone: column 50 is just outside and must stay untouched.
void expectSameInPieces(UIElement& knob) {
    EXPECT_TRUE(WidgetMaps(knob) ==
                WidgetMaps(knob, {{0, 0, 101, 33}, {0, 33, 71, 101}, {71, 33, 101, 101}}));
    EXPECT_EQ(WidgetMaps(knob, {{0, 0, 50, 101}}).diffuse.at(50, 50), WidgetMaps::groundDiffuse);
}

struct DrawnKnob : testing::Test, ControlStage {
    // Half the side is 50.5 pixels, so this radius is 40 pixels.
    DrawnKnob() { knob.knobRadius = 40 / 50.5f; }

    UIKnob& knob = add<UIKnob>(place, level);
};

TEST_F(DrawnKnob, EachStyleHasItsDepthProfile) {
    // Blends from the ground's depth of 1000 up to the full 65535.
    const auto covered = [](double share) { return 1000 + share * (65535 - 1000); };
    // The shares come from squared distances. At 38 pixels, 40² - 38² = 156 remains: the dome
    // divides it by 40² = 1600 and the bevel by 40² - 35² = 375, so the latter is flat up to 35
    // pixels. The last style is none of the four: it leaves the depth alone, but colour and
    // material are still painted.
    const struct {
        int style;
        double atCentre, at12, at38;
    } cases[] = {
        {UIKnob::hollow, 38400, 0.75 * 38400 + 0.25 * 65535, covered(156.0 / 1024)},
        {UIKnob::bevelled, 65535, 65535, covered(156.0 / 375)},
        {UIKnob::dome, 65535, covered(0.91), covered(156.0 / 1600)},
        {UIKnob::cone, 65535, covered(1 - std::pow(140.0 / 1596, 1.2)),
         covered(1 - std::pow(1440.0 / 1596, 1.2))},
        {4, 1000, 1000, 1000},
    };
    // Without marks, the pixels sampled below belong to the body alone.
    knob.numLEDs = 0;
    for (const auto& c : cases) {
        knob.style = c.style;
        const WidgetMaps maps(knob);
        EXPECT_NEAR(maps.depth.at(50, 50).l, c.atCentre, 3) << c.style;
        EXPECT_NEAR(maps.depth.at(62, 50).l, c.at12, 3) << c.style;
        EXPECT_NEAR(maps.depth.at(50, 12).l, c.at38, 3) << c.style;
        // This pixel is 41 pixels from the centre, just outside the body.
        EXPECT_EQ(maps.depth.at(9, 50).l, WidgetMaps::groundDepth);
        EXPECT_EQ(maps.diffuse.at(50, 12), knob.knobDiffuse);
        EXPECT_EQ(maps.material.at(62, 50), knob.knobMaterial);
    }
}

TEST_F(DrawnKnob, TheLargestLEDPointsAtTheValue) {
    knob.numLEDs = 4;
    knob.LEDRadiusMin = 0.06f;
    level.setFromHost(5.0 / 6); // Three o'clock.
    const WidgetMaps maps(knob);
    EXPECT_EQ(maps.diffuse.at(82, 50), knob.LEDDiffuseUnlit);
    EXPECT_EQ(maps.depth.at(82, 50).l, knob.LEDDepth);
    // The mark at the value still covers a pixel 3 away from its centre. The one at the bottom is
    // smaller and does not, and on the left there is none.
    EXPECT_EQ(maps.material.at(82, 53), knob.LEDMaterial);
    EXPECT_EQ(maps.material.at(50, 82), knob.LEDMaterial);
    EXPECT_EQ(maps.material.at(53, 82), knob.knobMaterial);
    EXPECT_EQ(maps.material.at(18, 50), knob.knobMaterial);
}

TEST_F(DrawnKnob, TheTrailIsLitFromItsBaseToTheValue) {
    const RGBA lit = knob.litTrailDiffuse;
    const RGBA unlit = knob.unlitTrailDiffuse;
    const struct {
        float base;
        bool hasAlternate;
        double value;
        RGBA left, right;
    } cases[] = {
        {knob.trailMinAngle, false, 0.5, lit, unlit},
        {0, true, 1, unlit, lit},
        {0, false, 0, lit, unlit},
        {0, true, 0, knob.litTrailDiffuseAlt, unlit},
    };
    // The trail is read 46 pixels to the left and right of the centre, outside the body. With the
    // base at angle 0, the top, values above the middle light the right side and values below it
    // the left. The second colour replaces the lit one only below the base.
    for (const auto& c : cases) {
        knob.trailBaseAngle = c.base;
        knob.hasAlternateTrail = c.hasAlternate;
        level.setFromHost(c.value);
        const WidgetMaps maps(knob);
        EXPECT_EQ(maps.diffuse.at(4, 50), c.left);
        EXPECT_EQ(maps.diffuse.at(96, 50), c.right);
        // The trail is open at the bottom.
        EXPECT_EQ(maps.diffuse.at(50, 96), WidgetMaps::groundDiffuse);
    }
    knob.hasTrail = false;
    EXPECT_EQ(WidgetMaps(knob).diffuse.at(4, 50), WidgetMaps::groundDiffuse);
}

TEST_F(DrawnKnob, GlowsUnderThePointerSinksWhilePressedAndThenRests) {
    knob.style = UIKnob::bevelled;
    moveTo(middle);
    EXPECT_EQ(WidgetMaps(knob).diffuse.at(50, 50).a, 30);

    press(middle);
    // Lets the sinking come to its end before the depth is read.
    run(0.3);
    const WidgetMaps pressed(knob);
    EXPECT_NEAR(pressed.depth.at(50, 50).l, 45000, 50);
    EXPECT_EQ(pressed.diffuse.at(50, 50).a, 0);
    EXPECT_NEAR(pressed.diffuse.at(50, 22).a, knob.LEDDiffuseLit.a, 1);
    EXPECT_EQ(pressed.diffuse.at(4, 50).a, 255);
    tick();
    // Once the knob is down, nothing may go on asking for redraws.
    EXPECT_TRUE(frame().empty());
}

TEST_F(DrawnKnob, DrawsTheSameInPieces) {
    knob.trailOffsetY = -0.02f;
    level.setFromHost(0.37);
    expectSameInPieces(knob);
}

// Both pictures show a square, green but for a red top half, that covers the middle half of the frame.

constexpr box2i square{8, 8, 24, 24};
constexpr box2i topHalf{8, 8, 24, 16};
constexpr RGBA red{255, 0, 0, 0};
constexpr RGBA green{0, 255, 0, 0};

// The frames lie side by side, 32 pixels wide, so frame 2 starts at x = 64.
template <class Pixel>
void paintFrame(OwnedImage<Pixel>& picture, int frame, const box2i& area, Pixel value) {
    picture.view().cropped(area.translate({32 * frame, 0})).fill(value);
}

// Three frames hold colour, depth and material, with the coverage in alpha. Multiplying by 257
// turns 8 bits into 16, as 255 * 257 = 65535. The white around the square has no coverage and must
// not show, and the 1 and 2 in the depth frame must not count, since its value is in green.
OwnedImage<RGBA16> deepPicture(std::uint16_t coverage = 65535) {
    auto picture = flatImage(96, 32, RGBA16{65535, 65535, 65535, 0});
    paintFrame(picture, 0, square, {0, 65535, 0, coverage});
    paintFrame(picture, 0, topHalf, {65535, 0, 0, coverage});
    paintFrame(picture, 1, square, {1, 200 * 257, 2, coverage});
    paintFrame(picture, 2, square, {100 * 257, 150 * 257, 200 * 257, coverage});
    return picture;
}

// Five frames hold coverage, colour, depth, material and glow. The coverage is the red of the
// first frame; the alpha of 9 is there to show that it is ignored.
OwnedImage<RGBA> legacyPicture() {
    auto picture = flatImage(160, 32, RGBA{0, 0, 0, 9});
    paintFrame(picture, 0, square, {255, 0, 0, 9});
    paintFrame(picture, 1, square, green);
    paintFrame(picture, 1, topHalf, red);
    paintFrame(picture, 2, square, {190, 200, 210, 9});
    paintFrame(picture, 3, square, {100, 150, 200, 9});
    paintFrame(picture, 4, square, {5, 0, 0, 9});
    return picture;
}

RGBA withAlpha(RGBA color, int alpha) {
    return {color.r, color.g, color.b, std::uint8_t(alpha)};
}

TEST(ImageKnob, TurnsEitherKindOfPictureIntoTheThreeMaps) {
    const struct {
        Owned<KnobImage> picture;
        float oversampling;
        int interpolation;
        int ownGlow;
        int materialAlpha;
    } cases[] = {
        {loadKnobImage(asPNG(deepPicture())), 1, 0, 0, 0},
        {loadKnobImage(asPNG(deepPicture())), 1.6f, 1, 0, 0},
        {loadKnobImage(asPNG(legacyPicture())), 2, 0, 5, 255},
    };
    for (const auto& c : cases) {
        ControlStage stage;
        auto& knob = stage.add<UIImageKnob>(place, *c.picture, stage.level);
        knob.oversampleTexture = c.oversampling;
        knob.diffuseInterpolation = knob.depthInterpolation = knob.materialInterpolation = c.interpolation;
        knob.emissive = 10;
        knob.emissiveHovered = 100;
        knob.emissiveDragged = 255;

        // This value is a quarter turn clockwise from upright, so the red half is found 13 pixels
        // to the right and the green one to the left.
        stage.level.setFromHost(5.0 / 6); // The top points to the right.
        const WidgetMaps maps(knob);
        EXPECT_EQ(maps.diffuse.at(63, 50), withAlpha(red, 10 + c.ownGlow));
        EXPECT_EQ(maps.diffuse.at(37, 50), withAlpha(green, 10 + c.ownGlow));
        EXPECT_NEAR(maps.depth.at(50, 50).l, 200 * 257, 2);
        EXPECT_EQ(maps.material.at(50, 50), withAlpha({100, 150, 200, 0}, c.materialAlpha));
        // The square reaches about 25 pixels from the centre, so 39 pixels below it the ground
        // must remain.
        EXPECT_EQ(maps.diffuse.at(50, 89), WidgetMaps::groundDiffuse);
        expectSameInPieces(knob);

        stage.moveTo(middle);
        EXPECT_EQ(WidgetMaps(knob).diffuse.at(63, 50).a, 100 + c.ownGlow);
        stage.press(middle);
        // The glow of 5 in the second kind of picture would make 260 here, so the sum has to stop
        // at 255.
        EXPECT_EQ(WidgetMaps(knob).diffuse.at(63, 50).a, 255);

        knob.hasTrail = knob.drawToDiffuse = knob.drawToDepth = knob.drawToMaterial = false;
        // With every output off, a full draw has to equal one with an empty dirty box.
        EXPECT_TRUE(WidgetMaps(knob) == WidgetMaps(knob, {box2i{}}));
    }
}

TEST(ImageKnob, HalfCoverageMixesWithWhatIsUnderIt) {
    const auto picture = loadKnobImage(asPNG(deepPicture(32768)));
    ControlStage stage;
    auto& knob = stage.add<UIImageKnob>({0, 0, 32, 32}, *picture, stage.level);
    knob.emissive = 100;
    const WidgetMaps maps(knob);
    // The widget is as large as a frame, so pixels map one to one and (16, 12) lies in the red
    // half. The glow of 100 is halved too, as the ground has none.
    EXPECT_EQ(maps.diffuse.at(16, 12), (RGBA{133, 10, 15, 50}));
    EXPECT_EQ(maps.depth.at(16, 12).l, (200 * 257 + 1000) / 2);
    EXPECT_EQ(maps.material.at(16, 12), (RGBA{50 + 19, 75 + 24, 100 + 29, 34}));
}

TEST(ImageKnob, FollowsItsSizeAndComesBackAfterBeingHidden) {
    for (const auto& file : {asPNG(deepPicture()), asPNG(legacyPicture())}) {
        const auto picture = loadKnobImage(file);
        ControlStage stage;
        auto& knob = stage.add<UIImageKnob>({0, 0, 40, 40}, *picture, stage.level);
        // Draws at the small size first, so that the growth below has to replace what was prepared
        // for it.
        stage.frame();
        knob.setPosition({0, 0, 200, 200});
        EXPECT_EQ(WidgetMaps(knob).diffuse.at(100, 75).r, 255);

        // A copy, since the live picture changes when the knob is hidden.
        const Picture before = stage.snapshot();
        knob.setVisible(false);
        EXPECT_GT(maxDifference(stage.picture(), before), 50);
        knob.setVisible(true);
        EXPECT_EQ(maxDifference(stage.picture(), before), 0);
    }
}

TEST(KnobImage, KeepsAPremultipliedFileAsItIs) {
    const auto pixels = flatImage(6, 2, RGBA16{16384, 0, 32768, 32768});
    const auto picture = loadKnobImage(encoders::encodeQOIX(encoderView(pixels, tintra::PixelType::rgbap16)));
    ASSERT_FALSE(picture->isLegacy());
    const ImageRef<const RGBA16> frame = picture->frame(KnobImage::material);
    EXPECT_EQ(frame.bounds(), box2i(0, 0, 2, 2));
    // The red is already multiplied by an alpha of about one half; doing it again would give about
    // 8192.
    EXPECT_NEAR(frame.at(1, 1).r, 16384, 64);
}

// Three bytes are no picture, 39 pixels are one short of five frames of 8, and 2 pixels cannot
// hold three frames. Each has to give null.
TEST(KnobImage, RefusesWhatIsNoPictureOrHasNoRoomForItsFrames) {
    for (const auto& file :
         {encoders::ByteVector{1, 2, 3}, asPNG(flatImage(39, 8, RGBA{})), asPNG(flatImage(2, 8, RGBA16{}))})
        EXPECT_EQ(loadKnobImage(file), nullptr);
}

} // namespace
