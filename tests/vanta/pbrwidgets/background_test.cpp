/*
 * Draws a background from encoded pictures whose left and right halves differ, and reads back the
 * maps it fills. The glow picture ends up in the alpha of the diffuse map, so a colour check
 * covers both. The tests go through several sizes, partial redraws, absent pictures and a host
 * that automates while editors come and go.
 */
#include "tests/support/encoded_pictures.h"
#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/pbrwidgets/knob.h"
#include "vanta/pbrwidgets/pbr_background_gui.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace testing_support;

struct Background : testing::Test {
    /// The files are twice the default size, and differ between left and right.
    template <class Pixel>
    static encoders::ByteVector halves(Pixel left, Pixel right) {
        auto picture = flatImage(128, 80, left);
        picture.view().cropped({64, 0, 128, 80}).fill(right);
        return asPNG(picture);
    }

    // The encoded files stand before the pictures made from them, since members are initialised in
    // the order of their declaration.
    const encoders::ByteVector baseColor = halves(RGBA{200, 100, 50, 255}, RGBA{1, 2, 3, 255});
    const encoders::ByteVector emissive = halves(L8{0}, L8{90});
    const encoders::ByteVector material = halves(RGBA{30, 255, 0, 255}, RGBA{220, 0, 77, 255});
    const encoders::ByteVector depth = halves(L16{12345}, L16{50000});
    const encoders::ByteVector skybox = halves(RGBA{255, 255, 255, 255}, RGBA{255, 255, 255, 255});
    const BackgroundPictures pictures{baseColor, emissive, material, depth, skybox};
    const SizeConstraints sizes = SizeConstraints::continuousScale({64, 40}, 1, 3);
    const Owned<ParameterClient> client =
        makeClient<ParameterClient>(mallocNew<LinearFloatParameter>(0, "Level", "", 0, 1, 0.5, 2));
};

TEST_F(Background, StretchesItsPicturesOverEverySize) {
    PBRBackgroundGUI editor(sizes, pictures);
    EditorHarness window(editor, *client);
    // Ends with scale 2, where the window has the size of the files, 128 x 80. The exact checks
    // after the loop rely on that: without resampling, columns 63 and 64 keep their depths with no
    // blend between them.
    for (const int scale : {1, 3, 2}) {
        window.resize(64 * scale, 40 * scale);
        window.frame();
        const WidgetMaps maps(editor);
        const int right = 64 * scale - 1;
        const int bottom = 40 * scale - 1;
        ASSERT_EQ(maps.diffuse.width(), 64 * scale);
        EXPECT_EQ(maps.diffuse.at(0, 0), (RGBA{200, 100, 50, 0}));
        EXPECT_EQ(maps.diffuse.at(right, bottom), (RGBA{1, 2, 3, 90}));
        EXPECT_EQ(maps.material.at(right, bottom), (RGBA{220, 0, 77, 255}));
        EXPECT_NEAR(maps.depth.at(0, bottom).l, 12345, 1);
        EXPECT_NEAR(maps.depth.at(right, 0).l, 50000, 1);
    }
    const WidgetMaps copied(editor);
    EXPECT_EQ(copied.depth.at(63, 0).l, 12345);
    EXPECT_EQ(copied.depth.at(64, 0).l, 50000);
}

TEST_F(Background, PaintsOnlyTheDirtyAreas) {
    PBRBackgroundGUI editor(sizes, pictures);
    const EditorHarness window(editor, *client);
    // An empty dirty box paints nothing, which leaves the ground to compare with.
    const WidgetMaps ground(editor, {box2i{}});
    const WidgetMaps maps(editor, {{2, 3, 7, 9}, {60, 30, 64, 40}});
    // The two areas do not overlap: 5 x 6 = 30 pixels and 4 x 10 = 40 make 70.
    EXPECT_EQ(countDifferentPixels(maps.diffuse.view(), ground.diffuse.view()), 70);
    EXPECT_EQ(countDifferentPixels(maps.depth.view(), ground.depth.view()), 70);
    EXPECT_EQ(countDifferentPixels(maps.material.view(), ground.material.view()), 70);
}

TEST_F(Background, GlowAndSkyboxAreOptional) {
    PBRBackgroundGUI full(sizes, pictures);
    PBRBackgroundGUI bare(sizes, {baseColor, {}, material, depth, {}});
    const RGBA mirroring = EditorHarness(full, *client).picture().at(5, 20);
    const RGBA dull = EditorHarness(bare, *client).picture().at(5, 20);
    // The white sky adds light in proportion to the base colour, whose green is 100 in the left
    // half.
    EXPECT_NEAR(mirroring.g - dull.g, 0.52 * 100, 2);
    // Without the glow picture the right half has alpha 0, where the full set gives 90.
    EXPECT_EQ(WidgetMaps(bare).diffuse.at(60, 20), (RGBA{1, 2, 3, 0}));
}

TEST_F(Background, WidgetsComeAndGoWhileTheHostAutomates) {
    Parameter& level = client->param(0);
    // Runs through all the rounds, so editors are built and destroyed between its events. Its
    // destructor asks it to stop and joins it.
    const std::jthread audio([&level](const std::stop_token& stop) {
        for (int step = 0; !stop.stop_requested(); step = (step + 1) % 100) {
            level.setFromHost(step / 100.0);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 20; ++round) {
        PBRBackgroundGUI editor(sizes, pictures);
        editor.addChild<UIKnob>(level).setPosition({0, 0, 40, 40});
        EditorHarness window(editor, *client);
        window.run(0.05);
        // The base colour of the background has a blue of only 50 here, so the knob must have been
        // drawn over it.
        EXPECT_GT(window.picture().at(20, 20).b, 100);
    }
}

} // namespace
