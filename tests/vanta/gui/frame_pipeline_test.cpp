/*
 * Checks how a frame passes from dirty marks through painting, lighting and overlay drawing to the
 * window. A compositor that merely copies the diffuse map takes the place of the lighting, so that
 * the areas given to each stage can be compared exactly; the last cases run on the stage that the
 * widget tests use. The recurring method is to make marks and moves, let partial frames run, and
 * compare the outcome with a full redraw of the same state.
 */
#include "tests/support/heap_counter.h"
#include "tests/vanta/gui/probe.h"
#include "vanta/core/thread.h"
#include "vanta/gui/compositor.h"

#include <gtest/gtest.h>

#include <random>

namespace testing_support {
namespace {

constexpr auto raw = UIElementFlags::drawsRaw;
constexpr auto pbr = UIElementFlags::drawsPBR;
constexpr RGBA red{200, 10, 20, 0};
constexpr RGBA green{10, 200, 20, 0};
using Boxes = std::vector<box2i>;

/// Shows the diffuse map unlit, and remembers what it was given.
struct FlatCompositor final : ICompositor {
    void resizeBuffers(int, int, int, int) override {}
    void compositeTile(ImageRef<RGBA> target, std::span<const box2i> areas, const Mipmap<RGBA>& diffuseMap,
                       const Mipmap<RGBA>&, const Mipmap<L16>& depthMap, IProfiler*) override {
        // Kept so that a test can read the maps after the frame. They are not copies, so a later
        // frame changes what these point to.
        diffuse = &diffuseMap;
        depth = &depthMap;
        for (const box2i& area : areas) {
            tiles.push_back(area);
            target.cropped(area).copyFrom(diffuseMap.level(0).view().cropped(area));
        }
    }

    Boxes tiles;
    const Mipmap<RGBA>* diffuse = nullptr;
    const Mipmap<L16>* depth = nullptr;
};

/// Its own surface is the placeholder of an element that does not draw.
struct FlatEditor final : GUIGraphics {
    FlatEditor()
        : GUIGraphics(SizeConstraints::fixed({301, 203}), pbr,
                      [](const CompositorCreationContext&) -> Owned<ICompositor> {
                          return mallocNew<FlatCompositor>();
                      }) {}

    void onScreenshot(ImageRef<const RGBA> finalRender, WindowPixelFormat, ImageRef<const RGBA>,
                      ImageRef<const L16>, ImageRef<const RGBA>) override {
        screenshotCorners.push_back(finalRender.at(0, 0));
    }

    std::vector<RGBA> screenshotCorners;
};

class Frames : public testing::Test {
protected:
    Patch& addPatch(const box2i& position, UIElementFlags flags, RGBA color, UIElement* parent = nullptr) {
        Patch& patch = (parent ? *parent : editor).addChild<Patch>(flags, color);
        patch.setPosition(position);
        return patch;
    }

