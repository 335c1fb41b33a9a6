#include "tests/macos/recording_listener.h"
#include "tests/macos/stand_in/frameworks.h"
#include "tests/support/editor_harness.h"
#include "vanta/client/parameters.h"
#include "vanta/pbrwidgets/knob.h"
#include "vanta/window/cocoa_window.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using namespace stand_in;

/// The host's view lies at (100, 200) of its window. No pool is in place but those of the event loop.
class Cocoa : public testing::Test {
protected:
    void SetUp() override { machine = {}; }
    void TearDown() override {
        // The window goes first because its view hangs in hostView. Once both are gone, whatever
        // liveObjects still names has leaked.
        window.reset();
        release(&hostView);
        EXPECT_EQ(liveObjects(), "NSString NSString") << "only the loader's two strings may stay";
    }

    View& open(Owned<IWindow>& place, RecordingListener& heard) {
        place = createWindow(WindowUsage::host, &hostView, heard, GraphicsBackend::cocoa, 40, 30);
        return *static_cast<View*>(place->systemHandle());
    }
    View& open() {
        View& view = open(window, listener);
        EXPECT_EQ(listener.take(), "size 40 30; ");
        return view;
    }
    std::string takeJournal() { return std::exchange(machine.journal, {}); }

    /// The area that has been drawn, from the top left, after checking that each pixel is the buffer's own.
    static box2i takeDrawnArea(View& view) {
        box2i area;
        for (const auto& [point, color] : view.screen) {
            // The screen counts rows from the bottom and the buffer from the top: in a view 30
            // high, screen row 29 is buffer row 0.
            const int y = int(view.frame.height) - 1 - point.second;
            EXPECT_EQ(color, RecordingListener::colorAt(point.first, y));
            area = area.expand(box2i::rectangle(point.first, y, 1, 1));
        }
        // As many pixels as the bounding box holds means a filled rectangle without gaps. An empty
        // screen passes as 0 = 0 * 0.
        EXPECT_EQ(std::exchange(view.screen, {}).size(), std::size_t(area.width() * area.height()));
        return area;
    }

    System& machine = stand_in::system();
    View& hostView = createHostView({100, 200});
    RecordingListener listener;
    Owned<IWindow> window;
};

TEST_F(Cocoa, EachWindowIsASubviewOfAClassOfItsOwn) {
    View& first = open();
    EXPECT_EQ(first.superview, &hostView);
    EXPECT_EQ(first.frame, (Rect{0, 0, 40, 30}));
    EXPECT_EQ(hostView.ownWindow->firstResponder, &first);
    EXPECT_TRUE(hostView.ownWindow->acceptsMouseMovedEvents);
    EXPECT_EQ(message<BOOL>(&first, "isOpaque"), 0);
    EXPECT_EQ(message<BOOL>(&first, "acceptsFirstMouse:", static_cast<Object*>(nullptr)), 1);
    EXPECT_EQ(first.isa->superclass->name, "NSView");
    EXPECT_TRUE(first.isa->name.starts_with("VantaCustomView_") && first.isa->name.size() == 52);

    RecordingListener otherListener;
    Owned<IWindow> other;
    EXPECT_NE(open(other, otherListener).isa, first.isa);
    window.reset();
    fireTimers(0.25);
    EXPECT_EQ(listener.take(), "");
    EXPECT_EQ(otherListener.take(), "size 40 30; tick 0.25 0.25; gather; ");
    EXPECT_FALSE(createWindow(WindowUsage::host, &hostView, listener, GraphicsBackend::x11, 40, 30));
}

