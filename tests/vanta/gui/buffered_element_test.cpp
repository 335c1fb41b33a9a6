/*
 * Checks elements that paint into a buffer of their own, which is then blended over what lies
 * beneath by a separate opacity map. Small cases change the ground or the element, ask for a frame
 * and compare a few red values with blending done by hand. A noise picture checks the arithmetic
 * pixel by pixel, and the last case repeats the idea for the diffuse, depth and material maps.
 */
#include "vanta/gui/buffered_element.h"

#include "tests/support/pixels.h"
#include "tests/vanta/gui/probe.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

constexpr RGBA black{0, 0, 0, 255};
constexpr RGBA white{255, 255, 255, 255};

/// Paints one more white pixel of its first row each time.
class Dots : public UIBufferedElementRaw {
public:
    Dots(UIContext& context, bool keepsPicture) : UIBufferedElementRaw(context, UIElementFlags::drawsRaw) {
        if (keepsPicture)
            doNotClearBuffers();
    }

    // Also the column of the next dot, so the dots on the screen tell which paintings are still in
    // the buffer.
    int timesPainted = 0;
    std::uint8_t opacityOfDots = 255;
    std::function<void()> whilePainting = [] {};

private:
    void onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) override {
        rawMap.at(timesPainted, 0) = white;
        // The count goes up in the second write, so picture and opacity get the same column and
        // whilePainting already sees the new count.
        opacity.at(timesPainted++, 0) = {opacityOfDots};
        whilePainting();
    }
};

class BufferedRaw : public testing::Test, protected WidgetStage {
protected:
    BufferedRaw() : WidgetStage({40, 40}) {}

    std::vector<int> firstReds() {
        const ImageRef<const RGBA> screen = picture();
        return {screen.at(0, 0).r, screen.at(1, 0).r, screen.at(2, 0).r};
    }

    Patch& ground = add<Patch>({0, 0, 40, 40}, UIElementFlags::drawsRaw, black);
};

TEST_F(BufferedRaw, PaintsOnlyAfterItsOwnMarkAndBlendsByOpacity) {
    Dots& dots = add<Dots>({0, 0, 10, 10}, false);
    EXPECT_EQ(firstReds(), (std::vector{255, 0, 0}));

    ground.color.r = 100;
    ground.setDirtyWhole();
    // The old dot is blended over the new ground from the buffer; a second painting would have
    // shown in column 1.
    EXPECT_EQ(firstReds(), (std::vector{255, 100, 100}));
    EXPECT_EQ(dots.timesPainted, 1);

    dots.opacityOfDots = 128;
    dots.setDirty({0, 0, 3, 1});
    // The buffer was cleared before this painting, so column 0 shows the ground again. Column 1 is
    // (32640 + 12700) / 255 = 177.8, cut to 177.
    EXPECT_EQ(firstReds(), (std::vector{100, (255 * 128 + 100 * 127) / 255, 100}));
}

TEST_F(BufferedRaw, MayKeepItsPictureUntilItIsResized) {
    Dots& dots = add<Dots>({0, 0, 10, 10}, true);
    frame();
    dots.setDirtyWhole();
    EXPECT_EQ(firstReds(), (std::vector{255, 255, 0}));
    dots.setPosition({0, 0, 11, 10});
    // The new width empties the buffers: the third dot stands alone, although the picture is
    // otherwise kept.
    EXPECT_EQ(firstReds(), (std::vector{0, 0, 255}));
}

TEST_F(BufferedRaw, AMarkMadeWhileItPaintsIsKeptForTheNextFrame) {
    Dots& dots = add<Dots>({0, 0, 10, 10}, false);
    dots.whilePainting = [&] {
        if (dots.timesPainted == 1)
            dots.setDirtyWhole();
    };
    frame();
    // The second frame comes from the mark made inside the first painting. The count is then 2, so
    // no further mark follows and the third frame is empty.
    EXPECT_EQ(firstReds(), (std::vector{0, 255, 0}));
    EXPECT_TRUE(frame().empty());
}

TEST_F(BufferedRaw, BlendsEveryChannelRoundingDown) {
    struct Noise : UIBufferedElementRaw {
        using UIBufferedElementRaw::UIBufferedElementRaw;
        void onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) override {
            rawMap.copyFrom(colors);
            opacity.copyFrom(opacities);
        }
        OwnedImage<RGBA> colors = noiseImage<RGBA>(103, 100, 1);
        OwnedImage<L8> opacities = noiseImage<L8>(103, 100, 2);
    };
    const Picture before = noiseImage<RGBA>(103, 100, 3);
    Picture layer = noiseImage<RGBA>(103, 100, 3);
    Noise& noise = add<Noise>(layer.bounds(), UIElementFlags::drawsRaw);
    noise.renderRaw(layer, std::array{layer.bounds()});

    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const int o = noise.opacities.at(x, y).l;
            for (const auto channel : {&RGBA::r, &RGBA::g, &RGBA::b, &RGBA::a})
                ASSERT_EQ(layer.at(x, y).*channel,
                          (noise.colors.at(x, y).*channel * o + before.at(x, y).*channel * (255 - o)) / 255);
        }
    }
}

TEST(BufferedPBR, BlendsEachMapByItsOwnOpacity) {
    struct Stamp : UIBufferedElementPBR {
        using UIBufferedElementPBR::UIBufferedElementPBR;
        void onDrawBufferedPBR(ImageRef<RGBA>, ImageRef<L16> depthMap, ImageRef<RGBA>,
                               ImageRef<L8> diffuseOpacity, ImageRef<L8> depthOpacity,
                               ImageRef<L8> materialOpacity) override {
            ++timesPainted;
            depthMap.fill({60000});
            // The element starts at -2, -1, so its columns 2 to 5 in row 1 are the root's columns
            // 0 to 3 in row 0.
            diffuseOpacity.at(2, 1) = depthOpacity.at(3, 1) = materialOpacity.at(4, 1) = {255};
            depthOpacity.at(5, 1) = {51};
        }
        int timesPainted = 0;
    };
    WidgetStage stage({40, 40});
    const Stamp& stamp = stage.add<Stamp>({-2, -1, 10, 10}, UIElementFlags::drawsPBR);
    stage.frame();
    stage.root.setDirtyWhole();
    stage.frame();

    const FramePipeline& maps = stage.root.pipeline();
    // The first three columns show one opaque map each. In the last, the depth has opacity 51, a
    // fifth: 15000 + 45000 / 5 = 24000. Blending over the first frame's result instead of a
    // repainted root would give 31200.
    const struct {
        RGBA diffuse;
        int depth;
        RGBA material;
    } row[] = {
        {{128, 128, 128, 0}, 15000, PlainEditor::material},
        {PlainEditor::diffuse, 60000, PlainEditor::material},
        {PlainEditor::diffuse, 15000, {128, 255, 128, 255}},
        {PlainEditor::diffuse, 15000 + 45000 / 5, PlainEditor::material},
    };
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(maps.diffuseMap().at(x, 0), row[x].diffuse) << x;
        EXPECT_EQ(maps.depthMap().at(x, 0).l, row[x].depth) << x;
        EXPECT_EQ(maps.materialMap().at(x, 0), row[x].material) << x;
    }
    EXPECT_EQ(stamp.timesPainted, 1);
}

} // namespace
} // namespace testing_support
