/*
 * Loads the built module as a host would, plays a tone through it on a second thread and works its
 * editor with real X11 input. Results come back in two ways: as screenshots of the editor's
 * window, and as the parameter events that the module sends to the host. Both arrive some time
 * after their cause, so the tests poll with eventually() instead of reading once. An instance is
 * activated before its audio thread starts, and an editor is opened by each test that wants one.
 */
#include "quorel/model/parameter_index.h"
#include "tests/support/pixels.h"
#include "tests/support/x11_desktop.h"
#include "tools/claphost/editor_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <thread>

namespace testing_support {
namespace {

using namespace claphost;
using namespace quorel;

// Places in the editor at its default size.
constexpr vec2i slider{510, 184};
constexpr vec2i leftKnob{253, 472};
constexpr vec2i upArrow{54, 120};
constexpr vec2i modeDisplay{54, 312};
constexpr vec2i balanceTile{294, 194};
constexpr vec2i power{883, 34};
constexpr vec2i dropdown{653, 470};
constexpr vec2i consoleButton{34, 34};
// Boxes are given as left, top, right and bottom, not as a place and a size.
constexpr box2i meters{727, 8, 804, 60};
constexpr box2i sliderArea{137, 128, 882, 240};
constexpr box2i knobArea{140, 349, 880, 572};

/// The built module, with a tone playing through it on a thread of its own.
class BuiltModule : public testing::Test {
protected:
    static constexpr int blockFrames = 480;

    void SetUp() override {
        // Must come before the thread starts, because that thread renders at once.
        ASSERT_TRUE(instance.activate(48000, blockFrames));
        audio = std::jthread([this](const std::stop_token& stop) {
            for (int block = 0; !stop.stop_requested(); ++block)
                processBlock(block);
        });
    }

    void processBlock(int block) {
        std::vector<float> tone(blockFrames);
        // A period is 120 frames, or 400 Hz at 48000. Four periods fill a block exactly, so the
        // tone runs on without a jump although each block starts again at phase 0.
        for (int frame = 0; frame < blockFrames; ++frame)
            tone[frame] = gain * std::sin(float(frame) * 2 * std::numbers::pi_v<float> / 120);
        if (automating) {
            // The fraction goes through 0/16 to 16/16 and starts over, so a parameter meets both
            // ends of its range within 17 blocks, and one that runs from 0 to 16 meets each whole
            // number.
            for (const clap_param_info& param : instance.params())
                instance.setParam(param.id, std::lerp(param.min_value, param.max_value, block % 17 / 16.0));
        }
        instance.render({tone, tone});
        // As long as 480 frames last at 48000, which keeps the pace near that of a real device.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    void openEditor() {
        editor.emplace(instance);
        ASSERT_EQ(editor->error(), "");
        // Waits for the first paint, so that later screenshots don't compare against an empty
        // window.
        ASSERT_TRUE(eventually([&] { return screenshot().at(500, 30).r > 0; }));
    }

    OwnedImage<RGBA> screenshot() { return desktop.screenshot(editor->window()); }

    /// Whether `action` comes to change more than a few pixels of `area`.
    bool changes(const box2i& area, const std::function<void()>& action) {
        // Must be taken before the action, or a quick repaint would already be in it.
        const OwnedImage<RGBA> before = screenshot();
        action();
        return eventually([&] {
            return countDifferentPixels(screenshot().view().cropped(area), before.view().cropped(area)) > 200;
        });
    }

    void click(vec2i point, unsigned button = 1) {
        desktop.moveTo(editor->window(), point);
        desktop.click(button);
    }

    void drag(vec2i from, vec2i to) {
        desktop.moveTo(editor->window(), from);
        desktop.press();
        desktop.moveTo(editor->window(), to);
        desktop.release();
    }

