/*
 * Plays the host's part for one editor: it creates the plug-in's interface inside a window of its
 * own, resizes it, answers its requests and destroys it. Each step is added to the tally. The
 * track supplies the plug-in and tells when a block has passed, which the code waits for before it
 * relies on what the host has heard.
 */
#include "tests/soak/open_editor.h"

#include <gtest/gtest.h>

#include <bit>

namespace soak {

using namespace claphost;
using testing_support::eventually;

OpenEditor::OpenEditor(Track& track, testing_support::X11Desktop& desktop, const box2i& onScreen,
                       Tally& tally)
    : track_(track), desktop_(desktop), tally_(tally), plugin_(track.instance().plugin()),
      gui_(*track.instance().extension<clap_plugin_gui>(id::gui)), origin_(onScreen.min),
      parent_(desktop.createWindow(onScreen)) {
    // Set before `create`, so that a request made while the editor opens already finds its answer.
    track_.instance().host().onResizeRequest = std::bind_front(&OpenEditor::answerResizeRequest, this);
    const clap_window parent = {windowApiX11, std::bit_cast<void*>(parent_)};
    EXPECT_TRUE(gui_.create(plugin_, windowApiX11, false) && gui_.set_parent(plugin_, &parent) &&
                gui_.show(plugin_));
    tally_.add(Seen::editorOpen);
}

OpenEditor::~OpenEditor() {
    // The editor goes before its parent window. The callback holds `this`, so it is replaced by
    // one that refuses.
    gui_.destroy(plugin_);
    track_.instance().host().onResizeRequest = [](auto...) { return false; };
    if (parent_ != 0)
        desktop_.destroyWindow(parent_);
    // Gives the events sent on closing a block in which to reach the host, before the gesture is
    // checked.
    track_.waitForBlock();
    EXPECT_FALSE(track_.isInGesture()) << "after closing";
    tally_.add(Seen::editorClose);
}

vec2i OpenEditor::size() const {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    EXPECT_TRUE(gui_.get_size(plugin_, &width, &height));
    return {int(width), int(height)};
}

void OpenEditor::resize(vec2i size, bool carelessly) {
    auto width = std::uint32_t(size.x);
    auto height = std::uint32_t(size.y);
    // `adjust_size` may change both numbers in place, and the changed ones are then set. A
    // careless host skips it and sets the raw size.
    EXPECT_TRUE((carelessly || gui_.adjust_size(plugin_, &width, &height)) &&
                gui_.set_size(plugin_, width, height));
    tally_.add(Seen::hostResize);
}

// In turn as three kinds of host: one accepts, one sets the size from inside the request, one refuses.
bool OpenEditor::answerResizeRequest(std::uint32_t width, std::uint32_t height) {
    tally_.add(Seen::cornerResize);
    // Counts 0, 1, 2 and over again, so three requests in a row meet all three answers.
    switch (resizeRequests_++ % 3) {
    case 0: return true;
    case 1: return gui_.set_size(plugin_, width, height);
    default: return false;
    }
}

void OpenEditor::destroyParent() {
    // Leaves 0 behind, which keeps the destructor from destroying the window a second time.
    desktop_.destroyWindow(std::exchange(parent_, 0));
    tally_.add(Seen::parentDestroyed);
}

// One thread takes input and paints, in turns. The first repaint may belong to a turn that began before the
// last input; the second cannot.
void OpenEditor::settle() {
    for (int repaint = 0; repaint < 2; ++repaint) {
        // Spoils the pixel at the editor's corner, so that only a new paint can remove the stain.
        desktop_.stain(origin_);
        ASSERT_TRUE(eventually([&] { return !desktop_.isStained(origin_); }, patienceSeconds))
            << "the editor no longer paints";
    }
    track_.waitForBlock();
}

} // namespace soak
