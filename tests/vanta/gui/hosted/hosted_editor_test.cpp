/*
 * Loads the built plug-in module as a host would and drives its editor with pointer and key events
 * on an X11 desktop. The editor answers in its own time, so the events it sends and the pictures
 * it shows are polled for. The cases aim at moments when host and editor meet: a window lost
 * during a drag, calls made from within a callback, and closing under running audio. After each
 * test the module must unload, so its instances have to be gone by then.
 */
#include "tests/support/pixels.h"
#include "tests/support/x11_desktop.h"
#include "tools/claphost/editor_window.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <future>
#include <regex>
#include <thread>

namespace testing_support {
namespace {

using namespace claphost;

constexpr vec2i knobCenter{60, 60};
constexpr vec2i corner{195, 115};

/// An instance whose editor is embedded, but not yet shown, in a window of the test's.
struct Embedded {
    Embedded(const Module& module, X11Desktop& desktop, int left)
        : instance(module), parent(desktop.createWindow(box2i::rectangle(left, 0, 400, 240))) {
        // Aggregate initialization reaches the first member of the window union, which is a
        // pointer, so the X11 id is stored there by its bits.
        const clap_window window{windowApiX11, std::bit_cast<void*>(parent)};
        EXPECT_TRUE(gui.create(plugin, windowApiX11, false) && gui.set_parent(plugin, &window));
    }

    bool show() const { return gui.show(plugin); }
    bool hide() const { return gui.hide(plugin); }
    vec2i size() const {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        gui.get_size(plugin, &width, &height);
        return {int(width), int(height)};
    }

    Instance instance;
    const clap_plugin* plugin = instance.plugin();
    const clap_plugin_gui& gui = *instance.extension<clap_plugin_gui>(id::gui);
    X11Desktop::WindowId parent;
};

/// Flushes until the plug-in has sent `last`; returns all that it sent, with the sets left out.
std::string gesturesUntil(Instance& instance, std::string_view last) {
    std::string sent;
    // The text is taken out at each flush, so the pieces of several flushes are joined here. If
    // the time runs out, the caller gets what has come so far.
    eventually([&] {
        instance.flush();
        if (const std::string events = instance.received().takeText(); !events.empty())
            sent += (sent.empty() ? "" : ", ") + events;
        return sent.find(last) != std::string::npos;
    });
    // How many sets arrive depends on timing, so a run of them becomes one: "begin 0, set 0 0.6,
    // set 0 0.7, end 0" turns into "begin 0, set, end 0".
    return std::regex_replace(sent, std::regex("(, set 0 [0-9.]+)+"), ", set");
}

class EditorInAHost : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(module->error(), ""); }

