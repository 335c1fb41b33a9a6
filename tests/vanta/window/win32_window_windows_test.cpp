/*
 * Runs the Win32 window against real windows: painting, mouse, keys, resizing, and the many ways
 * in which it can end. The fixture builds a host with a top window, a parent inside it and the
 * editor's window inside that, while Win32Desktop moves the pointer, types and takes screenshots.
 * Painting and ticks need messages, so tests that wait for them pump until a condition holds. The
 * listener's text then tells what the window passed on, and in which order.
 */
#include "tests/support/win32_desktop.h"
#include "tests/vanta/window/listener.h"
#include "vanta/window/win32_window.h"

#include <thread>

namespace testing_support {
namespace {

struct Win32WindowTest : testing::Test {
    // The order matters: members are destroyed from the last to the first, so the window goes
    // before the listener that it calls and before the desktop that holds its parents.
    Win32Desktop desktop;
    const HWND top = desktop.createWindow({100, 100, 500, 400});
    const HWND parent = desktop.createWindow({10, 20, 310, 220}, top);
    Listener listener;
    Owned<IWindow> window;
    HWND handle = nullptr;
    std::wstring className;

    void SetUp() override {
        listener.skipsRepeatedMoves = true;
        open();
    }

    static Owned<IWindow> openIn(HWND host, Listener& heard,
                                 GraphicsBackend backend = GraphicsBackend::win32) {
        return createWindow(WindowUsage::host, host, heard, backend, 100, 80);
    }

    void open() {
        // With the pointer outside the host's windows, opening causes no mouse entries, and "size"
        // is the only thing heard.
        desktop.moveTo(top, {-50, -50});
        listener.take();
        window = openIn(parent, listener);
        ASSERT_TRUE(window);
        EXPECT_EQ(listener.take(), "size 100 80; ");
        handle = static_cast<HWND>(window->systemHandle());
        wchar_t name[64];
        // Kept because the name can no longer be asked for once the window is gone, and
        // isClassRegistered() is used just then.
        className.assign(name, GetClassNameW(handle, name, 64));
    }

    bool isClassRegistered() const {
        WNDCLASSW found;
        return GetClassInfoW(GetModuleHandleW(nullptr), className.c_str(), &found);
    }

    RGBA shown(vec2i point) { return desktop.screenshot(parent).at(point.x, point.y); }

    void pointAt(vec2i point) {
        desktop.moveTo(handle, point);
        // Drops the move itself, so that a test reads only what follows.
        listener.take();
    }
};

TEST_F(Win32WindowTest, SendsOnlyTheInvalidRectanglesToTheScreen) {
    // Both corners must be orange first, or a late first picture could pass for pixels sent by the
    // repaint.
    ASSERT_TRUE(desktop.pumpUntil([&] { return shown({0, 0}) == orange && shown({99, 79}) == orange; }));

    // The listener fills its whole buffer, so every pixel that is sent turns blue.
    const box2i dirty{10, 5, 30, 15}, uncovered{60, 50, 90, 70};
    const RECT rect{uncovered.min.x, uncovered.min.y, uncovered.max.x, uncovered.max.y};
    listener.repaint(blue, dirty);
    // One rectangle comes from the listener and one from the system, as when a covering window
    // goes away. Both must be sent, and nothing between them.
    InvalidateRect(handle, &rect, FALSE);
    ASSERT_TRUE(desktop.pumpUntil([&] { return shown(dirty.min) == blue && shown(uncovered.min) == blue; }));
    const OwnedImage<RGBA> picture = desktop.screenshot(handle);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool sent = dirty.contains(vec2i{x, y}) || uncovered.contains(vec2i{x, y});
            ASSERT_EQ(picture.at(x, y), sent ? blue : orange) << x << ", " << y;
        }
    }

    const int frames = listener.frames, ticks = listener.ticks;
    ASSERT_TRUE(desktop.pumpUntil([&] { return listener.ticks > ticks + 5; }));
    EXPECT_EQ(listener.frames, frames) << "an idle editor is not drawn";
}

TEST_F(Win32WindowTest, APaintedRectangleComesFromTheSamePlaceInTheBuffer) {
    OwnedImage<RGBA> buffer;
    buffer.size(100, 80, 0, 3); // Rows that are longer than the picture is wide.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            buffer.at(x, y) = {std::uint8_t(x), std::uint8_t(y), 7, 255};
    const RECT rect{20, 10, 50, 25};
    // Clears whatever was still waiting to be painted, so that only the rectangle added next is
    // copied.
    ValidateRect(handle, nullptr);
    InvalidateRect(handle, &rect, FALSE);
    Win32Painter().paint(handle, buffer);
    // The pixel at 20, 10 was stored as {20, 10, 7} and the buffer is read as BGRA, so red and
    // blue change places. The second point is the last one inside the rectangle.
    EXPECT_EQ(shown({20, 10}), (RGBA{7, 10, 20, 255}));
    EXPECT_EQ(shown({49, 24}), (RGBA{7, 24, 49, 255}));
}

