/*
 * Checks how a mipmap builds its levels and how samples are read from them. Levels are recomputed
 * by a plain 4 by 4 tap loop and compared with the generated ones, exactly where the weights
 * permit it. Other tests cover the number of levels, the update of a changed area from level to
 * level, and sampling in the coordinates of level 0. Many expectations follow from pictures whose
 * filtered values can be worked out by hand.
 */
#include "tests/support/pixels.h"
#include "vanta/graphics/mipmap.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

using namespace testing_support;

// The order matters: size() sets up the levels, level 0 then receives the picture, and only after
// that can the smaller levels be derived from it.
template <class Pixel>
Mipmap<Pixel> mipmapOf(OwnedImage<Pixel> image, int maxLevel, MipmapQuality quality) {
    Mipmap<Pixel> mipmap;
    mipmap.size(maxLevel, image.width(), image.height());
    mipmap.level(0) = std::move(image);
    mipmap.generateMipmaps(quality);
    return mipmap;
}

// Gives grey and colour pixels one indexable form, so that expectFiltered can loop over channels
// for any pixel type.
std::array<double, 1> channelsOf(L16 pixel) {
    return {double(pixel.l)};
}

template <class Component>
std::array<double, 4> channelsOf(RGBAPixel<Component> pixel) {
    return {double(pixel.r), double(pixel.g), double(pixel.b), double(pixel.a)};
}

/// The separable filter with `taps` at offsets -1 to 2, the slow way.
template <class Pixel>
void expectFiltered(const OwnedImage<Pixel>& level, const OwnedImage<Pixel>& above,
                    std::array<double, 4> taps) {
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const auto actual = channelsOf(level.at(x, y));
            for (std::size_t channel = 0; channel < actual.size(); ++channel) {
                double mean = 0;
                // The remainder selects the column and the quotient the row of the 4 by 4
                // footprint. For x = 0 the columns -1, 0, 1, 2 are clamped to 0, 0, 1, 2.
                for (int tap = 0; tap < 16; ++tap) {
                    const Pixel source = above.at(std::clamp(2 * x - 1 + tap % 4, 0, above.width() - 1),
                                                  std::clamp(2 * y - 1 + tap / 4, 0, above.height() - 1));
                    mean += taps[tap % 4] * taps[tap / 4] * channelsOf(source)[channel];
                }
                // Exact equality is fair: the weights are multiples of 1/64, so the mean has no
                // rounding error in double, and halves go up.
                ASSERT_EQ(actual[channel], std::floor(mean + 0.5))
                    << x << ',' << y << " of " << level.width();
            }
        }
    }
}

template <class Pixel>
class MipmapOf : public testing::Test {};
using PixelTypes = testing::Types<RGBA, RGBA16, L16>;
TYPED_TEST_SUITE(MipmapOf, PixelTypes);

TYPED_TEST(MipmapOf, FiltersEveryLevelExactlyAtOddAndEvenSizes) {
    constexpr std::array box{0.0, 0.5, 0.5, 0.0};
    constexpr std::array cubic{0.125, 0.375, 0.375, 0.125};
    // Repeated halving turns these sizes odd at different levels, as in 83, 41, 20, 10, 5, where
    // the last source column needs care.
    for (const int width : {16, 18, 19, 20, 21, 83}) {
        for (const MipmapQuality quality : {MipmapQuality::box, MipmapQuality::cubic}) {
            const auto mipmap = mipmapOf(noiseImage<TypeParam>(width, 21), 4, quality);
            ASSERT_EQ(mipmap.levelCount(), 5);
            // Box quality uses the box taps for levels 1 and 2 only; from level 3 on it is
            // expected to filter with the cubic taps.
            for (int n = 1; n <= 4; ++n)
                expectFiltered(mipmap.level(n), mipmap.level(n - 1),
                               quality == MipmapQuality::box && n < 3 ? box : cubic);
        }
    }
}

TEST(Mipmap, HalvesUntilASideWouldVanishAndMayShrink) {
    const struct {
        int maxLevel, width, height, levels;
        vec2i last;
    } cases[] = {{12, 1066, 600, 10, {2, 1}},
                 {4, 1860, 1200, 5, {116, 75}},
                 {0, 9, 9, 1, {9, 9}},
                 {5, 7, 40, 3, {1, 10}}};
    // One object serves all cases, so the level count must also drop, from 10 to 5 to 1. Sides are
    // halved rounding down: 7 by 40 goes to 3 by 20 and 1 by 10, and stops because the next width
    // would be 0.
    Mipmap<RGBA> mipmap;
    for (const auto& c : cases) {
        mipmap.size(c.maxLevel, c.width, c.height);
        ASSERT_EQ(mipmap.levelCount(), c.levels);
        EXPECT_TRUE(mipmap.level(c.levels - 1).hasSize(c.last.x, c.last.y));
    }
    mipmap.size(3, 0, 100);
    EXPECT_EQ(mipmap.levelCount(), 0);
}

