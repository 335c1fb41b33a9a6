/*
 * Checks how clicks, wheel turns, drags, keys and animation ticks find their way through a tree of
 * widgets. Probes write what reaches them into a shared journal, and the event tests compare its
 * text, so the order of the events counts as much as their number. Focus, hover and drag last from
 * one event to the next, which is why the steps within a test build on one another.
 */
#include "tests/vanta/gui/probe.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

class WidgetTree : public testing::Test, protected WidgetStage {
protected:
    WidgetTree() : WidgetStage({200, 100}) {}
    void TearDown() override { root.context().looseFocus(); }

    Probe& probe(UIElement& parent, std::string_view name, Click answer, const box2i& position = left) {
        Probe& child = parent.addChild<Probe>(journal, name, answer);
        child.setPosition(position);
        return child;
    }

    /// What a press does by itself, without a motion before it.
    std::string clickAt(int x, int y) {
        journal.take();
        listener().onMouseClick(x, y, MouseButton::left, false, {});
        return journal.take();
    }

    static constexpr box2i left{10, 20, 60, 70};
    static constexpr box2i right{110, 20, 160, 70};
    // Static because the widgets belong to the base class, which is destroyed after the fixture's
    // own members.
    static inline Journal journal; // Outlives the widgets.
};

TEST_F(WidgetTree, AClickGoesDownTheZOrderUntilItIsTaken) {
    probe(root, "bottom", Click::handledKeepFocus);
    probe(root, "top", Click::unhandled).setZOrder(1);
    Probe& parent = probe(root, "parent", Click::unhandled);
    probe(parent, "below", Click::handledKeepFocus).setZOrder(-1);
    probe(parent, "above", Click::unhandled);
    probe(root, "elsewhere", Click::handled, right);

    // An element that declines hides the children below it from clicks, but not from the wheel.
    EXPECT_EQ(clickAt(10, 25), "top click 0,5, above click 0,5, parent click 0,5, bottom click 0,5");
    listener().onMouseWheel(10, 25, 0, 1, {});
    EXPECT_EQ(journal.take(), "top wheel, above wheel, parent wheel, below wheel, bottom wheel");

    parent.setPosition(right);
    // Positions do not depend on the parent's: the children stay at the left when the parent
    // moves. As the parent is no longer under the pointer, it cannot hide the child below it.
    EXPECT_EQ(clickAt(59, 69), "top click 49,49, above click 49,49, below click 49,49");
    parent.setVisible(false);
    EXPECT_EQ(clickAt(59, 69), "top click 49,49, bottom click 49,49");
    // The right edge is exclusive: 59 is the last column of a box from 10 to 60.
    EXPECT_EQ(clickAt(60, 69), "");
    EXPECT_EQ(clickAt(9, 20), "");
}

TEST_F(WidgetTree, TheAnswerToAClickDecidesTheFocus) {
    probe(root, "a", Click::handled);
    Probe& b = probe(root, "b", Click::handledKeepFocus, right);

    EXPECT_EQ(clickAt(10, 20), "a click 0,0, a focus");
    EXPECT_EQ(clickAt(10, 20), "a click 0,0");
    EXPECT_EQ(clickAt(110, 20), "b click 0,0");
    b.answer = Click::handled;
    EXPECT_EQ(clickAt(110, 20), "b click 0,0, a unfocus, b focus");
    EXPECT_EQ(clickAt(0, 0), "b unfocus");
}

TEST_F(WidgetTree, ADragKeepsThePointerAndTheHoverUntilItEnds) {
    Probe& a = probe(root, "a", Click::startDrag);
    probe(root, "b", Click::startDrag, right).setCursorWhenMouseOver(MouseCursor::pointingHand);
    a.setCursorWhenDragged(MouseCursor::hidden);

    EXPECT_EQ(clickAt(10, 20), "a click 0,0, a enter, a begin, a focus");
    a.setVisible(false);
    // The point lies over neither widget. The dragged one, though hidden, still gets it relative
    // to its own corner: 115 - 10 and 15 - 20.
    listener().onMouseMove(115, 15, 105, -5, {});
    leaveWindow();
    EXPECT_EQ(journal.take(), "a drag 105,-5 by 105,-5");
    EXPECT_EQ(listener().getMouseCursor(), MouseCursor::hidden);

    listener().onMouseWheel(115, 25, 0, 1, {});
    EXPECT_EQ(journal.take(), "a wheel, b wheel");
    listener().onMouseRelease(115, 25, MouseButton::left, {});
    // The hover was frozen during the drag, so it is the release that moves it to the widget now
    // under the pointer.
    EXPECT_EQ(journal.take(), "a stop, a exit, b enter");
    EXPECT_EQ(listener().getMouseCursor(), MouseCursor::pointingHand);
    leaveWindow();
    EXPECT_EQ(journal.take(), "b exit");
    EXPECT_EQ(listener().getMouseCursor(), MouseCursor::arrow);
}

