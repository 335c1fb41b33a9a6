/*
 * Checks the drawing routines by working out the expected value of single pixels independently and
 * comparing them with what was drawn. Each test draws into small images that start at zero or at a
 * flat level, then reads back chosen pixels or the whole picture. Colour and 16-bit grey targets
 * go through the same cases where both exist, so the two pixel formats are held to one definition
 * of coverage.
 */
#include "tests/support/pixels.h"
#include "vanta/graphics/draw.h"

#include <gtest/gtest.h>

#include <numbers>

namespace vanta {
namespace {

using namespace testing_support;

constexpr float pi = std::numbers::pi_v<float>;
constexpr RGBA white{255, 255, 255, 255};
constexpr L16 highest{65535};

// Length of the unit interval from pixel to pixel + 1 that lies between a and b, given in either
// order. For pixel 9 with a = 9.7 and b = 1.2 it is min(10, 9.7) - max(9, 1.2) = 0.7; the outer
// max turns the negative result of a disjoint range into 0.
double overlap(int pixel, double a, double b) {
    return std::max(0.0, std::min(pixel + 1.0, std::max(a, b)) - std::max(double(pixel), std::min(a, b)));
}

TEST(Draw, RectanglesCoverEachPixelByTheirTrueArea) {
    const struct {
        float x1, y1, x2, y2, alpha;
    } cases[] = {
        {0, 0, 10, 10, 1},
        {0.5f, 0, 10, 10, 1},
        {9.7f, 8.1f, 1.2f, 2.6f, 0.6f},
        {3.2f, 1, 3.4f, 9, 1},
        {1, 4.5f, 9, 4.75f, 1},
        {5.25f, 5.25f, 5.75f, 5.75f, 1},
        {-1e20f, -3.5f, 4.5f, 1e20f, 1},
        {20, 20, 30, 30, 1},
        {2, 2, 2, 9, 1},
    };
    for (const auto& c : cases) {
        OwnedImage<RGBA> color(12, 12);
        OwnedImage<L16> depth(12, 12);
        aaFillRectFloat(color, c.x1, c.y1, c.x2, c.y2, white, c.alpha);
        aaFillRectFloat(depth, c.x1, c.y1, c.x2, c.y2, highest, c.alpha);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const double area = overlap(x, c.x1, c.x2) * overlap(y, c.y1, c.y2) * c.alpha;
                // Rounding to the nearest level may be off by 0.5; the small remainder of the
                // tolerance allows for float arithmetic.
                ASSERT_NEAR(color.at(x, y).g, 255 * area, 0.501)
                    << "case " << &c - cases << " at " << x << ',' << y;
                ASSERT_NEAR(depth.at(x, y).l, 65535 * area, 0.51);
            }
        }
    }
}

TEST(Draw, WholePixelRectanglesBlendIntoWhatIsThere) {
    auto depth = flatImage<L16>(4, 1, {40000});
    depth.at(0, 0) = highest;
    // The corners come in reverse and reach outside the image, so x runs from -3 to 2 and only
    // pixels 0 and 1 are hit. Pixel 1 becomes 40000 + (65535 - 40000) / 2 = 52767.5, stored as
    // 52767, and the full pixel 0 must not overflow.
    fillRectFloat(depth, 2, 5, -3, 0, highest, 0.5f);
    EXPECT_EQ(depth.at(0, 0).l, 65535);
    EXPECT_EQ(depth.at(1, 0).l, 52767);
    EXPECT_EQ(depth.at(2, 0).l, 40000);
}

TEST(Draw, SectorsRunClockwiseAndFadeOverOnePixel) {
    const struct {
        float start, stop;
        vec2i offset;
        int level;
    } cases[] = {
        {0, 2 * pi, {0, -15}, 255}, {0, 2 * pi, {15, 0}, 0},   {0, 2 * pi, {0, 9}, 0},
        {0, 2 * pi, {0, 10}, 128},  {0, 2 * pi, {0, 19}, 64},  {0, 2 * pi, {0, 20}, 0},
        {3, -3, {-15, 0}, 255},     {3, -3, {0, 15}, 0},       {-5, -4, {0, 15}, 255},
        {-0.04f, 1, {15, 0}, 153},  {-1, 0.04f, {15, 0}, 153}, {1, 1, {8, 13}, 0},
    };
    // Angle 0 points along +x and grows towards +y, which is clockwise on screen. Coverage is the
    // distance in pixels from the nearest edge, cut to 0..1: at radius 10 the inner edge gives 10
    // - 9.5 = 0.5, or 128, and at radius 15 an angle 0.04 past the start gives 15 * 0.04 = 0.6, or
    // 153. A stop below the start wraps through the full turn, so 3 to -3 contains pi, while equal
    // angles draw nothing.
    for (const auto& c : cases) {
        OwnedImage<RGBA> image(41, 41);
        aaFillSector(image, 20, 20, 9.5f, 19.25f, c.start, c.stop, white);
        EXPECT_EQ(image.at(20 + c.offset.x, 20 + c.offset.y).r, c.level) << "case " << &c - cases;
    }
}

TEST(Draw, SoftShapesFadeBetweenTheirRadii) {
    OwnedImage<L16> disc(16, 16);
    aaSoftDisc(disc, 2, 12, 3, 10, highest, 0.5f);
    EXPECT_EQ(disc.at(2, 10).l, 32768);
    // The falloff runs on squared distance: 6 pixels from the centre it is (36 - 9) / (100 - 9) =
    // 27 / 91, then raised to 1.2. Alpha 0.5 halves the result.
    EXPECT_NEAR(disc.at(8, 12).l, (1 - std::pow(27.0 / 91, 1.2)) * 65535 / 2, 1);
    EXPECT_EQ(disc.at(12, 12).l, 0);

    OwnedImage<L16> ellipse(24, 8);
    aaSoftEllipse(ellipse, 2, 2, 0, 10, 2, 0.5f, highest);
    EXPECT_EQ(ellipse.at(2, 2).l, 65535);
    // Offsets are divided by the stretch of their axis before the radius applies: 18 / 2 = 9
    // leaves 1 - 81 / 100 = 0.19, and below, 4 / 0.5 = 8 leaves 0.36.
    EXPECT_NEAR(ellipse.at(20, 2).l, 0.19 * 65535, 1);
    EXPECT_NEAR(ellipse.at(2, 6).l, 0.36 * 65535, 1);
    EXPECT_EQ(ellipse.at(2, 7).l, 0);
}

TEST(Draw, ClippedSlopesCarryOnWhereTheyWereCut) {
    OwnedImage<L16> vertical(3, 6);
    OwnedImage<L16> horizontal(6, 3);
    verticalSlope(vertical, {1, -5, 9, 5}, {0}, highest);
    horizontalSlope(horizontal, {-5, 1, 5, 9}, {0}, highest);
    // The slope spans -5 to 5, so position 0 is already halfway up and position 4 is at 0.9. A
    // gradient restarted at the image's edge would give 0 at position 0. Position 5 is the
    // exclusive end and stays untouched.
    for (const auto& [along, level] : {std::pair{0, 32768}, {4, 58982}, {5, 0}}) {
        EXPECT_EQ(vertical.at(2, along).l, level);
        EXPECT_EQ(horizontal.at(along, 2).l, level);
        EXPECT_EQ(vertical.at(0, along).l + horizontal.at(along, 0).l, 0);
    }
}

} // namespace
} // namespace vanta
