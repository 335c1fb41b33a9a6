#include "tests/vanta/aax/hosted.h"
#include "vanta/aax/effect_gui.h"

namespace {

using namespace testing_support;
using Size = std::pair<float, float>; ///< Width and height.

struct AAXEditor : testing::Test {
    int windows[2] = {};
    ViewContainer view{&windows[0]}, otherView{&windows[1]};
    HostedAAX<EditorClient> aax;
    adapter::AAX_IACFEffectGUI& gui = aax.gui();

    Size viewSize() {
        adapter::Point size = {-1, -1};
        EXPECT_EQ(gui.GetViewSize(&size), 0);
        return {size.horizontal, size.vertical};
    }
};

TEST_F(AAXEditor, WithoutAViewThereIsNothingToMeasureOrClose) {
    EXPECT_EQ(viewSize(), Size(-1, -1));
    EXPECT_EQ(gui.SetViewContainer(nullptr), 0);
    EXPECT_EQ(aax.client.graphics(), nullptr);
}

TEST_F(AAXEditor, FollowsTheViewAndSoDoResizeRequests) {
    for (ViewContainer* container : {&view, &otherView}) {
        ASSERT_EQ(gui.SetViewContainer(moduleSide(container->unknown())), 0);
        EXPECT_EQ(aax.client.editor().parent, container->window);
        EXPECT_TRUE(aax.client.requestResize(600, 400));
        EXPECT_EQ(Size(container->size.horizontal, container->size.vertical), Size(600, 400));
        container->acceptsSizes = false;
        EXPECT_FALSE(aax.client.requestResize(900, 600));
    }
    EXPECT_EQ(view.references(), 0);

    otherView.acceptsSizes = true;
    gui.SetViewContainer(nullptr);
    EXPECT_EQ(aax.client.editor().parent, nullptr);
    EXPECT_EQ(aax.client.editor().openings, 2);
    EXPECT_FALSE(aax.client.requestResize(900, 600));
    EXPECT_EQ(viewSize(), Size(300, 200));
}

TEST_F(AAXEditor, HasASizeWhileTheAudioThreadHoldsIt) {
    gui.SetViewContainer(moduleSide(view.unknown()));
    ASSERT_NE(aax.client.tryAcquireGraphics(), nullptr);
    EXPECT_EQ(viewSize(), Size(300, 200));
    aax.client.releaseGraphics();
}

TEST_F(AAXEditor, AWindowThatDoesNotOpenIsAFailure) {
    aax.client.editor().canOpen = false;
    EXPECT_EQ(gui.SetViewContainer(moduleSide(view.unknown())), -20004);
    EXPECT_EQ(view.references(), 0);
}

TEST_F(AAXEditor, UninitializingOrReleasingClosesAnOpenView) {
    gui.SetViewContainer(moduleSide(view.unknown()));
    gui.Uninitialize();
    EXPECT_EQ(aax.client.editor().parent, nullptr);
    EXPECT_EQ(gui.SetViewContainer(moduleSide(view.unknown())), -20004);

    adapter::Reference<adapter::AAX_IACFEffectGUI> second =
        adapter::query<adapter::AAX_IACFEffectGUI>(adapter::createEffectGUI());
    EXPECT_EQ(second->Initialize(nullptr), -20011);
    second->Initialize(moduleSide(aax.controller.unknown()));
    ASSERT_EQ(second->SetViewContainer(moduleSide(view.unknown())), 0);
    second.reset();
    EXPECT_EQ(aax.client.editor().parent, nullptr);
}

} // namespace