TEST_F(Win32WindowTest, ADragKeepsThePointerOutsideTheWindow) {
    desktop.moveTo(handle, {10, 20});
    desktop.press();
    desktop.moveTo(handle, {-30, 150});
    // The first move counts from 0, 0. The later one goes from 10, 20 to -30, 150, a step of -40,
    // 130, and arrives only because the press captured the mouse.
    EXPECT_EQ(listener.take(), "move 10 20 10 20; left click 0; move -30 150 -40 130; ");
    desktop.release();
    // Letting go of the capture makes Windows report its loss, so "cancelled" comes before
    // "release".
    EXPECT_TRUE(listener.take().starts_with("cancelled; release 0; "));
    EXPECT_EQ(GetCapture(), nullptr);

    pointAt({50, 50});
    desktop.press();
    // Another window takes the capture in mid-drag, so the release that follows goes there and is
    // not heard here.
    SetCapture(top);
    EXPECT_EQ(listener.take(), "left click 0; cancelled; ");
    desktop.release();
    ReleaseCapture();

    pointAt({40, 40});
    desktop.moveTo(top, {350, 250});
    EXPECT_TRUE(desktop.pumpUntil([&] { return listener.take().ends_with("exit; "); }));
}

TEST_F(Win32WindowTest, TellsButtonsModifiersAndWheelSteps) {
    pointAt({30, 30});
    desktop.click();
    desktop.click();
    EXPECT_EQ(listener.take(), "left click 0; cancelled; release 0; left double 0; cancelled; release 0; ");

    // The modifiers come from wParam, as no key is really held. A wheel step is 120 units: 60
    // rounds to 0 and -240 makes -2. The buttons are numbered from 0 for left to 4 for the second
    // extra button.
    const struct {
        UINT message;
        WPARAM wParam;
        const char* heard;
    } cases[] = {
        {WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, "ctrl right click 1; "},
        {WM_MBUTTONDBLCLK, MK_MBUTTON | MK_SHIFT, "shift middle double 2; "},
        {WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), "click 3; "},
        {WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), "cancelled; release 4; "},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, 60), "wheel 0 0; "},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -240), "shift wheel 0 -2; "},
    };
    for (const auto& c : cases) {
        SendMessageW(handle, c.message, c.wParam, 0);
        EXPECT_EQ(listener.take(), c.heard);
    }
}

TEST(Win32Keys, AreConverted) {
    const std::tuple<WPARAM, bool, Key> cases[] = {
        {'A', false, Key::a},
        {'Z', true, Key::Z},
        {'7', true, Key::digit7},
        {VK_NUMPAD7, false, Key::digit7},
        {VK_LEFT, true, Key::leftArrow},
        {VK_DELETE, false, Key::deleteKey},
        {VK_F1, false, Key::unsupported}, // Its code is that of the character 'p'.
    };
    for (const auto& [code, shift, key] : cases)
        EXPECT_EQ(convertKeyFromWin32(code, shift), key) << code;
}

TEST_F(Win32WindowTest, KeysThatTheEditorLeavesReachTheHostsTopWindow) {
    std::vector<std::tuple<HWND, UINT, WPARAM>> forwarded;
    // Sees messages on their way to the host's windows, and notes the keys that the editor did not
    // use.
    desktop.onMessage = [&](HWND target, UINT message, WPARAM key) {
        if (message == WM_KEYDOWN || message == WM_KEYUP)
            forwarded.emplace_back(target, message, key);
    };
    desktop.keyDown(VK_SHIFT);
    desktop.type('B');
    desktop.keyUp(VK_SHIFT);
    // 42 is the capital B, one after A at 41. Shift itself leaves no entry, and neither key is
    // forwarded, as the exact list below shows.
    EXPECT_EQ(listener.take(), "down 42; up 42; ");

    listener.usesInput = false;
    desktop.type(VK_SPACE);
    EXPECT_EQ(forwarded, (decltype(forwarded){{top, WM_KEYDOWN, VK_SPACE}, {top, WM_KEYUP, VK_SPACE}}));

    // The host destroys the window while it handles the forwarded key, so the window's own handler
    // is still running and may not touch the window when it returns.
    desktop.onMessage = [&](HWND, UINT message, WPARAM) {
        if (message == WM_KEYDOWN)
            window.reset();
    };
    desktop.type(VK_ESCAPE);
    EXPECT_FALSE(window || IsWindow(handle));
}

