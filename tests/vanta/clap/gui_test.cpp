/*
 * Drives a plugin's editor through the CLAP gui extension as a host would, and checks the outcome
 * on the fake editor behind it. Calls go in through `gui` with the plugin pointer, and their
 * effect is read from `client`, which is the same plugin instance seen from the inside. Most tests
 * call `embed()` first and then `show()`, since showing needs a parent window.
 */
#include "tests/vanta/clap/hosted.h"

#include <thread>

namespace {

using namespace testing_support;
using namespace vanta;

struct HostedEditor : Hosted<EditorClient> {
    explicit HostedEditor(const char* hostName = "Any") : Hosted({.name = hostName}) {}

    // Initialized after the Hosted base, so the plugin instance exists by the time its extension
    // is looked up.
    const clap_plugin_gui& gui = *extension<clap_plugin_gui>(id::gui);
    // Only the addresses matter: they stand in for two distinct window handles.
    int parents[2] = {};

    void embed(int parent = 0) {
        const clap_window window = {"x11", &parents[parent]};
        EXPECT_TRUE(gui.create(plugin(), "x11", false));
        EXPECT_TRUE(gui.set_parent(plugin(), &window));
    }
    bool show() { return gui.show(plugin()); }
    bool hide() { return gui.hide(plugin()); }
};

struct Gui : testing::Test, HostedEditor {};

TEST_F(Gui, IsEmbeddedX11Only) {
    EXPECT_TRUE(gui.is_api_supported(plugin(), "x11", false));
    EXPECT_FALSE(gui.is_api_supported(plugin(), "x11", true));
    EXPECT_FALSE(gui.is_api_supported(plugin(), "wayland", false));
    EXPECT_FALSE(gui.create(plugin(), "wayland", false));
    const char* api = nullptr;
    bool floating = true;
    EXPECT_TRUE(gui.get_preferred_api(plugin(), &api, &floating));
    EXPECT_STREQ(api, "x11");
    EXPECT_FALSE(floating);

    EXPECT_TRUE(hide());
    gui.destroy(plugin());
    EXPECT_EQ(client.graphics(), nullptr) << "none of that needs an editor";
}

TEST(GuiWindow, OpensOnceAndAgainAfterHidingInEveryHost) {
    // Under the Bitwig name the window opens during embedding, under the REAPER name at the first
    // `show()`; both must end with one opening.
    for (const bool opensEarly : {false, true}) {
        HostedEditor hosted(opensEarly ? "Bitwig Studio" : "REAPER");
        const FakeEditor& editor = hosted.client.editor();
        hosted.embed();
        EXPECT_EQ(editor.openings, opensEarly ? 1 : 0);
        EXPECT_TRUE(hosted.show() && hosted.show());
        EXPECT_EQ(editor.openings, 1);
        EXPECT_EQ(editor.backend, GraphicsBackend::x11);
        EXPECT_EQ(editor.client->getDAW(), opensEarly ? DAW::bitwig : DAW::reaper);

        hosted.hide();
        EXPECT_EQ(editor.parent, nullptr);
        EXPECT_TRUE(hosted.show());
        EXPECT_EQ(editor.parent, &hosted.parents[0]);
        // A second create and set_parent without a destroy in between must move the open editor to
        // the new parent.
        hosted.embed(1);
        EXPECT_EQ(editor.parent, &hosted.parents[1]);
    } // destroyed with the window open, which the fake editor would not survive
}

TEST_F(Gui, ReportsAWindowThatCannotOpen) {
    // With the default host name the failure surfaces in `show()`, not in `embed()`, and a retry
    // needs no new embedding.
    client.editor().canOpen = false;
    embed();
    EXPECT_FALSE(show());
    client.editor().canOpen = true;
    EXPECT_TRUE(show());
}

TEST_F(Gui, NegotiatesSizes) {
    std::uint32_t width = 0, height = 0;
    ASSERT_TRUE(gui.get_size(plugin(), &width, &height));
    EXPECT_EQ(std::pair(width, height), std::pair(300U, 200U));
    clap_gui_resize_hints hints = {};
    ASSERT_TRUE(gui.can_resize(plugin()) && gui.get_resize_hints(plugin(), &hints));
    EXPECT_EQ(std::tuple(hints.preserve_aspect_ratio, hints.aspect_ratio_width, hints.aspect_ratio_height),
              std::tuple(true, 3U, 2U));

    // The height is the tighter limit: 450 / 200 is 2.25, and the editor ends at 600x400, exactly
    // twice its 300x200.
    width = 1000, height = 450;
    ASSERT_TRUE(gui.adjust_size(plugin(), &width, &height));
    embed();
    show();
    EXPECT_TRUE(gui.set_size(plugin(), width, height));
    EXPECT_EQ(client.editor().size, (GUISize{600, 400}));

    // 2147483648 is one more than a signed 32-bit int can hold, so it must be refused rather than
    // turn negative.
    width = 1U << 31;
    EXPECT_FALSE(gui.adjust_size(plugin(), &width, &height));
    EXPECT_FALSE(gui.set_size(plugin(), width, height));
    EXPECT_FALSE(client.requestResize(-1, 600));
}

TEST_F(Gui, ClosesWhileTheEditorsThreadIsInsideAHostThatCallsBack) {
    host().onResizeRequest = [&](std::uint32_t w, std::uint32_t h) { return gui.set_size(plugin(), w, h); };
    embed();
    show();
    EXPECT_TRUE(client.requestResize(900, 600));

    std::optional<bool> accepted;
    // The temporary jthread joins at the end of its statement, so closing waits for the other
    // thread's request. If `hide()` held a lock that the request needs, this would deadlock. The
    // optional tells a refusal from a callback that did not run.
    client.editor().whileClosing = [&] { std::jthread([&] { accepted = client.requestResize(600, 400); }); };
    hide();
    EXPECT_EQ(accepted, false);
    EXPECT_EQ(client.editor().size, (GUISize{900, 600}));
}

} // namespace