    Owned<ParameterClient> client = makeClient<ParameterClient>();
    FlatEditor editor;
    FlatCompositor& compositor = static_cast<FlatCompositor&>(editor.compositor());
    // Declared last and so destroyed first, while the editor and the client that it was given
    // still exist.
    EditorHarness window{editor, *client};
};

TEST_F(Frames, EachStageWorksOnlyWhereItMust) {
    Patch& lit = addPatch({100, 50, 200, 150}, pbr, red);
    Patch& overlay = addPatch({0, 0, 301, 203}, raw, green);
    UIElement& blank = editor.addChild<UIElement>(UIElementFlags::none);
    blank.setPosition({110, 60, 120, 70});
    // The painted areas are in the patch's own coordinates, the others in the UI's. A mark from 10
    // to 20 in the patch at 100, 50 is 110, 60 to 120, 70 in the UI, and the default margin of 20
    // widens it to 90, 40 to 140, 90 for the lighting.
    const struct {
        std::function<void()> mark;
        Boxes painted, relit, overlaid;
    } cases[] = {
        {[&] { lit.setDirty({10, 10, 20, 20}); },
         {{10, 10, 20, 20}},
         {{90, 40, 140, 90}},
         {{90, 40, 140, 90}}},
        {[&] { lit.setDirty({10, 10, 20, 20}, UILayer::rawOnly); }, {}, {}, {{110, 60, 120, 70}}},
        {[&] { overlay.setDirty({-5, -5, 5, 5}); }, {}, {}, {{0, 0, 5, 5}}},
        {[&] { blank.setDirtyWhole(); }, {}, {}, {}},
        {[&] { window.tick(); }, {}, {}, {}},
        {[&] {
             // With 28 the area is 66 wide, from 82 to 148. It is cut after 64 pixels, so the
             // lighting gets four pieces, while the overlay gets the area whole.
             editor.setUpdateMargin(28);
             blank.setDirtyWhole(UILayer::allLayers);
         },
         {{10, 10, 20, 20}},
         {{82, 32, 146, 96}, {146, 32, 148, 96}, {82, 96, 146, 98}, {146, 96, 148, 98}},
         {{82, 32, 148, 98}}},
    };
    // Uses up the marks that adding the elements left, so that a case sees its own alone.
    window.frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        lit.drawn = overlay.drawn = compositor.tiles = {};
        c.mark();
        const box2i shown = window.frame();
        EXPECT_EQ(lit.drawn, c.painted);
        EXPECT_EQ(compositor.tiles, c.relit);
        EXPECT_EQ(overlay.drawn, c.overlaid);
        EXPECT_EQ(shown, c.overlaid.empty() ? box2i() : c.overlaid[0]);
    }
}

TEST_F(Frames, ElementsCoverEachOtherByZOrderAndThenByAge) {
    for (const UIElementFlags layer : {pbr, raw}) {
        Patch& high = addPatch({-10, -10, 4, 1}, layer, {1, 0, 0, 0});
        high.setZOrder(1);
        addPatch({0, 0, 7, 1}, layer, {2, 0, 0, 0}, &high);
        addPatch({0, 0, 5, 1}, layer, {3, 0, 0, 0}, &high);

        std::vector<int> reds;
        for (const RGBA pixel : window.picture().scanline(0).subspan(3, 6))
            reds.push_back(pixel.r);
        // These are columns 3 to 8. The parent ends before 4 and covers its children by its higher
        // z-order; before 5 the younger child covers the older, which then shows until 7.
        EXPECT_EQ(reds, (std::vector{1, 3, 2, 2, 150, 100})); // The last two are the placeholder's squares.
        // The patch starts 10 pixels outside, yet its area starts at 0, 0: it counts from the part
        // that is inside the UI.
        EXPECT_EQ(high.drawn, (Boxes{{0, 0, 4, 1}}));
        high.setVisible(false);
    }
}

TEST_F(Frames, AHiddenSubtreeVanishesIsToldOnceAndCostsNoFrames) {
    const Picture empty = window.snapshot();
    UIElement& group = editor.addChild<UIElement>(UIElementFlags::none);
    Patch& shown = addPatch({10, 10, 20, 20}, raw, red, &group);
    // Lies to the right of the UI's 301 columns, so it has shown nothing that it could be told to
    // stop.
    Patch& neverDrawn = addPatch({400, 10, 420, 20}, pbr, red, &group);
    window.frame();

    group.setVisible(false);
    EXPECT_EQ(maxDifference(window.picture(), empty), 0);
    shown.setDirtyWhole();
    EXPECT_TRUE(window.frame().empty());
    EXPECT_EQ(window.differenceFromFullRedraw(), 0);
    EXPECT_EQ(shown.timesStopped, 1);
    EXPECT_EQ(neverDrawn.timesStopped, 0);
}

TEST_F(Frames, AnElementThatDrawsAloneMayUseThePool) {
    struct Parallel : UIElement {
        using UIElement::UIElement;
        void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects) override {
            thread = currentThreadId();
            context().globalThreadPool().parallelFor(rawMap.h, [&](int y, int) { rawMap.at(0, y) = green; });
        }
        std::uintptr_t thread = 0;
    };
    addPatch({20, 0, 30, 10}, raw, red);
    Parallel& alone = editor.addChild<Parallel>(raw | UIElementFlags::drawAloneRaw);
    alone.setPosition({0, 0, 10, 10});
    addPatch({40, 0, 50, 10}, raw, red);

    // This is the last of the ten rows, so the parallel loop has finished by the time the frame is
    // shown.
    EXPECT_EQ(window.picture().at(0, 9).g, green.g);
    EXPECT_EQ(alone.thread, currentThreadId());
}

TEST_F(Frames, PixelsAndScreenshotsComeInTheWindowsByteOrder) {
    addPatch({0, 0, 5, 5}, raw, {1, 2, 3, 4});
    const struct {
        WindowPixelFormat format;
        RGBA patch, margin;
    } cases[] = {
        {WindowPixelFormat::BGRA8, {3, 2, 1, 255}, {0, 0, 0, 255}},
        {WindowPixelFormat::ARGB8, {255, 1, 2, 3}, {255, 0, 0, 0}},
        {WindowPixelFormat::RGBA8, {1, 2, 3, 255}, {0, 0, 0, 255}},
    };
    // Two columns more than the UI leave a margin of one on each side, so column 0 is margin and
    // column 1 is the patch's first.
    window.resize(303, 203);
    for (const auto& c : cases) {
        window.pixelFormat = c.format;
        // The window is opened anew after the change of format and drawn once before the
        // screenshot is requested, so the request alone has to bring about the picture in the
        // second frame.
        window.open();
        window.frame();
        editor.context().requestUIScreenshot();
        window.frame();
        EXPECT_EQ(window.differenceFromFullRedraw(), 0);
        EXPECT_EQ(window.picture().at(1, 0), c.patch);
        EXPECT_EQ(window.picture().at(0, 0), c.margin);
        // The corner is the patch's and not the margin's, as a screenshot holds the UI alone. The
        // exchange empties the list for the next format.
        EXPECT_EQ(std::exchange(editor.screenshotCorners, {}), std::vector{c.patch});
    }
}