TEST_F(Win32WindowTest, GrowsTheHostsWindowsOnlyWhenAsked) {
    const auto sizes = [&] {
        return std::array{desktop.sizeOf(handle), desktop.sizeOf(parent), desktop.sizeOf(top)};
    };
    EXPECT_TRUE(window->requestResize(120, 90, false));
    EXPECT_EQ(sizes(), (std::array<vec2i, 3>{{{120, 90}, {300, 200}, {400, 300}}}));
    // The parents change by the difference, not to the size: 120 by 90 becomes 150 by 70, so both
    // grow by 30 and shrink by 20.
    EXPECT_TRUE(window->requestResize(150, 70, true));
    EXPECT_EQ(sizes(), (std::array<vec2i, 3>{{{150, 70}, {330, 180}, {430, 280}}}));
    EXPECT_EQ(listener.take(), "size 120 90; size 150 70; ");
    EXPECT_TRUE(desktop.pumpUntil([&] { return shown({149, 69}) == orange; }));
}

TEST_F(Win32WindowTest, HoweverItEndsNothingIsLeftAndNothingIsFreedTwice) {
    const auto closeDuring = [&](std::string_view call) {
        listener.during = [this, call](std::string_view entry) {
            if (entry.find(call) == entry.npos)
                return;
            // Forgets what was heard so far, so that the check further down sees only what comes
            // after the close.
            listener.take();
            window->close();
        };
        // Marks an area so that a "draw" occurs as well; the drag provides the click and the
        // release.
        listener.repaint(blue, {0, 0, 5, 5});
        desktop.drag(handle, {10, 10}, {4, 4});
    };
    // The temporary jthread joins at once, so that close() has returned before the loop goes on.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"close", [&] { window->close(); }},
        {"WM_CLOSE", [&] { SendMessageW(handle, WM_CLOSE, 0, 0); }},
        {"destroyed by the host", [&] { DestroyWindow(handle); }},
        {"from another thread", [&] { std::jthread([&] { window->close(); }); }},
        {"inside a click", [&] { closeDuring("click"); }},
        {"inside a release", [&] { closeDuring("cancelled"); }},
        {"inside a tick", [&] { closeDuring("tick"); }},
        {"inside a frame", [&] { closeDuring("draw"); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        end();
        // The handle may outlive end(), since some endings take effect only when messages are
        // pumped.
        ASSERT_TRUE(desktop.pumpUntil([&] { return !IsWindow(handle); }));
        // The object outlives its window and must still answer, with null and false.
        EXPECT_EQ(window->systemHandle(), nullptr);
        EXPECT_FALSE(window->requestResize(10, 10, true));
        const std::string heard = listener.take();
        EXPECT_TRUE(heard.empty() || heard == "cancelled; ") << heard;

        const int ticks = listener.ticks;
        desktop.pumpTicks(3);
        EXPECT_EQ(listener.ticks, ticks);
        window.reset();
        // The window class has to go along with the object, or it would stay registered in the
        // host's process.
        EXPECT_FALSE(isClassRegistered());
        // The old callback would close the next window too, so it is replaced before open().
        listener.during = [](std::string_view) {};
        open();
    }
}

TEST_F(Win32WindowTest, ASecondWindowIsIndependent) {
    Listener other;
    other.skipsRepeatedMoves = true;
    // An empty area changes only the colour, which the first full picture then shows.
    other.repaint(blue, {});
    const HWND otherParent = desktop.createWindow({600, 100, 700, 180});
    const Owned<IWindow> second = openIn(otherParent, other, GraphicsBackend::automatic);
    ASSERT_TRUE(second);
    EXPECT_TRUE(desktop.pumpUntil(
        [&] { return shown({5, 5}) == orange && desktop.screenshot(otherParent).at(5, 5) == blue; }));
    // The end of one window must leave the other's class, timer and input working.
    window.reset();
    desktop.moveTo(otherParent, {5, 6});
    EXPECT_EQ(other.take(), "size 100 80; move 5 6 5 6; ");
    const int ticks = other.ticks;
    EXPECT_TRUE(desktop.pumpUntil([&] { return other.ticks > ticks; }));
}

TEST_F(Win32WindowTest, ReportsAWindowThatCannotBeMade) {
    EXPECT_FALSE(openIn(parent, listener, GraphicsBackend::x11));
    DestroyWindow(parent);
    // Destroying the parent takes the first window along. This is also the only entry, so the
    // refused x11 window never called the listener.
    EXPECT_EQ(listener.take(), "cancelled; ");
    EXPECT_FALSE(openIn(parent, listener));
}

TEST_F(Win32WindowTest, WorksWithoutAParentOrAListener) {
    Win32Window bare(nullptr);
    ASSERT_TRUE(bare.open(nullptr, {200, 100}));
    const auto bareHandle = static_cast<HWND>(bare.systemHandle());
    EXPECT_EQ(GetAncestor(bareHandle, GA_ROOT), bareHandle);
    PostMessageW(bareHandle, WM_CLOSE, 0, 0);
    // Waiting blocks until a message comes; the posted WM_CLOSE ends the window, and its handle
    // becomes null.
    while (bare.systemHandle() != nullptr)
        bare.waitEventAndDispatch();
    EXPECT_FALSE(IsWindow(bareHandle));
}

} // namespace
} // namespace testing_support
