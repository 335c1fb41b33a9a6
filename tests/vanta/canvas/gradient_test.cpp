/*
 * Checks colour gradients at two levels: the lookup table a Gradient builds from its stops, and
 * the pixels a Canvas fills with a linear, elliptical or angular CanvasGradient. The second test
 * recomputes the offset of each pixel from the gradient's formula and so doesn't depend on the
 * table's contents.
 */
#include "tests/support/pixels.h"
#include "vanta/canvas/canvas.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

constexpr RGBA black{0, 0, 0, 255};
constexpr RGBA white{255, 255, 255, 255};
constexpr RGBA red{255, 0, 0, 255};

TEST(Gradient, BuildsItsTableFromTheStops) {
    // Entry i stands for the position i / length: of 1024 entries, 320 is at 0.3125, halfway
    // between stops at 0.25 and 0.375, hence red 128. Positions are clamped to 0 and 1 and may
    // come in any order, so stops at 7 and -2 give the same ramp as 1 and 0.
    const struct {
        std::vector<std::pair<float, RGBA>> stops;
        int length;
        std::vector<std::pair<int, RGBA>> entries;
    } cases[] = {
        {{}, 32, {{0, {}}, {31, {}}}},
        {{{0.3f, red}}, 32, {{0, red}, {31, red}}},
        {{{0, black}, {1, white}},
         255,
         {{0, black}, {100, {100, 100, 100, 255}}, {254, {254, 254, 254, 255}}}},
        {{{7, white}, {-2, black}}, 255, {{100, {100, 100, 100, 255}}}},
        {{{0.5f, red}, {0.5f, black}, {0.5002f, white}}, 32, {{15, red}, {16, white}}},
        {{{0.25f, black}, {0.375f, red}}, 1024, {{255, black}, {320, {128, 0, 0, 255}}, {384, red}}},
    };
    Gradient gradient;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // One gradient serves all cases, so the earlier stops must go. The first case adds none,
        // so there the reset alone has to leave it marked as changed.
        gradient.reset();
        for (const auto& [position, color] : c.stops)
            gradient.addStop(position, color);
        EXPECT_TRUE(gradient.hasChanged());
        // Asking for the length clears the changed mark, so the order of these three checks
        // matters. A wrong length ends the test before the table is indexed.
        ASSERT_EQ(gradient.lutLength(), c.length);
        EXPECT_FALSE(gradient.hasChanged());
        for (const auto& [index, color] : c.entries)
            EXPECT_EQ(gradient.getLookup()[index], color) << index;
    }
    EXPECT_TRUE(gradient.isOpaque());
    gradient.addStop(0, {0, 0, 0, 254});
    EXPECT_FALSE(gradient.isOpaque());
}

TEST(CanvasGradient, EachKindFollowsItsGeometryUnderTheTransform) {
    // `offsetAt` works in the gradient's own coordinates. The linear one projects onto the
    // direction (12, 9), whose squared length is 225, so the end point (14, 12) gives (144 + 81) /
    // 225 = 1.
    struct {
        CanvasGradient gradient;
        double (*offsetAt)(double x, double y);
    } cases[] = {
        {CanvasGradient::linear(2, 3, 14, 12),
         [](double x, double y) { return ((x - 2) * 12 + (y - 3) * 9) / 225; }},
        {CanvasGradient::elliptical(9, 8, 10, 5),
         [](double x, double y) { return std::hypot((x - 9) / 10, (y - 8) / 5); }},
        {CanvasGradient::angular(9, 8, float(M_PI)),
         [](double x, double y) { return 0.5 + std::atan2(y - 8, x - 9) / (2 * M_PI); }},
    };
    for (auto& c : cases) {
        c.gradient.addColorStop(0, black);
        c.gradient.addColorStop(1, colors::HSLAf{0, 0, 1, 1});
        auto image = testing_support::flatImage<RGBA>(45, 34, red);
        Canvas canvas;
        canvas.initialize(image);
        canvas.translate(4, 2);
        canvas.scale(2, 2);
        canvas.fillStyle(c.gradient);
        // The transform maps x to 2x + 4, so the left edge lands at 0.5 and covers half of column
        // 0. The other sides reach or pass the image's borders.
        canvas.rect(-1.75f, -1, 50, 50);
        canvas.fill();
        for (int y = 0; y < 34; ++y) {
            for (int x = 0; x < 45; ++x) {
                // Takes the pixel's centre back through the transform. No centre falls on y = 8,
                // where the angular gradient jumps from 1 to 0.
                const double level =
                    255 * std::clamp(c.offsetAt((x + 0.5 - 4) / 2, (y + 0.5 - 2) / 2), 0.0, 1.0);
                // Half-covered column 0 mixes with red, which has no green, so its level is
                // halved.
                ASSERT_NEAR(image.at(x, y).g, x == 0 ? level / 2 : level, 1.6)
                    << &c - cases << " at " << x << ',' << y;
                ASSERT_EQ(image.at(x, y).a, 255);
            }
        }
    }
}

} // namespace
} // namespace vanta
