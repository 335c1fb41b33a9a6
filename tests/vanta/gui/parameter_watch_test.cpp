/*
 * Checks that a parameter's events reach the widgets that watch it, and cause a redraw just where
 * the widget asked for one. The swatch reads the parameter anew whenever it is drawn, so the red
 * in the picture tells which value the latest redraw saw. The last test sends its events from a
 * second thread while the widgets move, appear and vanish.
 */
#include "vanta/gui/parameter_watch.h"

#include "tests/support/editor_harness.h"
#include "tests/support/heap_counter.h"
#include "vanta/gui/buffered_element.h"

#include <gtest/gtest.h>

#include <thread>

namespace testing_support {
namespace {

/// Shows its parameter, from 0 to 255, as an amount of red.
class Swatch : public UIBufferedElementRaw {
public:
    Swatch(UIContext& context, Parameter& parameter, ParameterWatch::Redraw redraw = {})
        : UIBufferedElementRaw(context, UIElementFlags::drawsRaw), watch(parameter, *this, redraw) {}

    ParameterWatch watch;

private:
    void onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) override {
        rawMap.fill({std::uint8_t(watch.parameter().getPlain()), 0, 0, 255});
        opacity.fill({255});
    }
};

class Watching : public testing::Test, protected WidgetStage {
protected:
    Watching() : WidgetStage({64, 32}, mallocNew<IntegerParameter>(0, "Red", "", 0, 255, 0)) {}

    Parameter& level = param(0);
};

TEST_F(Watching, RedrawsAWidgetForTheEventsItAskedFor) {
    Swatch& plain = add<Swatch>({0, 0, 10, 10}, level);
    add<Swatch>({20, 0, 30, 10}, level, ParameterWatch::Redraw::onAnyEvent);
    frame();
    // A new watch reports a change at once, so this take clears it before the steps are checked.
    EXPECT_TRUE(plain.watch.takeChange());
    const struct {
        std::function<void()> event;
        bool changed, edited, hovered;
    } steps[] = {
        {[&] { level.setFromHost(0.5); }, true, false, false},
        {[&] { level.beginParamHover(); }, false, false, true},
        {[&] { level.beginParamEdit(); }, false, true, true},
        {[&] { level.setPlainFromGUI(3); }, true, true, true},
        {[&] { level.endParamEdit(); }, false, false, true},
        {[&] { level.endParamHover(); }, false, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.event();
        // A changed value repaints both swatches, so the joint box starts at x = 0. Hovers and
        // gestures repaint only the second one, which starts at x = 20.
        EXPECT_EQ(frame(), box2i(step.changed ? 0 : 20, 0, 30, 10));
        EXPECT_EQ(plain.watch.takeChange(), step.changed);
        EXPECT_EQ(plain.watch.isEdited(), step.edited);
        EXPECT_EQ(plain.watch.isHovered(), step.hovered);
    }
}

TEST_F(Watching, AutomationMakesNoHeapCall) {
    Swatch& swatch = add<Swatch>({0, 0, 10, 10}, level);
    const ParameterWatch partial(level, [&](ParameterEvent) { swatch.setDirty({0, 0, 20, 1}); });
    EXPECT_EQ(countHeapCalls([&] { level.setFromHost(1); }), 0);
    EXPECT_EQ(picture().at(9, 9).r, 255);
}

TEST_F(Watching, NoChangeIsLostWhileWidgetsAreDrawnMovedBuiltAndDestroyed) {
    Swatch& swatch = add<Swatch>({0, 0, 10, 10}, level);
    // Marks a corner that leaves out the centre checked below, so the swatch's own watch has to
    // bring the last value there.
    const ParameterWatch partial(level, [&](ParameterEvent) { swatch.setDirty({0, 0, 2, 2}); });
    for (int round = 1; round <= 100; ++round) {
        // Declared before the thread, which is joined first when the round ends and so cannot
        // write to a dead flag.
        std::atomic<bool> done = false;
        const std::jthread audio([&] {
            // Counts down so that the last value is the round itself: in round 1, step 300 gives
            // 301 % 256 = 45 and step 0 gives 1.
            for (int step = 300; step >= 0; --step)
                level.setFromHost((round + step) % 256 / 255.0);
            done = true;
        });
        for (int x = 0; !done; x = (x + 7) % 50) {
            swatch.setPosition(box2i::rectangle(x, 0, 10, 10));
            const Swatch shortLived(root.context(), level);
            frame();
        }
        const vec2i center = centerOf(swatch);
        ASSERT_EQ(picture().at(center.x, center.y).r, round);
    }
}

} // namespace
} // namespace testing_support