/// Moves, recolours, restacks and hides patches at random, over the UI's edges too, with a frame after every
/// few.
void shuffle(std::span<Patch* const> patches, EditorHarness& window,
             std::function<void(Patch&, int)> restyle) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return int(random() % unsigned(limit)); };
    for (int step = 0; step < 200; ++step) {
        Patch& patch = *patches[random() % patches.size()];
        restyle(patch, below(256));
        // Colour and depth are plain fields, and changing them marks nothing.
        patch.setDirtyWhole();
        // The left edge runs from -20 to 299 and the sizes from 0 to 69, so patches cross the
        // edges and may be empty.
        patch.setPosition(box2i::rectangle(below(320) - 20, below(220) - 20, below(70), below(70)));
        patch.setZOrder(below(3));
        patch.setVisible(below(5) > 0);
        if (below(3) == 0)
            window.frame();
    }
}

template <class Pixel>
std::vector<Pixel> allLevels(const Mipmap<Pixel>& map) {
    std::vector<Pixel> pixels;
    for (int level = 0; level < map.levelCount(); ++level) {
        for (int y = 0; y < map.level(level).height(); ++y)
            std::ranges::copy(map.level(level).view().scanline(y), std::back_inserter(pixels));
    }
    return pixels;
}

TEST_F(Frames, PartialFramesLeaveEveryMipmapLevelAsAFullOneDoes) {
    Patch* const patches[] = {&addPatch({}, pbr, red), &addPatch({}, pbr, green), &addPatch({}, pbr, red)};
    shuffle(patches, window, [](Patch& patch, int shade) {
        patch.color.a = std::uint8_t(shade);
        patch.depth = {std::uint16_t(shade * 257)};
    });
    // The shuffling may end with marks that no frame has drawn yet.
    window.frame();
    // Copied now, because the comparison below redraws everything into the maps that the
    // compositor points to.
    const auto diffuse = allLevels(*compositor.diffuse);
    const auto depth = allLevels(*compositor.depth);

    EXPECT_EQ(window.differenceFromFullRedraw(), 0);
    EXPECT_EQ(compositor.diffuse->levelCount(), 6);
    EXPECT_EQ(compositor.depth->levelCount(), 5);
    EXPECT_TRUE(diffuse == allLevels(*compositor.diffuse));
    EXPECT_TRUE(depth == allLevels(*compositor.depth));
}

TEST(LitFrames, WithoutGlowPartialFramesEqualAFullOne) {
    // Through the smallest depth level, a cliff right at the edge of a dirty area shades pixels up to 36
    // away: beyond the default margin, by a last bit at most.
    const struct {
        // A relief of 0 leaves the depth alone. With 257 the shades 0 to 255 spread over 0 to
        // 65535, and the default margin of 20 may then differ from a full redraw by 1.
        int margin, relief, tolerance;
    } cases[] = {{20, 0, 0}, {36, 257, 0}, {20, 257, 1}};
    for (const auto& c : cases) {
        WidgetStage stage({301, 203});
        stage.root.setUpdateMargin(c.margin);
        std::vector<Patch*> patches;
        for (const UIElementFlags layer : {pbr, pbr, pbr, pbr, raw, raw})
            patches.push_back(&stage.add<Patch>({}, layer, red));
        shuffle(patches, stage, [&](Patch& patch, int shade) {
            patch.color.g = std::uint8_t(shade);
            if (c.relief > 0)
                patch.depth = {std::uint16_t(shade * c.relief)};
        });
        EXPECT_LE(stage.differenceFromFullRedraw(), c.tolerance) << &c - cases;
    }
}

TEST(LitFrames, AllocateNothingOnceTheListsHaveGrown) {
    WidgetStage stage({301, 203});
    UIElement& lit = stage.add<UIElement>({10, 10, 80, 80}, pbr | raw);
    UIElement& overlay = stage.add<UIElement>({90, 50, 160, 120}, raw);
    const auto hoverAndDraw = [&] {
        stage.moveTo({20, 20});
        lit.setDirtyWhole();
        overlay.setDirty({0, 0, 30, 30});
        stage.run(0.05);
    };
    // Repeating the same round lets the lists reach the length that it needs, so the counted round
    // has nothing left to grow.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        hoverAndDraw();
    EXPECT_EQ(countHeapCalls(hoverAndDraw), 0);
}

} // namespace
} // namespace testing_support
