/*
 * Turns what AppKit asks of a view into calls on an `IWindowListener`, and puts the listener's
 * pixels on the screen. `createWindow` loads the functions and `open` builds the view; after that,
 * control comes from the view. `followFrameSize` fetches a buffer for a new size, `onTimer`
 * animates and marks the dirty rectangle, and `drawRect` has the listener draw and hands the
 * touched part to CoreGraphics. Rows run downwards in the buffer and upwards in AppKit, so
 * positions and rectangles are flipped on the way.
 */
#include "vanta/window/cocoa_window.h"

#include "macos/appkit.h"
#include "macos/core_graphics.h"
#include "vanta/core/thread.h"
#include "vanta/window/cocoa_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vanta {

using namespace macos;

namespace {

/// From the place that AppKit reports to the pixel at the arrow's tip.
constexpr vec2i pointerOffset{-2, -3};

/// Left to itself, this version draws views into deep-colour layers, and redraws them whole.
constexpr int versionThatNeedsALayer = 11;

/// Rows count from the top in a buffer, and from the bottom in a view.
NSRect toViewRect(const box2i& area, int viewHeight) {
    // In a view 100 high, rows 10 to 30 of the buffer start at y = 70 and keep their height of 20.
    return {{double(area.min.x), double(viewHeight - area.max.y)},
            {double(area.width()), double(area.height())}};
}

/// The pixels that `rect` touches; it may reach far beyond the view.
box2i toPixels(const NSRect& rect, vec2i size) {
    // The clamp comes before the cast, because converting a double that an `int` cannot hold is
    // undefined.
    const auto within = [](double edge, int limit) { return int(std::clamp(edge, 0.0, double(limit))); };
    // Edges round outwards, so a pixel touched in part counts. With a height of 100, a rectangle
    // from y = 69.5 to 89.7 widens to 69 and 90, which is rows 10 to 31.
    return {within(std::floor(rect.origin.x), size.x),
            size.y - within(std::ceil(rect.origin.y + rect.size.height), size.y),
            within(std::ceil(rect.origin.x + rect.size.width), size.x),
            size.y - within(std::floor(rect.origin.y), size.y)};
}

// `hidden` has no cursor object and would fall to the arrow; `setMouseCursor` deals with it before
// it asks here.
Selector<id()> systemCursor(MouseCursor cursor) {
    switch (cursor) {
    case MouseCursor::pointingHand: return sel::pointingHandCursor;
    case MouseCursor::openHand: return sel::openHandCursor;
    case MouseCursor::crosshair:
    case MouseCursor::resizeDiagonal: return sel::crosshairCursor;
    case MouseCursor::resizeVertical: return sel::resizeUpDownCursor;
    case MouseCursor::resizeHorizontal: return sel::resizeLeftRightCursor;
    default: return sel::arrowCursor;
    }
}

int signOf(double value) {
    return (value > 0) - (value < 0);
}

} // namespace

bool CocoaWindow::open(id parent, int width, int height) {
    const AutoreleasePool pool;
    cocoa().NSApplicationLoad();
    colorSpace_ = retain(send(classNamed("NSColorSpace"), sel::sRGBColorSpace));
    creationTime_ = lastTickTime_ = getTimeMs();
    isLayerBacked_ = getMacOSVersion().major == versionThatNeedsALayer;

    Class viewClass = VantaCustomView::registerSubclass();
    if (!viewClass || !view_.initialize(viewClass, width, height))
        return false;
    if (isLayerBacked_)
        send(view_.get(), sel::setWantsLayer, yes);
    if (parent)
        send(parent, sel::addSubview, view_.get());
    // `size_` starts at zero, so a view of any other size has its buffer before `open` reports
    // success.
    followFrameSize();
    return true;
}

// The destructor comes here too, even after a failed `open`, so `detach` has to bear a second call
// and a view that was not made.
void CocoaWindow::close() {
    const AutoreleasePool pool;
    view_.detach();
}

std::uint32_t CocoaWindow::getTimeMs() const {
    // The milliseconds since the reference date exceed 32 bits. Going through 64 bits makes the
    // value wrap, where a direct conversion would be undefined.
    return std::uint32_t(
        std::int64_t(send(classNamed("NSDate"), sel::timeIntervalSinceReferenceDate) * 1000));
}

bool CocoaWindow::requestResize(int width, int height, bool /*alsoResizeParent*/) {
    if (terminated())
        return false;
    const AutoreleasePool pool;
    send(view_.get(), sel::setFrameSize, {double(width), double(height)}); // AppKit follows with `layout`.
    return true;
}

void CocoaWindow::followFrameSize() {
    const NSSize frame = send(view_.get(), sel::frame).size;
    const vec2i size{int(frame.width), int(frame.height)};
    if (size == size_)
        return;
    // Stored before the call, so that a listener that leads back here with the same size does not
    // get a second `onResized`.
    size_ = size;
    buffer_ = listener_.onResized(size.x, size.y);
}

bool CocoaWindow::handleKeyEvent(id event, bool keyDown) {
    const Key key = keyOfEvent(event);
    return keyDown ? listener_.onKeyDown(key) : listener_.onKeyUp(key);
}

vec2i CocoaWindow::positionOf(id event) const {
    // A null source view means the window's coordinates. In a view 200 high, (50.7, 150.2) becomes
    // (50, 50), and the offset makes it (48, 47).
    const NSPoint point =
        send(view_.get(), sel::convertPointFromView, send(event, sel::locationInWindow), nullptr);
    return vec2i{int(point.x), size_.y - int(point.y)} + pointerOffset;
}