TEST_F(Cocoa, ReportsTheMouseFromTheTopLeft) {
    View& view = open();
    // In the view this is (12.9, 20.9). The listener hears x = floor(12.9) - 2 = 10 and, from the
    // top of 30 rows, y = 30 - 1 - floor(20.9) - 2 = 7.
    const Point inside{112.9, 220.9};
    // The steps build on each other, since a move carries its distance from the previous move, not
    // from a click or release in between: 22 40 leads from (-12, -33) to (10, 7), although a
    // release at (10, 7) came just before. The first move reports 0 0.
    const struct {
        const char* selector;
        EventFields event;
        unsigned buttons;
        // A wheel step keeps just the sign of each delta, so 12.5 becomes 1 and -0.01 becomes -1;
        // with both at zero nothing is reported. Click counts of 2 and 3 both make a double click.
        const char* heard;
    } steps[] = {
        {"mouseDown:", {.location = {100.5, 200.5}}, 1, "L click -2 27 0; "},
        {"mouseDragged:", {.location = {105, 205}}, 1, "L move 3 22 0 0; "},
        {"rightMouseDragged:", {.location = inside, .modifiers = 0x20000}, 2, "RS move 10 7 7 -15; "},
        {"otherMouseDragged:", {.location = {90, 260}, .modifiers = 0x40000}, 4, "MC move -12 -33 -22 -40; "},
        {"mouseUp:", {.location = inside, .modifiers = 0x80000}, 0, "A release 10 7 0; "},
        {"mouseMoved:", {.location = inside, .modifiers = 0x100000}, 8, "move 10 7 22 40; "},
        {"rightMouseDown:", {.location = inside, .clickCount = 2}, 2, "R double 10 7 1; "},
        {"rightMouseUp:", {.location = inside}, 0, "release 10 7 1; "},
        {"otherMouseDown:", {.location = inside, .buttonNumber = 2, .clickCount = 3}, 4, "M double 10 7 2; "},
        {"otherMouseUp:", {.location = inside, .buttonNumber = 2}, 0, "release 10 7 2; "},
        {"otherMouseDown:", {.location = inside, .buttonNumber = 3}, 8, ""},
        {"scrollWheel:", {.location = inside, .delta = {0, 12.5}}, 0, "wheel 10 7 0 1; "},
        {"scrollWheel:", {.location = inside, .delta = {-0.01, 0}}, 0, "wheel 10 7 -1 0; "},
        {"scrollWheel:", {.location = inside}, 0, ""},
        {"mouseExited:", {}, 0, "exit; "},
    };
    for (const auto& step : steps) {
        machine.pressedMouseButtons = step.buttons;
        sendEvent(view, step.selector, step.event);
        EXPECT_EQ(listener.take(), step.heard) << step.selector;
    }
    EXPECT_EQ(takeJournal(), "") << "NSView hears nothing of the mouse";
}

TEST_F(Cocoa, TranslatesKeysAndLeavesTheUnusedOnesToTheHost) {
    View& view = open();
    // A key with an empty text can only be told by its code. The last row holds 0x0161, whose low
    // byte is 0x61, 'a': cutting the character to eight bits would turn it into a plain letter.
    const struct {
        std::uint16_t keyCode;
        const char16_t* characters;
        Key key;
    } cases[] = {
        {36, u"\r", Key::enter},
        {51, u"\x7F", Key::backspace},
        {53, u"\x1B", Key::escape},
        {82, u"", Key::digit0},
        {87, u"", Key::digit5},
        {91, u"", Key::digit8},
        {92, u"", Key::digit9},
        {117, u"", Key::deleteKey},
        {123, u"", Key::leftArrow},
        {124, u"", Key::rightArrow},
        {125, u"", Key::downArrow},
        {126, u"", Key::upArrow},
        {0, u"q", Key::q},
        {6, u"Z", Key::Z},
        {20, u"3", Key::digit3},
        {49, u" ", Key::unsupported},
        {76, u"\x03", Key::unsupported},
        {33, u"", Key::unsupported},
        {1, u"\u0161", Key::unsupported},
    };
    for (const auto& c : cases) {
        // The listener's answer decides where the key ends: one that it refuses goes on to NSView,
        // though just the key-down does.
        listener.takesKeys = c.key != Key::unsupported;
        for (const char* selector : {"keyDown:", "keyUp:"})
            sendEvent(view, selector, {.keyCode = c.keyCode, .characters = c.characters});
        const std::string key = std::to_string(int(c.key));
        EXPECT_EQ(listener.take(), "down " + key + "; up " + key + "; ") << c.keyCode;
        EXPECT_EQ(takeJournal(), listener.takesKeys ? "" : "keyDown:; ");
    }
}

TEST_F(Cocoa, TicksAcrossTheWrapOfItsClockAndInvalidatesOnlyWhatIsDirty) {
    machine.secondsSinceReferenceDate = 4294967; // 296 ms short of 2^32.
    View& view = open();
    const unsigned hostControl = _mm_getcsr();
    fireTimers(0.25);
    EXPECT_TRUE(view.invalidRects.empty());
    // The box holds two corners counted from the top, the rectangle an origin and a size counted
    // from the bottom: height 10 - 2 = 8, y = 30 - 10 = 20.
    listener.dirty = {5, 2, 15, 10};
    fireTimers(0.125);
    EXPECT_EQ(listener.take(), "tick 0.25 0.25; gather; tick 0.125 0.375; gather; ");
    // 4294967000 + 250 + 125 = 4294967375 ms, which is 79 past 2^32. The tick lengths above must
    // not show this wrap.
    EXPECT_EQ(window->getTimeMs(), 79u);
    EXPECT_EQ(view.invalidRects, std::vector({Rect{5, 20, 10, 8}}));
    // Read inside the callback: the editor runs under a floating-point control word set for it,
    // and the host's must be back once the timer returns.
    EXPECT_EQ(listener.lastSseControl, 0x9FFFu);
    EXPECT_EQ(_mm_getcsr() & ~0x3Fu, hostControl & ~0x3Fu); // The low bits only record exceptions.
}