TEST(Mipmap, AlphaCoverageGivesLinearPremultipliedColour) {
    auto source = noiseImage<RGBA>(46, 8);
    // Gives colour to pixels without coverage, which must add nothing to the level above. The odd
    // width 19 makes target column 9 mix filled column 18 with noise from column 19.
    source.view().cropped({0, 0, 19, 4}).fill({200, 100, 50, 0});
    const auto mipmap = mipmapOf(std::move(source), 1, MipmapQuality::boxAlphaCovIntoPremul);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 23; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                double mean = 0;
                for (int tap = 0; tap < 4; ++tap) {
                    const auto pixel = channelsOf(mipmap.level(0).at(2 * x + tap % 2, 2 * y + tap / 2));
                    // Colour is made linear by squaring, then weighted with alpha: 200 at full
                    // alpha counts as (200 / 255)² * 255 = 156.9. Alpha itself is a plain mean.
                    mean += (channel < 3 ? std::pow(pixel[channel] / 255, 2) : 1) * pixel[3] / 4;
                }
                ASSERT_NEAR(channelsOf(mipmap.level(1).at(x, y))[channel], mean, 0.501) << x << ',' << y;
            }
        }
    }
}

TEST(Mipmap, RegeneratingWhatAnAreaAffectsEqualsStartingOver) {
    // A cubic target pixel x reads columns 2x - 1 to 2x + 2, so source column 9 still reaches x =
    // 5 and the end is 6. The box reads 2x and 2x + 1, which ends at 5.
    EXPECT_EQ(impactOnNextLevel(MipmapQuality::cubic, {0, 0, 10, 10}, 100, 100), box2i(0, 0, 6, 6));
    EXPECT_EQ(impactOnNextLevel(MipmapQuality::box, {0, 0, 10, 10}, 100, 100), box2i(0, 0, 5, 5));

    for (const MipmapQuality quality : {MipmapQuality::cubic, MipmapQuality::boxAlphaCovIntoPremul}) {
        for (box2i area : {box2i(0, 0, 3, 3), box2i(21, 10, 58, 17), box2i(74, 40, 75, 41)}) {
            auto changed = noiseImage<RGBA>(75, 41);
            changed.view().cropped(area).fill({255, 0, 255, 255});
            // Starts from the unchanged noise, which must be the same picture on both calls, and
            // replaces level 0 without regenerating the rest. The other levels are stale until the
            // loop below reaches them.
            auto patched = mipmapOf(noiseImage<RGBA>(75, 41), 4, quality);
            patched.level(0).view().copyFrom(changed);
            const auto rebuilt = mipmapOf(std::move(changed), 4, quality);
            for (int n = 1; n <= 4; ++n) {
                // The returned box is what changed on level n and is the input for level n + 1, so
                // the levels have to be taken in ascending order.
                area = patched.generateNextLevel(quality, area, n);
                EXPECT_EQ(countDifferentPixels(patched.level(n).view(), rebuilt.level(n).view()), 0);
            }
        }
    }
}

TEST(Mipmap, SamplersReproduceARampOnEveryLevelAndRepeatTheEdges) {
    OwnedImage<RGBA16> ramp(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ramp.at(x, y) = {std::uint16_t(1000 * x + 500), std::uint16_t(100 * y + 50), std::uint16_t(x * x),
                             77};
    const auto mipmap = mipmapOf(std::move(ramp), 2, MipmapQuality::box);

    // Levels -1 and 9 do not exist and must behave like the nearest ones, 0 and 2.
    for (const int level : {-1, 0, 1, 2, 9}) {
        for (const vec4f sample :
             {mipmap.linearSample(level, 13.25f, 17.75f), mipmap.cubicSample(level, 13.25f, 17.75f)}) {
            EXPECT_NEAR(sample.x, 13250, 0.01);
            EXPECT_NEAR(sample.y, 1775, 0.01);
            EXPECT_NEAR(sample.w, 77, 1e-4);
        }
    }
    // Catmull-Rom follows a parabola, where bilinear takes the chord.
    EXPECT_FLOAT_EQ(mipmap.cubicSample(0, 11, 5).z, 10.5f * 10.5f);
    // Coordinate 11 lies midway between the centres of pixels 10 and 11. The chord gives 110.5,
    // and the cubic weights give (-81 + 9 * 100 + 9 * 121 - 144) / 16 = 110.25.
    EXPECT_FLOAT_EQ(mipmap.linearSample(0, 11, 5).z, (100 + 121) / 2.0f);

    const vec4f bottomLeft{500, 3150, 0, 77};
    EXPECT_EQ(mipmap.linearSample(0, -7, 40), bottomLeft);
    EXPECT_EQ(mipmap.cubicSample(0, -7, 40), bottomLeft);
}

TEST(Mipmap, SamplesEightBitAndGreyPixelsInTheirOwnUnits) {
    auto step = flatImage<RGBA>(4, 1, {0, 10, 20, 255});
    step.at(3, 0).r = 200;
    const auto color = mipmapOf(std::move(step), 0, MipmapQuality::box);
    EXPECT_EQ(color.linearSample(0, 3, 0), (vec4f{100, 10, 20, 255}));
    // Midway between pixels 1 and 2, the cubic weights give red -200 / 16 = -12.5, which has to be
    // returned as 0.
    EXPECT_EQ(color.cubicSample(0, 2, 0), (vec4f{0, 10, 20, 255})) << "the undershoot is cut off";
    EXPECT_EQ(mipmapOf(flatImage<L16>(4, 4, {60000}), 1, MipmapQuality::box).linearSample(1, 1, 1), 60000);
}

} // namespace
} // namespace vanta
