/*
 * Checks the memory layout of owned images, the filling of their borders and the loading of
 * encoded pictures. The loading tests encode tiny one-row PNGs in memory and pass the bytes to the
 * loaders, so no asset files are needed. Layout and border tests read pixels outside the nominal
 * bounds, which is valid only within the margins requested from size().
 */
#include "tests/support/pixels.h"
#include "tools/encoders/encoders.h"
#include "vanta/graphics/image_loading.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

using namespace testing_support;
using tintra::PixelType;

/// A picture of one row.
template <class Component>
encoders::ByteVector png(PixelType type, int width, std::vector<Component> components) {
    // The view refers to the vector's memory, which lives until the function returns and thus
    // through the encoding. With a single row, the pitch is simply the size of all components in
    // bytes.
    tintra::Image view;
    view.makeView(type, components.data(), width, 1, int(components.size() * sizeof(Component)));
    return encoders::encodePNG(view);
}

TEST(OwnedImage, LaysRowsOutWithMarginsAndAlignment) {
    OwnedImage<L16> depth;
    depth.size(10, 4, 1, 2);
    // A row holds 1 + 10 + 2 pixels of 2 bytes. For the RGBA image below it is (1 + 6 + 3) * 4 =
    // 40 bytes, raised to 48 by the alignment.
    EXPECT_EQ(depth.pitch(), 26);

    OwnedImage<RGBA> aligned;
    aligned.size(6, 3, 1, 3, 16);
    EXPECT_EQ(aligned.pitch(), 48);
    // The alignment applies to the first real pixel of the row, not to the margin before it.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.row(0)) % 16, 0u);

    aligned.at(5, 2) = {1, 2, 3, 4};
    // Asking for the same layout again must keep the pixels. The crop starts at (4, 1), so its (1,
    // 1) is the pixel (5, 2) written above.
    aligned.size(6, 3, 1, 3, 16);
    EXPECT_EQ(aligned.view().cropped({4, 1, 6, 3}).at(1, 1), (RGBA{1, 2, 3, 4}));
}

TEST(OwnedImage, ReplicatesOnlyTheEdgesThatAnAreaTouches) {
    const struct {
        box2i area, replicated;
    } cases[] = {
        {{0, 0, 6, 4}, {-1, -1, 8, 5}}, {{1, 1, 5, 3}, {}},           {{0, 0, 2, 2}, {-1, -1, 2, 2}},
        {{2, 3, 4, 4}, {2, 3, 4, 5}},   {{5, 1, 6, 3}, {5, 1, 8, 3}},
    };
    const auto content = noiseImage<L16>(6, 4);
    for (const auto& c : cases) {
        OwnedImage<L16> image;
        image.size(6, 4, 1, 2);
        image.view().copyFrom(content);
        // An area that touches an edge fills the border beside it, two columns on the right and
        // one line on the other sides: {5, 1, 6, 3} sets columns 6 and 7 of rows 1 and 2. A corner
        // is filled only if both its edges are touched, and an inner area fills nothing.
        image.replicateBordersTouching(c.area);
        for (int y = -1; y < 5; ++y) {
            for (int x = -1; x < 8; ++x) {
                const bool set = c.replicated.contains(vec2i{x, y}) || image.bounds().contains(vec2i{x, y});
                const int nearest = content.at(std::clamp(x, 0, 5), std::clamp(y, 0, 3)).l;
                // Border pixels that were not replicated must still hold the 0 they started with.
                ASSERT_EQ(image.at(x, y).l, set ? nearest : 0)
                    << "case " << &c - cases << " at " << x << ',' << y;
            }
        }
    }
}

TEST(ImageLoading, TakesAlphaFromASecondPictureOrAConstant) {
    const auto color = png<std::uint8_t>(PixelType::rgb8, 2, {1, 2, 3, 4, 5, 6});
    const auto separate = loadImageSeparateAlpha(color, png<std::uint8_t>(PixelType::l8, 2, {70, 80}));
    ASSERT_TRUE(separate.hasSize(2, 1));
    EXPECT_EQ(separate.at(0, 0), (RGBA{1, 2, 3, 70}));
    EXPECT_EQ(separate.at(1, 0), (RGBA{4, 5, 6, 80}));
    EXPECT_EQ(loadImageWithFilledAlpha(color, 9).at(1, 0), (RGBA{4, 5, 6, 9}));
}

TEST(ImageLoading, ReadsDepthFromColourOrGrey) {
    const auto color =
        loadOwnedImageDepth(png<std::uint8_t>(PixelType::rgb8, 3, {255, 255, 255, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(color.at(0, 0).l, 65535);
    EXPECT_EQ(color.at(1, 0).l, 0);
    // Depth is the mean of the three channels on the 16-bit scale: 1 / 3 * 257 = 85.67, rounded to
    // 86. Grey of 8 bits is multiplied by 257 as well, so 100 becomes 25700, while 16-bit grey
    // passes unchanged.
    EXPECT_EQ(color.at(2, 0).l, 86);
    EXPECT_EQ(loadOwnedImageDepth(png<std::uint16_t>(PixelType::l16, 2, {7, 54321})).at(1, 0).l, 54321);
    EXPECT_EQ(loadOwnedImageDepth(png<std::uint8_t>(PixelType::l8, 2, {7, 100})).at(1, 0).l, 25700);
}

TEST(ImageLoadingDeathTest, ABrokenAssetEndsTheProcess) {
    const auto wide = png<std::uint8_t>(PixelType::l8, 2, {1, 2});
    // The alpha picture is one pixel wide and the colour picture two, so they cannot be paired.
    EXPECT_DEATH(loadImageSeparateAlpha(wide, png<std::uint8_t>(PixelType::l8, 1, {1})), "");
    // Twenty bytes end inside the PNG header, right after the width.
    EXPECT_DEATH(loadOwnedImageDepth(std::span(wide).first(20)), "");
}

} // namespace
} // namespace vanta