TEST_F(Cocoa, DrawsTheRightWayUpFromInsideTheEditorsBuffer) {
    View& view = open();
    display(view);
    EXPECT_EQ(listener.take(), "gather; draw; ") << "no tick has gathered anything yet";
    EXPECT_EQ(takeDrawnArea(view), (box2i{0, 0, 40, 30}));

    // Edges are rounded outwards and cut to the view: 5.5 to 15.5 becomes 5 to 16, and 19.5 to
    // 27.5 from the bottom becomes 2 to 11 from the top. Where nothing is visible the editor is
    // still told to draw, but no pixel appears.
    const struct {
        Rect invalid;
        box2i drawn;
    } cases[] = {
        {{5, 20, 10, 8}, {5, 2, 15, 10}},
        {{5.5, 19.5, 10, 8}, {5, 2, 16, 11}},
        {{30, 0, 10, 4}, {0, 26, 40, 30}}, // The last row is only whole from its start.
        {{-1e30, -1e30, 1e31, 1e31}, {0, 0, 40, 30}},
        {{50, 5, 10, 10}, {}},
        {{5, 5, 0, 10}, {}},
    };
    const auto* const first = reinterpret_cast<const std::uint8_t*>(listener.buffer.row(0));
    for (const auto& c : cases) {
        view.invalidRects = {c.invalid};
        display(view);
        EXPECT_EQ(listener.take(), "draw; ");
        EXPECT_EQ(takeDrawnArea(view), c.drawn);
        EXPECT_GE(machine.lentBytes.data(), first);
        EXPECT_LE(std::to_address(machine.lentBytes.end()), first + 30 * listener.buffer.pitch());
    }
}

TEST_F(Cocoa, AResizeReachesTheEditorThePointerAndTheTrackingArea) {
    View& view = open();
    display(view);
    listener.take();
    EXPECT_EQ(takeJournal(), "layout; updateTrackingAreas; viewWillDraw; ");

    EXPECT_TRUE(window->requestResize(60, 50, true));
    display(view);
    sendEvent(view, "mouseDown:", {.location = {110, 210}});
    EXPECT_EQ(listener.take(), "size 60 50; draw; click 8 37 0; ");
    EXPECT_EQ(takeDrawnArea(view), (box2i{0, 0, 60, 50}));
    ASSERT_EQ(view.trackingAreas.size(), 1u);
    const TrackingArea& area = *view.trackingAreas[0];
    EXPECT_EQ(std::tie(area.rect, area.options, area.owner), std::tuple(Rect{0, 0, 60, 50}, 0x81u, &view));
}

TEST_F(Cocoa, HasAnEightBitLayerOnVersion11Only) {
    // Darwin 20 is the kernel of macOS 11; the releases on either side of it must leave wantsLayer
    // unset.
    for (const std::string release : {"19.6.0", "20.6.0", "21.1.0"}) {
        machine.kernelRelease = release;
        View& view = open();
        display(view);
        listener.take();
        EXPECT_EQ(view.wantsLayer, release == "20.6.0");
        EXPECT_EQ(takeJournal().ends_with("format RGBA8; viewWillDraw; "), release == "20.6.0");
    }
}

TEST_F(Cocoa, ShowsTheArrowOnEveryEntryAndBalancesHiding) {
    View& view = open();
    // Each push follows a pop, so the window keeps one cursor on the stack. Hiding leaves the
    // stack alone and is not repeated while hidden, because hide and unhide have to balance; the
    // next visible cursor unhides first. The arrow is current from the start, so setting it calls
    // nothing.
    const std::pair<MouseCursor, const char*> steps[] = {
        {MouseCursor::arrow, ""},
        {MouseCursor::pointingHand, "pop; push pointingHandCursor; "},
        {MouseCursor::openHand, "pop; push openHandCursor; "},
        {MouseCursor::resizeDiagonal, "pop; push crosshairCursor; "},
        {MouseCursor::hidden, "hide; "},
        {MouseCursor::hidden, ""},
        {MouseCursor::resizeVertical, "unhide; pop; push resizeUpDownCursor; "},
        {MouseCursor::resizeHorizontal, "pop; push resizeLeftRightCursor; "},
        {MouseCursor::hidden, "hide; "},
    };
    for (const auto& [cursor, calls] : steps) {
        dynamic_cast<CocoaWindow&>(*window).setMouseCursor(cursor);
        EXPECT_EQ(takeJournal(), calls);
    }
    sendEvent(view, "mouseEntered:");
    sendEvent(view, "mouseEntered:");
    EXPECT_EQ(takeJournal(), "unhide; pop; push arrowCursor; pop; push arrowCursor; ");
}