    void TearDown() override {
        module.reset();
        // With RTLD_NOLOAD a module is found only if it is still loaded, so null proves that no
        // reference to it is left.
        EXPECT_EQ(dlopen(KNOB_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the module is unloaded";
    }

    bool comeToLookAlike(const Embedded& a, const Embedded& b) {
        return eventually([&] {
            const OwnedImage<RGBA> first = desktop.screenshot(a.parent);
            const OwnedImage<RGBA> second = desktop.screenshot(b.parent);
            // Two windows that are both still black would be equal too, so a drawn first pixel is
            // required.
            return first.at(0, 0).r > 0 && countDifferentPixels(first.view(), second.view()) == 0;
        });
    }

    void pullCorner(const Embedded& editor) {
        desktop.moveTo(editor.parent, corner);
        desktop.press();
        desktop.moveTo(editor.parent, corner * 2);
        desktop.release();
    }

    X11Desktop desktop;
    std::optional<Module> module{std::in_place, KNOB_MODULE_PATH};
};

TEST_F(EditorInAHost, RealEventsDragAKnobInOneGesture) {
    Instance instance(*module);
    const EditorWindow editor(instance);
    ASSERT_EQ(editor.error(), "");

    // The knob's height is a quarter of its range, and a tenth of that with shift.
    desktop.moveTo(editor.window(), knobCenter);
    desktop.press();
    desktop.moveTo(editor.window(), {60, 20});
    desktop.moveTo(editor.window(), {300, 0});
    desktop.keyDown("Shift_L");
    desktop.moveTo(editor.window(), {300, 100});
    desktop.keyUp("Shift_L");
    desktop.release();
    EXPECT_EQ(gesturesUntil(instance, "end"), "begin 0, set, end 0");
    // 60 pixels up at 0.25 per 100 give 0.15, and the way sideways gives nothing. 100 pixels down
    // with shift take back a tenth of 0.25. The pointer has left the editor by then, and the drag
    // goes on.
    EXPECT_NEAR(instance.value(0), 0.5 + 0.15 - 0.025, 1e-6);

    desktop.moveTo(editor.window(), knobCenter);
    desktop.type("Up");
    EXPECT_EQ(gesturesUntil(instance, "end"), "begin 0, set, end 0");
    EXPECT_NEAR(instance.value(0), 0.625 + 1.0 / 30, 1e-6);
}

TEST_F(EditorInAHost, ADragThatLosesItsWindowEndsAndTheHostIsHeardAgain) {
    const std::function<void(Embedded&)> losses[] = {
        [](Embedded& editor) { editor.hide(); },
        [&](Embedded& editor) { desktop.destroyWindow(editor.parent); },
    };
    for (const auto& loseWindow : losses) {
        Embedded editor(*module, desktop, 0);
        ASSERT_TRUE(editor.show());
        desktop.moveTo(editor.parent, knobCenter);
        desktop.press();
        EXPECT_EQ(gesturesUntil(editor.instance, "begin"), "begin 0");
        loseWindow(editor);
        // The button is still down, so the end must come from the loss of the window itself.
        EXPECT_EQ(gesturesUntil(editor.instance, "end"), "end 0");
        desktop.release();

        editor.hide();
        editor.instance.setParam(0, 0.25);
        editor.instance.flush();
        EXPECT_EQ(editor.instance.value(0), 0.25);
    }
}

TEST_F(EditorInAHost, ShowFailsInAParentThatIsGone) {
    const Embedded editor(*module, desktop, 0);
    desktop.destroyWindow(editor.parent);
    EXPECT_FALSE(editor.show());
    EXPECT_TRUE(editor.hide());
}

TEST_F(EditorInAHost, TheLastSizeThatTheHostSetsHolds) {
    const Embedded editor(*module, desktop, 0);
    ASSERT_TRUE(editor.show());
    EXPECT_FALSE(editor.gui.set_size(editor.plugin, 0, 0));
    EXPECT_TRUE(editor.gui.set_size(editor.plugin, 400, 240));
    EXPECT_EQ(editor.size(), (vec2i{400, 240}));
    // Follows the larger size directly, when the editor may still be busy with that one; the later
    // size has to win.
    EXPECT_TRUE(editor.gui.set_size(editor.plugin, 200, 120));

    const Embedded untouched(*module, desktop, 500);
    ASSERT_TRUE(untouched.show());
    EXPECT_TRUE(comeToLookAlike(editor, untouched));
    EXPECT_TRUE(eventually([&] { return editor.size() == vec2i{200, 120}; }));
}

TEST_F(EditorInAHost, TheHostMayCallBackWhileItIsAskedForASize) {
    const auto setSize = [](Embedded& editor) { EXPECT_TRUE(editor.gui.set_size(editor.plugin, 400, 240)); };
    // The temporary jthread is joined at the end of its statement, so the thread that asks waits
    // until set_size has returned on another. A lock held while asking and needed by set_size
    // would block both.
    const struct {
        const char* name;
        std::function<void(Embedded&)> callBack;
        std::size_t windowsLeft;
    } cases[] = {
        {"at once", setSize, 1},
        {"from a thread that it waits for",
         [&](Embedded& editor) { std::jthread(setSize, std::ref(editor)); }, 1},
        {"to close the editor", [](Embedded& editor) { editor.hide(); }, 0},
        {"to close and reopen it", [](Embedded& editor) { EXPECT_TRUE(editor.hide() && editor.show()); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A promise can be kept only once, so one pull must lead to one request. It is declared
        // before the editor, whose callback uses it, and so outlives it.
        std::promise<void> answered;
        Embedded editor(*module, desktop, 0);
        editor.instance.host().onResizeRequest = [&](auto...) {
            c.callBack(editor);
            answered.set_value();
            return true;
        };
        ASSERT_TRUE(editor.show());
        pullCorner(editor);
        ASSERT_EQ(answered.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);

        const auto windows = desktop.childrenOf(editor.parent);
        ASSERT_EQ(windows.size(), c.windowsLeft);
        // A closed editor leaves no window to measure; a reopened one must come up in the size
        // just agreed.
        for (const auto window : windows)
            EXPECT_TRUE(eventually([&] { return desktop.sizeOf(window) == vec2i{400, 240}; }));
    }
}

TEST_F(EditorInAHost, EditorsComeAndGoUnderAutomationAndEndUpShowingTheLastValue) {
    const auto automate = [](const std::stop_token& stop, Instance& instance) {
        for (int block = 0; !stop.stop_requested(); ++block) {
            instance.setParam(0, block % 100 / 100.0);
            instance.render(Audio(2, std::vector<float>(64)));
            std::this_thread::yield();
        }
        // Runs after the stop, so the last value is 0.8 wherever the ramp was.
        instance.setParam(0, 0.8);
        instance.render(Audio(2, std::vector<float>(64)));
    };
    Embedded lasting(*module, desktop, 0);
    ASSERT_TRUE(lasting.instance.activate(48000, 64) && lasting.show());
    {
        // The end of the block joins this thread, so its last value has been set before the
        // pictures are compared.
        const std::jthread lastingAudio(automate, std::ref(lasting.instance));
        for (int instance = 0; instance < 5; ++instance) {
            Embedded passing(*module, desktop, 500);
            ASSERT_TRUE(passing.instance.activate(48000, 64));
            // Declared after the instance that it renders, so it is stopped and joined before that
            // instance goes.
            const std::jthread passingAudio(automate, std::ref(passing.instance));
            for (int opening = 0; opening < 6; ++opening) {
                ASSERT_TRUE(passing.hide() && passing.show());
                desktop.moveTo(passing.parent, knobCenter + vec2i{opening, 0});
                // Button 4 is the wheel turned up in X11, here over the knob while the automation
                // moves it too.
                desktop.click(4);
                passing.gui.set_size(passing.plugin, 200 << opening % 2, 120 << opening % 2);
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(7 * opening)); // To close at other moments.
            }
        }
    }
    // Lies outside both parent windows, so that no hover makes the pictures differ.
    desktop.moveTo(lasting.parent, {450, 300});

    // One editor has only ever redrawn its knob; the other draws everything once.
    Embedded fresh(*module, desktop, 500);
    fresh.instance.setParam(0, 0.8);
    fresh.instance.flush();
    ASSERT_TRUE(fresh.show());
    EXPECT_TRUE(comeToLookAlike(lasting, fresh));
}

} // namespace
} // namespace testing_support
