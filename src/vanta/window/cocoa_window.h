#pragma once

#include "vanta/window/cocoa_view.h"
#include "vanta/window/window.h"

#include <optional>

namespace vanta {

/// The editor as a subview of the host's NSView. AppKit makes every call on the main thread, so nothing here
/// takes a lock. Both Cocoa and CoreGraphics are acquired before one is made.
class CocoaWindow final : public IWindow {
public:
    explicit CocoaWindow(IWindowListener& listener) : listener_(listener), view_(*this) {}
    ~CocoaWindow() override { close(); }

    /// `parent` may be null.
    bool open(macos::id parent, int width, int height);

    void close() override;
    /// The host owns the event loop.
    void waitEventAndDispatch() override {}
    bool terminated() const override { return !view_.get(); }
    std::uint32_t getTimeMs() const override;
    void* systemHandle() const override { return view_.get(); }
    bool requestResize(int width, int height, bool alsoResizeParent) override;

    // What the view's methods call. Each `event` is an NSEvent.

    bool handleKeyEvent(macos::id event, bool keyDown);
    void handleMouseClicks(macos::id event, MouseButton button, bool released);
    void handleMouseMove(macos::id event);
    void handleMouseWheel(macos::id event);
    void handleMouseEntered();
    void handleMouseExited() { listener_.onMouseExitedWindow(); }
    void setMouseCursor(MouseCursor cursor);

    /// Tells the listener when the view's frame has another size than its buffer.
    void followFrameSize();
    void onTimer();
    void drawRect(macos::NSRect rect);
    bool isLayerBacked() const { return isLayerBacked_; }

private:
    vec2i positionOf(macos::id event) const;
    void showPixels(box2i area) const;

    IWindowListener& listener_;
    VantaCustomView view_;
    macos::Retained colorSpace_;
    bool isLayerBacked_ = false;

    vec2i size_{};
    ImageRef<RGBA> buffer_;
    bool hasGatheredDirtyAreas_ = false;
    std::uint32_t creationTime_ = 0;
    std::uint32_t lastTickTime_ = 0;

    /// What the next motion is measured from; nothing after a press.
    std::optional<vec2i> lastPosition_;
    /// Nothing when others may have changed it.
    std::optional<MouseCursor> cursor_ = MouseCursor::arrow;
};

} // namespace vanta