TEST_F(Cocoa, AViewThatOutlivesItsWindowIsInert) {
    View& view = open();
    display(view);
    retain(&view);
    window->close();
    EXPECT_TRUE(window->terminated());
    EXPECT_FALSE(window->requestResize(50, 50, false));
    window.reset();
    listener.take();
    EXPECT_TRUE(hostView.subviews.empty());

    // The type v@:@ returns nothing and takes one object, which picks out the event handlers.
    // Button 2 and a delta other than zero make events that an open window would report.
    for (const auto& [selector, method] : view.isa->methods) {
        if (method.types == "v@:@")
            sendEvent(view, selector, {.buttonNumber = 2, .delta = {1, 1}});
    }
    view.needsLayout = true;
    display(view);
    fireTimers(1);
    EXPECT_EQ(listener.take(), "");
    EXPECT_TRUE(view.trackingAreas.empty());
    release(&view);
}

TEST_F(Cocoa, SurvivesBeingClosedFromInsideItsOwnCalls) {
    const std::function<void(View&)> calls[] = {
        [](View& view) { sendEvent(view, "mouseDown:"); },
        [](View& view) { sendEvent(view, "keyDown:"); },
        [](View&) { fireTimers(1); },
    };
    listener.dirty = {0, 0, 10, 10};
    for (const auto& call : calls) {
        View& view = open();
        // Closes the window in the middle of the first call that the listener gets. Nothing may
        // follow that entry: a tick, for example, must not lead to a gather.
        listener.duringCall = [&] { window->close(); };
        call(view);
        // Has to go before the next open(), whose size entry would otherwise run it.
        listener.duringCall = nullptr;
        EXPECT_EQ(std::ranges::count(listener.take(), ';'), 1);
        EXPECT_EQ(view.references, 0);
    }

    // A key that the editor leaves may be the host's command to close it.
    machine.hostKeyHandler = [&] { window.reset(); };
    // takesKeys is false, so the key reaches NSView, whose keyDown: runs the handler and destroys
    // the window while the view's own key method is still running.
    sendEvent(open(), "keyDown:", {.keyCode = 53});
    EXPECT_FALSE(window);
}

TEST_F(Cocoa, CarriesARealEditor) {
    WidgetStage stage(SizeConstraints::fixed({80, 60}),
                      mallocNew<LinearFloatParameter>(0, "Pan", "", 0, 1, 0.5, 2));
    stage.add<UIKnob>({0, 0, 40, 40}, stage.param(0));
    const Picture expected = stage.snapshot();

    auto& view =
        *static_cast<View*>(stage.root.openUI(&hostView, nullptr, *stage.client, GraphicsBackend::automatic));
    display(view);
    ASSERT_EQ(view.screen.size(), 80u * 60u);
    for (const auto& [point, color] : view.screen) {
        const RGBA pixel = expected.at(point.first, 59 - point.second);
        ASSERT_EQ(color, std::uint32_t(pixel.r << 16 | pixel.g << 8 | pixel.b));
    }

    const auto before = view.screen;
    // (22, 37) in the view is x = 20, y = 59 - 37 - 2 = 20 for the editor, the middle of the knob.
    // The first drag has no earlier move and carries no distance; the second goes up from y = 19
    // to 7, which raises the value.
    sendEvent(view, "mouseDown:", {.location = {122, 237}});
    for (const double y : {238, 250})
        sendEvent(view, "mouseDragged:", {.location = {122, y}});
    // The tick collects what the drag has changed and invalidates it, so that display has
    // something to draw.
    fireTimers(0.125);
    display(view);
    EXPECT_GT(stage.param(0).getNormalized(), 0.5);
    EXPECT_NE(view.screen, before);
    stage.root.closeUI();
    EXPECT_EQ(stage.host.takeCalls(), "begin 0, set 0, end 0");
}

} // namespace
