/*
 * Checks the editor view that a VST3 host gets from the controller: which windows it opens in,
 * which sizes it reports, and who owns what when views and plugin go away. Hosted acts as the host
 * and its frame, and a fake editor notes its parent, size and openings, so no real window is
 * needed. The tests either let openEditor() create and attach a view or build a VantaView
 * directly, which lets them choose the platform.
 */
#include "tests/vanta/vst3/hosted.h"
#include "vanta/vst3/view.h"

namespace testing_support {
namespace {

// Only the addresses of these two are used, as window handles that can be told apart.
int window = 0;
int otherWindow = 0;

/// An editor that is in the middle of asking for twice its size.
struct GrowingClient : EditorClient {
    // The size wished for, 600 by 400, differs from the present 300 by 200, so a test can see
    // which of the two a view reports.
    struct Editor : FakeEditor {
        GUISize getDesiredGUISize() override { return {600, 400}; }
    };

    Owned<IGraphics> createGraphics() override { return mallocNew<Editor>(); }
};

TEST(Vst3View, IsOnlyMadeForAnEditor) {
    Hosted<EditorClient> plugin;
    EXPECT_EQ(plugin.controller->createView("other"), nullptr);
    EXPECT_EQ(plugin.controller->createView(nullptr), nullptr);
    EXPECT_EQ(Hosted<GainClient>().controller->createView("editor"), nullptr);
}

TEST(Vst3View, OpensOnlyInItsPlatformsKindOfWindowAndReportsAFailure) {
    const std::tuple<Platform, std::string, GraphicsBackend> cases[] = {
        {windowsPlatform, "HWND", GraphicsBackend::win32}, {macosPlatform, "NSView", GraphicsBackend::cocoa}};
    for (const auto& [platform, native, backend] : cases) {
        Hosted<EditorClient> plugin;
        const auto view = makeCounted<VantaView>(static_cast<VST3Client&>(*plugin.component), platform);
        // Only the platform's own type may reach the editor; the count of one opening proves that
        // the refused types did not.
        for (const char* type : {"HWND", "NSView", "X11EmbedWindowID"})
            EXPECT_EQ(view->attached(&window, type), okIf(type == native));
        EXPECT_EQ(plugin.client.editor().openings, 1);
        EXPECT_EQ(plugin.client.editor().backend, backend);
        plugin.client.editor().canOpen = false;
        EXPECT_EQ(view->attached(&window, native.c_str()), Result::no);
    }
}

TEST(Vst3View, AnswersSizeQuestionsAsEachHostNeeds) {
    const struct {
        const char16_t* host;
        Platform platform;
        // The heights follow as two thirds of the widths. The proposal of 850 by 590 becomes 900
        // by 600 in the first three rows. For REAPER on Windows it becomes 600 by 400, which fits
        // inside the proposal, and on macOS it stays at the present size.
        int reportedWidth, constrainedWidth;
    } cases[] = {
        {u"Studio", windowsPlatform, 300, 900}, {u"Cubase", windowsPlatform, 600, 900},
        {u"Digital", macosPlatform, 600, 900},  {u"REAPER", windowsPlatform, 300, 600},
        {u"REAPER", macosPlatform, 300, 300},
    };
    for (const auto& c : cases) {
        Hosted<GrowingClient> plugin(c.host);
        const auto view = makeCounted<VantaView>(static_cast<VST3Client&>(*plugin.component), c.platform);
        // getSize() has to overwrite the origin with 0, while the constraint has to keep the
        // origin of 10, 20.
        ViewRect size = {1, 1, 1, 1}, proposed = {10, 20, 10 + 850, 20 + 590};
        view->getSize(&size);
        view->checkSizeConstraint(&proposed);
        EXPECT_EQ(size, (ViewRect{0, 0, c.reportedWidth, c.reportedWidth * 2 / 3})) << &c - cases;
        EXPECT_EQ(proposed, (ViewRect{10, 20, 10 + c.constrainedWidth, 20 + c.constrainedWidth * 2 / 3}))
            << &c - cases;
    }
}

TEST(Vst3View, ResizeRequestsReachTheHostOnlyWhileAViewHasAFrame) {
    // Four ways to lose the path to the host: it refuses, it takes its frame back, it removes the
    // view, or it releases the view. After any of them a request must fail and leave the editor at
    // 600 by 400.
    const std::function<void(Instance&)> endings[] = {
        [](Instance& plugin) { plugin.host.acceptsResize = false; },
        [](Instance& plugin) { plugin.view->setFrame(nullptr); },
        [](Instance& plugin) { plugin.view->removed(); },
        [](Instance& plugin) { plugin.view.reset(); },
    };
    for (const auto& end : endings) {
        Hosted<EditorClient> plugin;
        EXPECT_FALSE(plugin.client.requestResize(600, 400));
        ASSERT_TRUE(plugin.openEditor(&window));
        EXPECT_TRUE(plugin.client.requestResize(600, 400));
        end(plugin);
        EXPECT_FALSE(plugin.client.requestResize(900, 600)) << &end - endings;
        EXPECT_EQ(plugin.client.editor().size, (GUISize{600, 400}));
    }
}

TEST(Vst3View, AnOlderViewThatGoesLeavesTheNewerOnesWindowAlone) {
    Hosted<EditorClient> plugin;
    ASSERT_TRUE(plugin.openEditor(&window));
    // Moving the reference out keeps the first view alive while openEditor() makes the second.
    Ref<IPlugView> older = std::move(plugin.view);
    ASSERT_TRUE(plugin.openEditor(&otherWindow));
    // Neither removing nor releasing the older view may close the editor, which by now belongs to
    // the other window.
    older->removed();
    older.reset();
    EXPECT_EQ(plugin.client.editor().parent, &otherWindow);
    EXPECT_TRUE(plugin.client.requestResize(600, 400));
    plugin.closeEditor();
    EXPECT_EQ(plugin.client.editor().parent, nullptr);
}

TEST(Vst3View, KeepsItsInstanceAliveAndTakesTheWindowAlongAtTheEnd) {
    Ref<IPlugView> view;
    {
        Hosted<EditorClient> plugin;
        ASSERT_TRUE(plugin.openEditor(&window));
        view = std::move(plugin.view);
    }
    // The host object is gone, so the reference held by the view is what keeps the instance alive.
    // Releasing it ends both.
    EXPECT_EQ(view->canResize(), Result::ok);
    EXPECT_NE(GainClient::newest(), nullptr);
    view.reset();
    EXPECT_EQ(GainClient::newest(), nullptr);
}

TEST(Vst3View, ConvertsVirtualKeys) {
    // 24 to 33 run in step with the digit keys 5 to 14, and 34 is the first code past them. From
    // 128 on, a code is a character plus 128: 193 - 128 is 65, an 'A', which is key 41. Codes
    // without a key, zero and negative ones included, give 71.
    const std::pair<int, int> cases[] = {{1, 67},  {4, 68},   {6, 69},   {7, 0},  {11, 3},  {12, 1},
                                         {13, 4},  {14, 2},   {22, 70},  {24, 5}, {33, 14}, {34, 71},
                                         {176, 5}, {193, 41}, {250, 40}, {0, 71}, {-1, 71}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(int(convertKeyToVanta(code)), key) << code;
}

} // namespace
} // namespace testing_support