    /// Waits for the end of a gesture, and expects that the host got just this one.
    void expectGesture(ParameterIndex index, double value) {
        // The events of one gesture may come in several portions, and takeText() removes what it
        // returns, so the portions are collected until an "end" is among them. On a timeout the
        // pattern below fails and prints what did arrive.
        std::string sent;
        eventually([&] {
            if (const std::string events = instance.received().takeText(); !events.empty())
                sent += events + ", ";
            return sent.find("end") != std::string::npos;
        });
        const std::string id = std::to_string(index);
        // A drag may send any number of sets, but at least one, and no event of another parameter
        // may come between.
        EXPECT_TRUE(std::regex_match(
            sent, std::regex("begin " + id + ", (set " + id + " [0-9.]+, )+end " + id + ", ")))
            << sent;
        EXPECT_NEAR(instance.value(index), value, 1e-6) << sent;
    }

    // Destruction runs from the bottom up: the editor closes while audio still plays, then the
    // thread is stopped and joined, and only then do the instance and the module go. Moving the
    // thread above the instance would let it render into a destroyed one.
    X11Desktop desktop;
    Module module{MODULE_CLAP_PATH};
    Instance instance{module};
    std::atomic<float> gain = 0;
    std::atomic<bool> automating = false;
    std::jthread audio;
    std::optional<EditorWindow> editor;
};

TEST_F(BuiltModule, RealEventsReachEachKindOfControl) {
    gain = 0.25f;
    openEditor();
    // 149 pixels are a fifth of the slider area's width of 745, which takes the pan from the
    // middle to 0.7.
    drag(slider, slider + vec2i{149, 0});
    expectGesture(paramPan, 0.7);
    drag(leftKnob, leftKnob + vec2i{0, 68});
    expectGesture(paramWidth, 0.35);
    // X11 reports the wheel as buttons: 4 is a step up, and 5, used below, a step down.
    click(leftKnob, 4);
    expectGesture(paramWidth, 0.4);
    click(upArrow);
    expectGesture(paramPanMode, 2);
    click(modeDisplay, 5);
    expectGesture(paramPanMode, 1);

    click(modeDisplay);
    click(balanceTile);
    expectGesture(paramPanMode, 4);
    desktop.type("Escape");
    // The dropdown comes with the tick after the change of mode, when the light tab in the middle goes.
    EXPECT_TRUE(eventually([&] {
        const OwnedImage<RGBA> screen = screenshot();
        return screen.at(500, 8).r > 150 && screen.at(510, 392).g < 90;
    }));
    click(dropdown);
    click(dropdown + vec2i{0, 96});
    expectGesture(paramPanLaw, 2);

    click(power);
    expectGesture(paramEnabled, 0);
    EXPECT_TRUE(changes({300, 0, 700, 68}, [&] { click(consoleButton); }));
    click(consoleButton);

    // Pulls the lower right corner in by a quarter: 600 - 150 leaves a height of 450. The window's
    // events are handled on each poll, since the new size is agreed on with the host's side.
    drag({920, 590}, {920 - 233, 590 - 150});
    EXPECT_TRUE(
        eventually([&] { return editor->handleEvents() && desktop.sizeOf(editor->window()).y == 450; }));
}

TEST_F(BuiltModule, AudioAndAutomationMoveWhatIsShown) {
    openEditor();
    EXPECT_TRUE(changes(meters, [&] { gain = 0.25f; }));
    EXPECT_TRUE(changes(sliderArea, [&] { instance.setParam(paramPan, 0.1); }));
    EXPECT_TRUE(changes(knobArea, [&] { instance.setParam(paramWidth, 1); }));
    EXPECT_TRUE(changes(knobArea, [&] { instance.setParam(paramPanMode, 16); }));
    EXPECT_TRUE(changes({300, 0, 700, 68}, [&] { instance.setParam(paramEnabled, 0); }));
    EXPECT_EQ(instance.received().takeText(), "") << "nothing is echoed to the host";
}

TEST_F(BuiltModule, TheEditorOpensAndClosesUnderAutomation) {
    gain = 0.25f;
    automating = true;
    for (const vec2i button : {slider, modeDisplay, consoleButton}) {
        openEditor();
        EXPECT_TRUE(changes(knobArea, [&] { click(button); }));
        // Closes the editor while the other thread still renders and sets parameters.
        editor.reset();
    }
}

} // namespace
} // namespace testing_support
