/*
 * Checks the editor's root: which size it takes in a given window, where its picture goes, how it
 * asks a host for another size, and what it keeps when it is closed or destroyed. The UI comes in
 * 50 by 30, 100 by 60 and 200 by 120, and a window that matches none of them shows black around a
 * centred picture or cuts it. A simulated host records the calls made to it and decides how they
 * are answered.
 */
#include "tests/vanta/gui/probe.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

constexpr RGBA black{0, 0, 0, 255};
constexpr RGBA orange{250, 120, 10, 255};
constexpr float smallScales[] = {0.5f, 1, 2};

SizeConstraints threeSizes() {
    return SizeConstraints::discreteScales({100, 60}, smallScales);
}

TEST(EditorRoot, CentresTheUIAndKeepsItsPictureWhileItsSizeStays) {
    Journal journal;
    WidgetStage stage(threeSizes());
    Patch& patch = stage.add<Patch>({0, 0, 10, 10}, UIElementFlags::drawsPBR, RGBA{200, 20, 20, 0});
    stage.add<Probe>({0, 0, 10, 10}, journal, "probe", Click::handledKeepFocus);
    const Picture before = stage.snapshot();
    patch.drawn.clear();

    ASSERT_TRUE(stage.resize(171, 100));
    // The 200 by 120 size does not fit, so 100 by 60 stays. (171 - 100) / 2 = 35.5 gives column
    // 35, and (100 - 60) / 2 gives row 20. The whole window is shown anew, though the patch is not
    // painted again.
    EXPECT_EQ(stage.frame(), box2i(0, 0, 171, 100));
    EXPECT_EQ(maxDifference(stage.picture().cropped({35, 20, 135, 80}), before), 0);
    EXPECT_EQ(stage.picture().at(34, 20), black);
    EXPECT_EQ(stage.picture().at(170, 99), black);
    EXPECT_TRUE(patch.drawn.empty());
    EXPECT_EQ(stage.root.context().getUISizeInPixelsUser(), (vec2i{100, 60}));
    EXPECT_EQ(stage.root.context().getUISizeInPixelsPhysical(), (vec2i{171, 100}));

    stage.click({36, 22});
    EXPECT_EQ(journal.take(), "probe enter, probe click 1,2");
    patch.setDirty({0, 0, 2, 2}, UILayer::rawOnly);
    EXPECT_EQ(stage.frame(), box2i(35, 20, 37, 22));
}

TEST(EditorRoot, AWindowThatIsTooSmallCutsTheUIAndShowsTheRestWhenItGrows) {
    WidgetStage stage(threeSizes());
    stage.add<Patch>({40, 20, 50, 30}, UIElementFlags::drawsRaw, orange);
    // None of these holds even the smallest size, so the root stays at 50 by 30 and is cut. The
    // patch lies beyond column 20 and so first shows after the last resize.
    for (const vec2i size : {vec2i{0, 0}, vec2i{1, 1}, vec2i{20, 50}}) {
        stage.resize(size.x, size.y);
        stage.frame();
        EXPECT_EQ(stage.root.position(), box2i(0, 0, 50, 30));
    }
    stage.resize(50, 30);
    EXPECT_EQ(stage.picture().at(49, 29), orange);
    EXPECT_EQ(stage.differenceFromFullRedraw(), 0);
}

TEST(EditorRoot, ResizesItselfAsEachKindOfHostNeeds) {
    const struct {
        PluginFormat format;
        DAW daw;
        bool hostAccepts, windowAccepts;
        const char* calls;
        int width;
        bool parentToo = false;
    } cases[] = {
        {PluginFormat::clap, DAW::unknown, true, true, "resize 200x120", 200},
        {PluginFormat::clap, DAW::unknown, false, false, "resize 200x120", 100},
        {PluginFormat::vst3, DAW::cubase, true, true, "resize 200x120", 100}, // It is the host's to resize.
        {PluginFormat::vst3, DAW::cubase, false, true, "resize 200x120", 200},
        {PluginFormat::vst2, DAW::cubase, true, true, "resize 200x120", 200, true},
        {PluginFormat::flp, DAW::fruity, false, true, "resize 200x120, resized", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        WidgetStage stage(threeSizes());
        stage.host.format = c.format;
        stage.host.daw = c.daw;
        stage.windowRefusesResize = !c.windowAccepts;
        stage.host.onResizeRequest = [&](int, int) {
            // While the host is being asked, the new size is merely desired; the old one still
            // holds.
            EXPECT_EQ(stage.root.getDesiredGUISize(), (GUISize{200, 120}));
            EXPECT_EQ(stage.root.getGUISize(), (GUISize{100, 60}));
            return c.hostAccepts;
        };

        // Asking for the size it already has succeeds without a word to the host, as the list of
        // calls shows.
        EXPECT_TRUE(stage.root.context().requestUIResize(100, 60));
        // True does not mean that the size has changed: in the third case the host has accepted
        // and is to do the resizing, so the width stays 100.
        EXPECT_EQ(stage.root.context().requestUIResize(200, 120), c.windowAccepts);
        EXPECT_EQ(stage.host.takeCalls(), c.calls);
        EXPECT_EQ(stage.root.width(), c.width);
        EXPECT_EQ(stage.root.getGUISize().width, c.width);
        EXPECT_EQ(stage.root.getDesiredGUISize().width, c.width);
        EXPECT_EQ(stage.parentWasResized, c.parentToo);
    }
}

TEST(EditorRoot, KeepsItsSizeAndPictureWhileItIsClosed) {
    WidgetStage stage(threeSizes());
    stage.add<Patch>({5, 5, 15, 15}, UIElementFlags::drawsRaw, orange);
    stage.resize(210, 120);
    const Picture before = stage.snapshot();

    stage.close();
    EXPECT_TRUE(stage.resize(210, 120));
    // A closed editor agrees to the size it has but not to this other one, and the failed opening
    // below changes nothing either.
    EXPECT_FALSE(stage.resize(100, 60));
    EXPECT_FALSE(stage.root.context().requestUIResize(100, 60));
    EXPECT_EQ(stage.root.openUI(nullptr, nullptr, *stage.client, GraphicsBackend::cocoa), nullptr);
    stage.open();
    EXPECT_EQ(maxDifference(stage.picture(), before), 0);
}

TEST(EditorRoot, EndsTheDragThenDestroysTheWidgetsThenTheRest) {
    struct Mortal : Probe {
        Mortal(UIContext& context, Journal& journal)
            : Probe(context, journal, "widget", Click::startDrag), journal(journal) {}
        ~Mortal() override {
            // Asking the context here shows that it outlives the widgets.
            journal.note("widget destroyed in a UI of " + std::to_string(context().getDefaultUIWidth()));
        }
        Journal& journal;
    };
    Journal journal;
    {
        // The scope ends the editor in the middle of a drag, while the journal outside it lives on
        // to be read.
        PlainEditor editor(threeSizes());
        editor.addChild<Mortal>(journal).setPosition({0, 0, 10, 10});
        editor.mouseClick(0, 0, MouseButton::left, false, {});
        journal.take();
    }
    EXPECT_EQ(journal.take(), "widget stop, widget exit, widget unfocus, widget destroyed in a UI of 100");
}

} // namespace
} // namespace testing_support
