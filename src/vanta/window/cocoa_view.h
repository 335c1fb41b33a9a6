#pragma once

#include "macos/foundation.h"
#include "vanta/core/pinned.h"

namespace vanta {

class CocoaWindow;

/// The NSView of a `CocoaWindow`, with its timer and tracking area. The view's class is made at run time, and
/// its methods find this record through an instance variable.
class VantaCustomView : Pinned {
public:
    explicit VantaCustomView(CocoaWindow& window) : window_(window) {}

    /// Registers a new subclass of NSView under a random name, so that no two modules or versions of one ever
    /// claim the same. Null on failure. It is never disposed of: AppKit may hold on to a view for any time.
    static macos::Class registerSubclass();

    /// Creates the view and starts its timer in the calling thread's run loop.
    bool initialize(macos::Class viewClass, int width, int height);
    /// Gives up the view, which from now on behaves as a plain NSView for whoever still holds it.
    void detach();

    /// Null unless initialized and still attached.
    macos::id get() const { return view_.get(); }
    CocoaWindow& window() const { return window_; }

    /// Has entry and exit reported for the view's present bounds.
    void renewTrackingArea();

private:
    void removeTrackingArea();

    CocoaWindow& window_;
    macos::Retained view_;
    macos::Retained timer_;
    macos::Retained trackingArea_;
};

} // namespace vanta
