#pragma once

#include "tests/soak/track.h"
#include "tests/support/x11_desktop.h"

namespace soak {

using vanta::box2i;
using vanta::vec2i;

/// A track's editor in a parent window, from `create` to `destroy`. The parent keeps its place on the screen
/// and clips an editor that outgrows it, so that editors never cover each other.
class OpenEditor : vanta::Pinned {
public:
    /// The size to which the places of controls refer.
    static constexpr vec2i designSize{930, 600};

    OpenEditor(Track& track, testing_support::X11Desktop& desktop, const box2i& onScreen, Tally& tally);
    /// Fails the test when a gesture stays open.
    ~OpenEditor();

    Track& track() { return track_; }
    vec2i size() const;
    /// As a host whose window the user has dragged to `size`; a careless one does not ask what is valid.
    void resize(vec2i size, bool carelessly);
    void destroyParent();

    /// From the editor's top left corner, in the screen's pixels.
    void moveTo(vec2i pixel) { desktop_.moveTo(parent_, pixel); }
    vec2i toPixels(vec2i designPoint) const { return designPoint * size().x / designSize.x; }
    /// Until the editor has handled all input so far, and the host has heard what came of it.
    void settle();

private:
    bool answerResizeRequest(std::uint32_t width, std::uint32_t height);

    Track& track_;
    testing_support::X11Desktop& desktop_;
    Tally& tally_;
    const claphost::clap_plugin* plugin_;
    const claphost::clap_plugin_gui& gui_;
    vec2i origin_;
    testing_support::X11Desktop::WindowId parent_;
    int resizeRequests_ = 0; ///< The editor's thread's.
};

} // namespace soak
