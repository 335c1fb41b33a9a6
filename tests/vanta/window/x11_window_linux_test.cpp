#include "tests/support/x11_desktop.h"
#include "tests/vanta/window/listener.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <thread>

// After the test framework, whose names Xlib's macros would break.
#include "vanta/window/x11_input.h"

#include <X11/keysym.h>

namespace testing_support {
namespace {

using WindowId = X11Desktop::WindowId;

/// Waits until as much has been written as is expected, and returns it.
std::string await(Listener& listener, std::string_view expected) {
    std::string heard;
    eventually([&] { return (heard += listener.take()).size() >= expected.size(); });
    return heard;
}

#define EXPECT_HEARD(listener, expected) EXPECT_EQ(await(listener, expected), expected)

Owned<IWindow> openIn(WindowId parent, Listener& listener, vec2i size = {100, 80}) {
    return createWindow(WindowUsage::host, std::bit_cast<void*>(parent), listener, GraphicsBackend::x11,
                        size.x, size.y);
}

std::ptrdiff_t openFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class X11WindowTest : public testing::Test {
protected:
    void SetUp() override {
        desktop.moveTo(parent, {-10, -10});
        window = openIn(parent, listener);
        ASSERT_TRUE(window);
        EXPECT_HEARD(listener, "size 100 80; ");
    }

    bool comesToShow(WindowId shown, vec2i point, RGBA color) {
        return eventually([&] { return desktop.screenshot(shown).at(point.x, point.y) == color; });
    }

    bool waitTicks() {
        return eventually([&, until = listener.ticks + 10] { return listener.ticks >= until; });
    }

    X11Desktop desktop;
    WindowId parent = desktop.createWindow({50, 50, 350, 250});
    Listener listener;
    Owned<IWindow> window;
};

TEST_F(X11WindowTest, ShowsExactlyWhatIsDirtyAndNothingWhileIdle) {
    EXPECT_EQ(desktop.childrenOf(parent), std::vector{std::bit_cast<WindowId>(window->systemHandle())});
    ASSERT_TRUE(comesToShow(parent, {99, 79}, orange));

    listener.repaint(blue, {10, 20, 30, 40});
    ASSERT_TRUE(comesToShow(parent, {29, 39}, blue));
    const OwnedImage<RGBA> screen = desktop.screenshot(parent);
    EXPECT_EQ(screen.at(10, 20), blue);
    EXPECT_EQ(screen.at(9, 20), orange);
    EXPECT_EQ(screen.at(29, 40), orange);

    ASSERT_TRUE(waitTicks());
    const int frames = listener.frames;
    ASSERT_TRUE(waitTicks());
    EXPECT_EQ(listener.frames, frames);

    desktop.destroyWindow(desktop.createWindow({0, 0, 400, 300}));
    EXPECT_TRUE(comesToShow(parent, {99, 79}, blue)) << "what another window has covered is shown again";
}

TEST_F(X11WindowTest, TakesEverySizeThatItCanHold) {
    EXPECT_FALSE(window->requestResize(0, 50, false));
    EXPECT_FALSE(window->requestResize(50, -1, false));
    EXPECT_FALSE(window->requestResize(65535, 65535, false));
    EXPECT_TRUE(window->requestResize(100, 80, false));
    EXPECT_TRUE(window->requestResize(200, 150, false));
    EXPECT_HEARD(listener, "size 200 150; ");
    EXPECT_TRUE(comesToShow(parent, {199, 149}, orange));
}

TEST_F(X11WindowTest, FollowsThePointerAlsoOutsideWhileAButtonIsHeld) {
    desktop.moveTo(parent, {10, 20});
    desktop.moveTo(parent, {13, 18});
    desktop.press();
    desktop.moveTo(parent, {-20, 18});
    desktop.moveTo(parent, {5, 18});
    desktop.release();
    desktop.moveTo(parent, {-20, 18});
    desktop.moveTo(parent, {50, 50});
    EXPECT_HEARD(listener,
                 "move 10 20 0 0; move 13 18 3 -2; click 0; exit; move -20 18 -33 0; move 5 18 25 0; "
                 "left release 0; exit; move 50 50 0 0; ");
}

TEST_F(X11WindowTest, DeliversButtonsWheelKeysAndModifiers) {
    desktop.moveTo(parent, {10, 20});
    for (const unsigned button : {2, 3, 3, 6, 7, 8, 9, 5})
        desktop.click(button);
    EXPECT_HEARD(listener, "move 10 20 0 0; click 2; middle release 2; click 1; right release 1; double 1; "
                           "right release 1; wheel 0 -1; ");

    for (const char* modifier : {"Control_L", "Alt_L", "Shift_L"}) {
        desktop.keyDown(modifier);
        desktop.click(4);
        desktop.type("b");
        desktop.keyUp(modifier);
    }
    EXPECT_HEARD(listener, "ctrl wheel 0 1; down 16; up 16; alt wheel 0 1; down 16; up 16; "
                           "shift wheel 0 1; down 42; up 42; ");
}

TEST(X11Input, ADoubleClickIsTheSameButtonSoonAfterAndNearby) {
    const struct {
        Time firstTime;
        unsigned firstButton;
        Time time;
        int x;
        const char* heard;
    } cases[] = {
        {1000, Button1, 1500, 4, "click 0; double 0; "}, {1000, Button1, 1501, 0, "click 0; click 0; "},
        {1000, Button1, 1100, 5, "click 0; click 0; "},  {1000, Button3, 1100, 0, "click 1; click 0; "},
        {0, Button4, 100, 0, "wheel 0 1; click 0; "},    {0xFFFFFFF0, Button1, 50, 0, "click 0; double 0; "},
    };
    for (const auto& c : cases) {
        Listener listener;
        X11Pointer pointer(listener);
        XButtonEvent event{};
        event.time = c.firstTime;
        event.button = c.firstButton;
        pointer.press(event);
        event.time = c.time;
        event.button = Button1;
        event.x = c.x;
        pointer.press(event);
        EXPECT_EQ(listener.take(), c.heard);
    }
}

TEST(X11Input, ConvertsKeysyms) {
    const std::pair<KeySym, int> cases[] = {
        {XK_space, 0},     {XK_Up, 1},      {XK_Down, 2},    {XK_Left, 3},       {XK_Right, 4},
        {XK_0, 5},         {XK_9, 14},      {XK_KP_0, 5},    {XK_KP_9, 14},      {XK_a, 15},
        {XK_z, 40},        {XK_A, 41},      {XK_Z, 66},      {XK_BackSpace, 67}, {XK_Return, 68},
        {XK_KP_Enter, 68}, {XK_Escape, 69}, {XK_Delete, 70}, {XK_KP_Up, 71},     {XK_F1, 71},
        {XK_colon, 71},    {NoSymbol, 71},
    };
    for (const auto& [keysym, key] : cases)
        EXPECT_EQ(int(convertKeyFromX11(keysym)), key) << keysym;
}

TEST_F(X11WindowTest, WindowsShareOneConnectionThatTheLastOneCloses) {
    window.reset();
    const auto filesBefore = openFiles();
    window = openIn(parent, listener);
    const auto filesOfFirst = openFiles() - filesBefore;
    const WindowId otherParent = desktop.createWindow({400, 50, 500, 130});
    Listener other;
    Owned<IWindow> second = openIn(otherParent, other);
    EXPECT_EQ(openFiles() - filesBefore, 2 * filesOfFirst - 1);

    desktop.moveTo(parent, {1, 2});
    desktop.moveTo(otherParent, {3, 4});
    EXPECT_HEARD(listener, "size 100 80; move 1 2 0 0; exit; ");
    EXPECT_HEARD(other, "size 100 80; move 3 4 0 0; ");

    window.reset();
    EXPECT_TRUE(desktop.childrenOf(parent).empty());
    other.repaint(blue, {0, 0, 100, 80});
    EXPECT_TRUE(comesToShow(otherParent, {0, 0}, blue));
    second.reset();
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(X11WindowTest, WindowsComeAndGoOnSeveralThreadsAtOnce) {
    window.reset();
    const auto openAndClose = [this] {
        for (int round = 0; round < 20; ++round) {
            Listener own;
            EXPECT_TRUE(openIn(parent, own));
        }
    };
    const std::jthread threads[] = {std::jthread(openAndClose), std::jthread(openAndClose)};
}

TEST_F(X11WindowTest, OpeningFailsCleanlyAndLeavesTheHostsErrorHandlerAlone) {
    static int hostErrors;
    hostErrors = 0;
    const XErrorHandler hostHandler = [](Display*, XErrorEvent*) { return ++hostErrors; };
    const XErrorHandler original = XSetErrorHandler(hostHandler);
    const WindowId gone = desktop.createWindow({0, 0, 1, 1});
    desktop.destroyWindow(gone);

    Listener unused;
    EXPECT_FALSE(openIn(gone, unused));
    EXPECT_FALSE(openIn(parent, unused, {0, 80}));
    EXPECT_EQ(hostErrors, 0);
    desktop.destroyWindow(gone);
    EXPECT_EQ(hostErrors, 1);

    window.reset();
    const std::string display = std::getenv("DISPLAY");
    unsetenv("DISPLAY");
    EXPECT_FALSE(openIn(parent, unused));
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_EQ(unused.take(), "");
    EXPECT_TRUE(openIn(parent, unused));
    EXPECT_EQ(XSetErrorHandler(original), hostHandler);
}

TEST_F(X11WindowTest, SurvivesTheLossOfItsConnection) {
    ASSERT_TRUE(comesToShow(parent, {0, 0}, orange) && waitTicks());
    desktop.killOwnerOf(std::bit_cast<WindowId>(window->systemHandle()));
    EXPECT_HEARD(listener, "cancelled; ");
    EXPECT_FALSE(window->requestResize(130, 90, false));

    window.reset();
    window = openIn(parent, listener);
    EXPECT_TRUE(comesToShow(parent, {0, 0}, orange));
}

TEST_F(X11WindowTest, SurvivesItsParent) {
    desktop.destroyWindow(parent);
    listener.repaint(blue, {0, 0, 100, 80});
    window->requestResize(120, 90, false);
    EXPECT_HEARD(listener, "cancelled; ");
    EXPECT_TRUE(window->terminated());
    EXPECT_FALSE(window->requestResize(130, 90, false));
}

} // namespace
} // namespace testing_support