TEST_F(WidgetTree, EveryWayOutOfADragStopsItOnce) {
    probe(root, "a", Click::startDrag);
    probe(root, "b", Click::startDrag, right);
    // Called once more after each way out, it must add nothing, except in the last case: there it
    // ends the drag that the right click began, although the button is another.
    const auto releaseOutside = [&] { listener().onMouseRelease(-5, -5, MouseButton::left, {}); };
    const struct {
        std::function<void()> wayOut;
        const char* events;
    } cases[] = {
        {releaseOutside, "a stop, a exit"},
        {[&] { listener().onMouseCaptureCancelled(); }, "a stop"},
        {[&] { close(); }, "a stop, a exit"},
        {[&] { open(); }, "a stop, a exit"},
        {[&] { listener().onMouseClick(110, 20, MouseButton::right, false, {}); },
         "b click 0,0, a stop, a exit, b enter, b begin, a unfocus, b focus, b stop, b exit"},
    };
    for (const auto& c : cases) {
        open();
        clickAt(10, 20);
        c.wayOut();
        releaseOutside();
        EXPECT_EQ(journal.take(), c.events);
    }
}

TEST_F(WidgetTree, KeysGoToTheFocusAndThenThroughTheWholeTree) {
    Probe& a = probe(root, "a", Click::handled);
    probe(a, "hidden", Click::handled).setVisible(false);
    Probe& b = probe(root, "b", Click::handled, right);
    clickAt(110, 20);

    EXPECT_FALSE(type(Key::enter));
    // b hears each event twice because it is asked first as the focus and again in its turn in the
    // tree. A hidden widget is asked too.
    EXPECT_EQ(journal.take(), "b down, a down, hidden down, b down, b up, a up, hidden up, b up");
    a.takesWheelAndKeys = true;
    EXPECT_TRUE(type(Key::enter));
    EXPECT_EQ(journal.take(), "b down, a down, b up, a up");
    b.takesWheelAndKeys = true;
    EXPECT_TRUE(type(Key::enter));
    EXPECT_EQ(journal.take(), "b down, b up");
}

TEST_F(WidgetTree, IdsAreSearchedDepthFirst) {
    root.setId("main");
    Probe& nested = probe(probe(root, "a", Click::handled), "twin", Click::handled);
    probe(root, "twin", Click::handled);
    nested.setVisible(false);

    // The nested twin wins, though deeper and hidden, as the whole subtree of a is searched before
    // the root's next child.
    EXPECT_EQ(root.context().getElementById("twin"), &nested);
    EXPECT_EQ(root.context().getElementById("__ROOT__"), &root);
    EXPECT_EQ(root.context().getElementById("none"), nullptr);
}

TEST_F(WidgetTree, OnlyAnimatedElementsTickWhetherShownOrNot) {
    struct Clock : UIElement {
        using UIElement::UIElement;
        void onAnimate(double dt, double time) override { ticks.emplace_back(dt, time); }
        std::vector<std::pair<double, double>> ticks;
    };
    Clock& still = root.addChild<Clock>(UIElementFlags::none);
    Clock& running = still.addChild<Clock>(UIElementFlags::animated);
    still.setVisible(false);
    tick(0.5);
    tick(0.25);

    EXPECT_TRUE(still.ticks.empty());
    // These steps and their sum are exact in binary, so they may be compared for equality.
    EXPECT_EQ(running.ticks, (std::vector{std::pair(0.5, 0.5), std::pair(0.25, 0.75)}));
}

} // namespace
} // namespace testing_support
