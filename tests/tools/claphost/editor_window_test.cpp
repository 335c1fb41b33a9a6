#include "tests/support/x11_desktop.h"
#include "tests/vanta/clap/hosted.h"
#include "tools/claphost/editor_window.h"

namespace {

using namespace testing_support;

TEST(EditorWindow, EmbedsTheEditorFollowsItsSizeAndNoticesItsOwnEnd) {
    X11Desktop desktop;
    Hosted<EditorClient> hosted;
    const FakeEditor& editor = hosted.client.editor();
    {
        EditorWindow window(hosted);
        ASSERT_EQ(window.error(), "");
        EXPECT_EQ(editor.parent, reinterpret_cast<void*>(window.window()));
        EXPECT_EQ(desktop.sizeOf(window.window()), (vec2i{300, 200}));

        EXPECT_TRUE(hosted.client.requestResize(600, 400));
        EXPECT_TRUE(eventually([&] { return window.handleEvents() && editor.size == GUISize{600, 400}; }));
        EXPECT_EQ(desktop.sizeOf(window.window()), (vec2i{600, 400}));

        desktop.destroyWindow(window.window());
        EXPECT_TRUE(eventually([&] { return !window.handleEvents(); }));
    }
    EXPECT_EQ(editor.parent, nullptr);
}

} // namespace
