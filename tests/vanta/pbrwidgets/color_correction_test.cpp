/*
 * Feeds single grey pixels through the colour correction and compares them with values worked out
 * by hand. Alpha has to pass unchanged, and so do pixels outside the dirty area.
 */
#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/pbrwidgets/color_correction.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct ColorCorrection : testing::Test, ControlStage {
    RGBA graded(std::uint8_t level) {
        Picture pixels = flatImage(2, 1, RGBA{level, level, level, 77});
        const box2i first{0, 0, 1, 1};
        grading.onDrawRaw(pixels, {&first, 1});
        // Only the first pixel was dirty, so its neighbour must keep its level.
        EXPECT_EQ(pixels.at(1, 0).r, level);
        return pixels.at(0, 0);
    }

    UIColorCorrection& grading = add<UIColorCorrection>({0, 0, 200, 200});
};

TEST_F(ColorCorrection, ChangesNothingAtFirstAndLetsClicksThrough) {
    for (int level = 0; level < 256; ++level)
        ASSERT_EQ(graded(std::uint8_t(level)).g, level);
    EXPECT_FALSE(grading.contains(100, 100));
}

TEST_F(ColorCorrection, FollowsEachControl) {
    const struct {
        UIColorCorrection::Curve curve;
        std::uint8_t input, expected;
    } cases[] = {
        {{.lift = 0.2f}, 0, 51},   {{.lift = 0.2f}, 255, 255},     {{.lift = -0.5f}, 51, 0},
        {{.gamma = 2}, 51, 114},   {{.gain = 0.5f}, 200, 100},     {{.gain = 2}, 200, 255},
        {{.contrast = 1}, 51, 27}, {{.contrast = 0.5f}, 204, 216},
    };
    // For an input of 51, which is 0.2, gamma 2 gives the root 0.447, or 114. Full contrast gives
    // 3 * 0.04 - 2 * 0.008 = 0.104, or 27.
    for (const auto& [curve, input, expected] : cases) {
        grading.setLiftGammaGainContrast(curve.lift, curve.gamma, curve.gain, curve.contrast);
        EXPECT_EQ(graded(input), (RGBA{expected, expected, expected, 77}));
    }
}

TEST_F(ColorCorrection, GradesEachChannelApartAndRedraws) {
    // Uses up the first redraw, so that the one below can only come from the setter.
    frame();
    grading.setLiftGammaGainRGB(0.2f, 1, 1, 0, 2, 1, 0, 1, 3);
    EXPECT_EQ(graded(51), (RGBA{92, 114, 153, 77}));
    EXPECT_EQ(frame(), grading.position());

    grading.setLiftGammaGainContrastRGB(0, 1, 1, 1, 0.2f, 1, 1, 0, 0, 2, 1, 0);
    EXPECT_EQ(graded(51), (RGBA{27, 92, 114, 77}));
}

} // namespace
