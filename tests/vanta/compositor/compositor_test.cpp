/*
 * Runs the lighting compositor on small scenes and checks the pixels it writes. Panels and noise
 * are compared with a plain reference implementation and with other tilings; flat scenes are
 * compared with values worked out by hand. The flat tests start from a set of lights that are all
 * off, switch on one, and read the middle pixel through litMiddle. The last test looks at which
 * passes ran, using a recorded trace.
 */
#include "bench/lighting/plain_lighting.h"
#include "tests/support/editor_harness.h"
#include "tests/support/pixels.h"
#include "vanta/core/profiler.h"

#include <gtest/gtest.h>

namespace {

using namespace lighting_bench;
using namespace testing_support;

constexpr Lights dark{
    .ambientLight = 0, .light1Color = {}, .light2Color = {}, .light3Color = {}, .skyboxAmount = 0};
// As a diffuse colour, its alpha of 0 means that the surface does not glow; the emissive test
// fills an area with alpha 255 instead.
constexpr RGBA white{255, 255, 255, 0};
// As a material, red is the roughness, green the metalness and blue the strength of the highlight,
// so this one is fully rough, not metallic and has no highlight.
constexpr RGBA chalk{255, 0, 0, 255};

/// Its middle pixel, (32, 32), is straight below the viewer.
Scene flatScene(RGBA color, RGBA material, std::uint16_t depth = 15000) {
    Scene scene(64, 64);
    scene.diffuse.level(0).view().fill(color);
    scene.material.level(0).view().fill(material);
    scene.depth.level(0).view().fill({depth});
    return scene;
}

// Generates the coarser levels from level 0 first, so a test must finish its edits to the scene
// before calling this. After a further edit it can be called again, which rebuilds them.
RGBA litMiddle(Scene& scene, const Lights& lights) {
    scene.generateLevels();
    LightingRig rig(scene, 1);
    lights.applyTo(rig.compositor());
    return rig.light().at(32, 32);
}

// Takes a pointer to a member, so one helper serves each of the three coloured lights while the
// others stay dark.
Lights only(vec3f Lights::* light, vec3f color) {
    Lights lights = dark;
    lights.*light = color;
    return lights;
}

// Random pixels reach combinations that a drawn panel does not, and each image has its own seed so
// that colour, material and depth are unrelated.
Scene noiseScene(int width, int height) {
    Scene scene(width, height);
    scene.diffuse.level(0) = noiseImage<RGBA>(width, height, 1);
    scene.material.level(0) = noiseImage<RGBA>(width, height, 2);
    scene.depth.level(0) = noiseImage<L16>(width, height, 3);
    scene.skybox.size(12, 37, 21);
    scene.skybox.level(0) = noiseImage<RGBA>(37, 21, 4);
    scene.skybox.generateMipmaps(MipmapQuality::box);
    scene.generateLevels();
    return scene;
}

TEST(Compositor, StaysWithinTwoStepsOfThePlainForm) {
    const Lights tinted{.ambientLight = 0.4f,
                        .light1Color = {0.38f, 0.2f, 0.1f},
                        .light2Dir = {-0.145f, 0.968f, 0.202f},
                        .light2Color = {0.1f, 0.44f, 0.2f},
                        .light3Dir = {0.3f, 0.2f, 0.93f},
                        .light3Color = {0.25f, 0.1f, 0.4f},
                        .skyboxAmount = 0.945f,
                        .tonemapThreshold = 0.6f,
                        .tonemapRatio = 2};
    // Rows without lights leave the compositor untouched while the reference uses a default
    // Lights, so they also check that the two sets of defaults agree. The sizes go down to a
    // single pixel, where the neighbours of a pixel lie outside the picture.
    const struct {
        Scene scene;
        std::optional<Lights> lights;
    } cases[] = {
        {panelScene(930, 600), {}},  {panelScene(301, 197), tinted}, {noiseScene(131, 70), {}},
        {noiseScene(67, 9), tinted}, {noiseScene(1, 1), {}},
    };
    for (const auto& [scene, lights] : cases) {
        const vec2i size = scene.diffuse.level(0).bounds().size();
        Picture expected(size.x, size.y);
        lightPlainly(expected, scene, lights.value_or(Lights{}));
        LightingRig rig(scene, 3);
        if (lights)
            lights->applyTo(rig.compositor());
        EXPECT_LE(maxDifference(rig.light(), expected), 2) << size.x << " x " << size.y;
    }
}

TEST(Compositor, APixelDoesNotDependOnTheTilingOrTheWorker) {
    const Scene scene = panelScene(203, 141);
    // A tile size of 256 covers the whole 203 x 141 panel, so this picture has no seams. Sizes 13
    // and 5 divide neither side, which leaves partial tiles at the edges, and the results still
    // have to be equal to the last bit.
    LightingRig whole(scene, 1, 256);
    const ImageRef<const RGBA> expected = whole.light();
    for (const int tileSize : {64, 13, 5})
        EXPECT_EQ(maxDifference(LightingRig(scene, 3, tileSize).light(), expected), 0) << tileSize;
}

TEST(Compositor, WritesOnlyItsAreas) {
    const Scene scene = panelScene(40, 40);
    LightingRig rig(scene, 2);
    Picture target = flatImage(40, 40, RGBA{});
    // The first area is 5 by 7 pixels. The second has no width and adds nothing, and the third is
    // the 3 by 1 strip in the bottom right corner: 38 pixels in all.
    const box2i areas[] = {{3, 2, 8, 9}, {20, 20, 20, 30}, {37, 39, 40, 40}};
    rig.compositor().compositeTile(target, areas, scene.diffuse, scene.material, scene.depth, nullptr);
    EXPECT_EQ(countDifferentPixels(target.view(), flatImage(40, 40, RGBA{}).view()), 5 * 7 + 3);
}

TEST(Compositor, LightsAFlatSurfaceAsWorkedOutByHand) {
    Lights ambient = dark;
    ambient.ambientLight = 0.5f;
    Lights highlight = only(&Lights::light3Color, {0.08f, 0.04f, 0});
    highlight.light3Dir = {0, 0, 1};
    Lights sky = dark;
    sky.skyboxAmount = 0.5f;
    // A result is the light times 255.99, rounded down: 0.5 gives 127 and 0.25 gives 63. Full
    // roughness adds 0.5 to both parts of the second light's fraction: 0.3098 / 0.76 gives 104,
    // and 0.8098 / 1.26 gives 164. Light beyond full red spills a little into green and blue.
    const struct {
        const char* name;
        Lights lights;
        RGBA material;
        RGBA expected;
    } cases[] = {
        {"ambient", ambient, chalk, {127, 127, 127, 255}},
        {"no shadow", only(&Lights::light1Color, {1, 0.5f, 0.25f}), chalk, {255, 127, 63, 255}},
        {"rough wraps: 0.8098 / 1.26", only(&Lights::light2Color, {1, 0, 0}), chalk, {164, 0, 0, 255}},
        {"smooth does not: 0.3098 / 0.76",
         only(&Lights::light2Color, {1, 0, 0}),
         {0, 0, 0, 0},
         {104, 0, 0, 255}},
        {"highlight", highlight, {0, 0, 255, 0}, {204, 102, 0, 255}},
        {"metal halves it", highlight, {0, 255, 255, 0}, {102, 51, 0, 255}},
        {"rough has none", highlight, {255, 0, 255, 0}, {0, 0, 0, 255}},
        {"metal mirrors", sky, {90, 255, 0, 0}, {100, 50, 20, 255}},
        {"chalk does not", sky, chalk, {0, 0, 0, 255}},
        {"excess spills", only(&Lights::light1Color, {2, 0, 0}), chalk, {255, 5, 5, 255}},
    };
    for (const auto& c : cases) {
        Scene scene = flatScene(white, c.material);
        scene.skybox.size(0, 8, 8);
        // With one colour throughout, the result does not depend on which way the surface reflects
        // or which level is sampled. Half of it gives 100, 50, 20.
        scene.skybox.level(0).view().fill({200, 100, 40, 255});
        EXPECT_EQ(litMiddle(scene, c.lights), c.expected) << c.name;
    }
}

// Light arrives along the two upper diagonals, and a pixel on the way takes away its share when it
// stands higher than the middle.
TEST(Compositor, AHigherNeighbourBlocksItsShareOfTheObliqueLight) {
    // A step along the diagonal weakens the share by 0.78, and the left diagonal counts 0.7 of the
    // right one. A rise of 7682 at two steps blocks half of its share. Pixels below the middle and
    // those eleven steps away block nothing.
    const struct {
        vec2i offset;
        int rise;
        double blocked;
    } cases[] = {
        {{1, -1}, 15361, 0.181 * 0.78},
        {{-1, -1}, 40000, 0.181 * 0.78 * 0.7},
        {{2, -2}, 7682, 0.181 * 0.78 * 0.78 * 0.5},
        {{1, 1}, 40000, 0},
        {{11, -11}, 40000, 0},
    };
    for (const auto& c : cases) {
        Scene scene = flatScene(white, chalk);
        // The surface lies at 15000, so the largest rise gives 55000 and still fits 16 bits.
        scene.depth.level(0).at(32 + c.offset.x, 32 + c.offset.y).l += std::uint16_t(c.rise);
        // For the first row, 1 - 0.14118 times 255.99 is 219.8, which is cut to 219.
        EXPECT_EQ(litMiddle(scene, only(&Lights::light1Color, {1, 1, 1})).r, int(255.99 * (1 - c.blocked)));
    }
}

TEST(Compositor, AmbientLightMissesAPitAndDoesNotFavourAPeak) {
    Lights ambient = dark;
    ambient.ambientLight = 0.5f;
    // Depth grows toward the viewer. At 0 in a surface of 30000 the pixel gets nothing; at 65535
    // it gets 127, the same as on a flat surface.
    for (const auto& [depth, expected] : {std::pair{0, 0}, {65535, 127}}) {
        Scene scene = flatScene(white, chalk, 30000);
        scene.depth.level(0).at(32, 32).l = std::uint16_t(depth);
        EXPECT_EQ(litMiddle(scene, ambient).r, expected);
    }
}

TEST(Compositor, EmissivePixelsGlowOverTheirNeighbours) {
    Scene scene = flatScene(white, chalk);
    EXPECT_EQ(litMiddle(scene, dark), (RGBA{0, 0, 0, 255}));

    // The glowing square starts four pixels to the right of the middle one, so whatever the middle
    // pixel shows has come from its neighbours.
    scene.diffuse.level(0).view().cropped({36, 20, 60, 44}).fill({255, 0, 0, 255});
    const RGBA glow = litMiddle(scene, dark);
    EXPECT_GT(glow.r, 20);
    EXPECT_EQ(glow.g, 0);
}

TEST(Compositor, RunsTheEnabledPassesInOrder) {
    Scene scene = flatScene(white, chalk);
    scene.generateLevels();
    LightingRig rig(scene, 1);
    only(&Lights::light1Color, {1, 1, 1}).applyTo(rig.compositor());
    // Without this pass the only light that is on contributes nothing, so the pixel is black and
    // the pass's name is absent from the trace.
    rig.compositor().passes()[2]->enabled = false;
    TraceProfiler profiler;
    EXPECT_EQ(rig.light(&profiler).at(32, 32), (RGBA{0, 0, 0, 255}));

    const std::string trace(profiler.toBytes().begin(), profiler.toBytes().end());
    EXPECT_EQ(trace.find("PassObliqueShadowLight"), std::string::npos);
    // A name that is not found gives npos, the largest position. A missing first name fails here,
    // but a missing second one would pass, hence the check that follows.
    EXPECT_LT(trace.find("PassComputeNormal"), trace.find("PassClampAndConvertTo8bit"));
    EXPECT_NE(trace.find("PassClampAndConvertTo8bit"), std::string::npos);
}

} // namespace