void CocoaWindow::handleMouseClicks(id event, MouseButton button, bool released) {
    const auto [x, y] = positionOf(event);
    if (released) {
        listener_.onMouseRelease(x, y, button, mouseStateOfEvent(event));
        return;
    }
    // The next move then finds nothing to measure from and reports a motion of zero, even if the
    // pointer has jumped.
    lastPosition_.reset();
    listener_.onMouseClick(x, y, button, send(event, sel::clickCount) >= 2, mouseStateOfEvent(event));
}

void CocoaWindow::handleMouseMove(id event) {
    const vec2i position = positionOf(event);
    const vec2i motion = position - lastPosition_.value_or(position);
    lastPosition_ = position;
    listener_.onMouseMove(position.x, position.y, motion.x, motion.y, mouseStateOfEvent(event));
}

void CocoaWindow::handleMouseWheel(id event) {
    // Only the direction counts: deltas of 0.1 and 12 both make one step.
    const vec2i steps{signOf(send(event, sel::deltaX)), signOf(send(event, sel::deltaY))};
    if (steps == vec2i{})
        return;
    const auto [x, y] = positionOf(event);
    listener_.onMouseWheel(x, y, steps.x, steps.y, mouseStateOfEvent(event));
}

void CocoaWindow::handleMouseEntered() {
    // Forgetting the cursor makes the call below go through even if it was the arrow already.
    // `hidden` stays known, so that the call undoes the hiding.
    if (cursor_ != MouseCursor::hidden) // AppKit counts hidings, so one must never be forgotten.
        cursor_.reset();
    setMouseCursor(MouseCursor::arrow);
}

void CocoaWindow::setMouseCursor(MouseCursor cursor) {
    if (cursor == cursor_)
        return;
    Class cursors = classNamed("NSCursor");
    if (cursor == MouseCursor::hidden) {
        send(cursors, sel::hide);
    } else {
        if (cursor_ == MouseCursor::hidden)
            send(cursors, sel::unhide);
        // Each push follows a pop, so the cursor stack does not grow with every change.
        send(cursors, sel::pop);
        send(send(cursors, systemCursor(cursor)), sel::push);
    }
    cursor_ = cursor;
}

void CocoaWindow::onTimer() {
    const std::uint32_t now = getTimeMs();
    // Unsigned subtraction survives a wrap of the clock: from 4294967290 to 5 makes 11 ms.
    const std::uint32_t sinceLastTick = now - std::exchange(lastTickTime_, now);
    listener_.onAnimate(sinceLastTick * 0.001, (now - creationTime_) * 0.001);
    if (terminated())
        return;

    listener_.recomputeDirtyAreas();
    hasGatheredDirtyAreas_ = true;
    if (const box2i dirty = listener_.getDirtyRectangle(); !dirty.empty()) {
        const int viewHeight = int(send(view_.get(), sel::bounds).size.height);
        send(view_.get(), sel::setNeedsDisplayInRect, toViewRect(dirty, viewHeight));
    }
}

void CocoaWindow::drawRect(NSRect rect) {
    // AppKit draws a new view without waiting for the first tick.
    if (!std::exchange(hasGatheredDirtyAreas_, true))
        listener_.recomputeDirtyAreas();
    listener_.onDraw(WindowPixelFormat::ARGB8);
    if (const box2i area = buffer_.clip(toPixels(rect, size_)); !area.empty())
        showPixels(area);
}

// The pixels are lent, not copied.
void CocoaWindow::showPixels(box2i area) const {
    // CoreGraphics takes a whole pitch for every row, which the last row only has from its first pixel on.
    if (area.max.y == buffer_.h)
        area.min.x = 0;
    const ImageRef<RGBA> pixels = buffer_.cropped(area);
    const auto pitch = std::size_t(pixels.pitch);
    const auto rows = std::size_t(pixels.h);

    const CoreGraphicsLoader& cg = coreGraphics();
    CGDataProviderRef provider =
        cg.CGDataProviderCreateWithData(nullptr, pixels.pixels, pitch * rows, nullptr);
    // Eight bits for each of four components, the first of which is ignored, so the image is
    // opaque. This has to match the format that `drawRect` passes to `onDraw`.
    CGImageRef image = cg.CGImageCreate(
        std::size_t(pixels.w), rows, 8, 32, pitch, send(colorSpace_.get(), sel::cgColorSpace),
        kCGImageAlphaNoneSkipFirst, provider, nullptr, true, kCGRenderingIntentDefault);
    cg.CGDataProviderRelease(provider);
    // AppKit sets the current context around a draw, so this has to run inside `drawRect`.
    CGContextRef context = send(send(classNamed("NSGraphicsContext"), sel::currentContext), sel::cgContext);
    cg.CGContextDrawImage(context, toViewRect(area, size_.y), image);
    cg.CGImageRelease(image);
}

Owned<IWindow> createWindow(WindowUsage /*usage*/, void* parent, IWindowListener& listener,
                            GraphicsBackend backend, int width, int height) {
    if (backend != GraphicsBackend::automatic && backend != GraphicsBackend::cocoa)
        return nullptr;
    if (!acquireCocoaFunctions() || !acquireCoreGraphicsFunctions())
        return nullptr;
    Owned<CocoaWindow> window = mallocNew<CocoaWindow>(listener);
    if (!window->open(static_cast<id>(parent), width, height))
        return nullptr;
    return window;
}

} // namespace vanta
