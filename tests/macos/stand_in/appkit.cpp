/*
 * Plays the part of AppKit and Core Graphics for the window under test. defineAppKit registers the
 * classes with their methods, and coreGraphicsSymbols supplies the C functions. Tests then call
 * sendEvent and display in place of the event loop; these send the view the messages it would get,
 * each within a pool of its own. What reaches the NSView base class or a cursor goes to the
 * journal, and drawn pixels go to the screen of viewBeingDrawn.
 */
#include "tests/macos/stand_in/frameworks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace stand_in {
namespace {

struct Event : Object, EventFields {
    /// AppKit raises an exception when an event is asked what its kind does not have.
    Event& ofKind(std::string_view kind) {
        // The message that delivers the event names its kind, so "key" is found in "keyDown:", and
        // "ouse" in both "mouseDown:" and "rightMouseDown:".
        EXPECT_NE(selector.find(kind), std::string::npos) << "asked of the event of " << selector;
        return *this;
    }
    std::string selector;
};

// Borrows the bytes without copying them, so they must stay valid until the last image made from
// them has been drawn.
struct DataProvider : Object {
    std::span<const std::uint8_t> bytes;
};

struct Image : Object {
    void dealloc() override { release(provider); }
    std::size_t width = 0, height = 0, pitch = 0;
    DataProvider* provider = nullptr;
};

// Set just while display sends drawRect:. At other times currentContext answers null.
View* viewBeingDrawn = nullptr;

void note(const std::string& entry) {
    system().journal += entry + "; ";
}

void removeFromSuperview(View& view) {
    if (!view.superview)
        return;
    // Looked up while the view still hangs in its parent, because a subview has no window of its
    // own to find later.
    if (Window* const window = view.findWindow(); window && window->firstResponder == &view)
        window->firstResponder = nullptr;
    std::erase(std::exchange(view.superview, nullptr)->subviews, &view);
    message(&view, "viewDidMoveToWindow");
    // Gives back the reference that addSubview took. It comes last because it may free the view,
    // which the message above still needs.
    release(&view);
}

void addSubview(View& parent, View& child) {
    // This reference belongs to the parent until removeFromSuperview; the one taken below lasts
    // until its pool is drained.
    parent.subviews.push_back(&as<View>(retain(&child)));
    child.superview = &parent;
    autorelease(retain(&child)); // AppKit's own temporaries need a pool too.
    message(&child, "viewDidMoveToWindow");
}

Point fromWindow(const View* view, Point point) {
    // Takes off the origin of each view on the way up: (112.9, 220.9) becomes (12.9, 20.9) for a
    // view at (0, 0) in a host view at (100, 200). Without a view the point stays as it is.
    for (; view; view = view->superview)
        point = {point.x - view->frame.x, point.y - view->frame.y};
    return point;
}

// clang-format off
void defineView() {
    Define<View> view("NSView");
    view("initWithFrame:", [](View& self, Rect frame) -> Object* { self.frame = frame; return &self; })
        ("frame", [](View& self) { return self.frame; })
        ("bounds", [](View& self) { return Rect{0, 0, self.frame.width, self.frame.height}; })
        ("setFrameSize:", [](View& self, Point size) {
            self.frame = {self.frame.x, self.frame.y, size.x, size.y};
            // The next display then lays the view out, clears its screen and draws the whole of it
            // again.
            self.needsLayout = true;
            autorelease(retain(&self));
        })
        ("convertPoint:fromView:", [](View& self, Point point, Object* other) {
            EXPECT_EQ(other, nullptr);
            return fromWindow(&self, point);
        })
        ("addSubview:", [](View& self, Object* child) { addSubview(self, as<View>(child)); })
        ("removeFromSuperview", [](View& self) { removeFromSuperview(self); })
        ("window", [](View& self) -> Object* { return self.findWindow(); })
        ("setWantsLayer:", [](View& self, BOOL wanted) { self.wantsLayer = wanted; })
        ("layer", [](View&) { return shared("CALayer"); })
        ("setNeedsDisplayInRect:", [](View& self, Rect rect) { self.invalidRects.push_back(rect); })
        ("addTrackingArea:", [](View& self, Object* area) {
            self.trackingAreas.push_back(&as<TrackingArea>(retain(area)));
        })
        ("removeTrackingArea:", [](View& self, Object* area) {
            // Fails for an area that was never added or has already been removed.
            EXPECT_EQ(std::erase(self.trackingAreas, area), 1u);
            release(area);
        })
        ("acceptsFirstResponder", [](View&) { return BOOL(0); })
        ("acceptsFirstMouse:", [](View&, Object*) { return BOOL(0); })
        ("isOpaque", [](View&) { return BOOL(0); })
        ("viewDidMoveToWindow", [](View&) {})
        ("drawRect:", [](View&, Rect) {})
        ("layout", [](View&) { note("layout"); })
        ("updateTrackingAreas", [](View&) { note("updateTrackingAreas"); })
        ("viewWillDraw", [](View&) { note("viewWillDraw"); })
        ("keyDown:", [](View& self, Object*) {
            note("keyDown:");
            // The handler may destroy the window from inside this call, and the access after it
            // needs the view still to be there.
            if (system().hostKeyHandler)
                system().hostKeyHandler();
            as<View>(&self); // AppKit goes on using the view.
        });
    // These note the event in the journal, so a test can tell whether a subclass has passed it on
    // to its superclass.
    for (const char* selector : {"keyUp:", "mouseDown:", "mouseUp:", "mouseMoved:", "mouseDragged:",
                                 "rightMouseDown:", "rightMouseUp:", "rightMouseDragged:", "otherMouseDown:",
                                 "otherMouseUp:", "otherMouseDragged:", "mouseEntered:", "mouseExited:",
                                 "scrollWheel:"})
        view(selector, [](View&, Object* event) { note(as<Event>(event).selector); });
}

void defineEvent() {
    Define<Event>("NSEvent")
        ("+pressedMouseButtons", [](Class&) { return system().pressedMouseButtons; })
        ("modifierFlags", [](Event& self) { return self.modifiers; })
        ("locationInWindow", [](Event& self) { return self.location; })
        ("buttonNumber", [](Event& self) { return self.ofKind("ouse").buttonNumber; })
        ("clickCount", [](Event& self) { return self.ofKind("ouse").clickCount; })
        ("deltaX", [](Event& self) { return self.ofKind("scroll").delta.x; })
        ("deltaY", [](Event& self) { return self.ofKind("scroll").delta.y; })
        ("keyCode", [](Event& self) { return self.ofKind("key").keyCode; })
        ("charactersIgnoringModifiers", [](Event& self) { return temporaryString(self.ofKind("key").characters); });
}

template <std::size_t index>
void defineCursor(Define<>& cursors) {
    // The name comes from the template index, so the lambdas need no captures. Each cursor gets a
    // class named after itself, which is how push can write "push openHandCursor". The recursion
    // ends after the last name.
    static constexpr const char* names[] = {"arrowCursor", "pointingHandCursor", "openHandCursor",
                                            "crosshairCursor", "resizeUpDownCursor", "resizeLeftRightCursor"};
    cursors(std::string("+") + names[index], [](Class&) { return shared(names[index]); });
    Define<>{names[index]}("push", [](Object& self) { note("push " + self.isa->name); });
    if constexpr (index + 1 < std::size(names))
        defineCursor<index + 1>(cursors);
}
// clang-format on

Object* createImage(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                    std::size_t bitsPerPixel, std::size_t pitch, Object* colorSpace, std::uint32_t bitmapInfo,
                    Object* provider, const double* decode, bool interpolate, std::int32_t intent) {
    EXPECT_TRUE(bitsPerComponent == 8 && bitsPerPixel == 32 && bitmapInfo == 6)
        << "not skip, red, green, blue";
    EXPECT_TRUE(colorSpace == shared("CGColorSpace") && !decode && interpolate && intent == 0);
    auto& image = create<Image>("CGImage");
    image.width = width;
    image.height = height;
    image.pitch = pitch;
    // The image holds its own reference, so the caller may release the provider before the image.
    image.provider = &as<DataProvider>(retain(provider));
    // The last row counts with its full pitch as well. An image that starts 30 pixels into the
    // last rows of a buffer would reach 30 * 4 = 120 bytes past the end.
    EXPECT_TRUE(width > 0 && height > 0 && 4 * width <= pitch &&
                pitch * height <= image.provider->bytes.size());
    return &image;
}

void drawImage(Object* context, Rect rect, Object* object) {
    const Image& image = as<Image>(object);
    ASSERT_EQ(context, shared("CGContext"));
    ASSERT_TRUE(rect.width == double(image.width) && rect.height == double(image.height)) << "scaled";
    const std::vector copy(image.provider->bytes.begin(), image.provider->bytes.end()); // All may be read.
    for (std::size_t row = 0; row < image.height; ++row) {
        for (std::size_t column = 0; column < image.width; ++column) {
            const std::uint8_t* const pixel = &copy[row * image.pitch + 4 * column];
            // Row 0 of the image goes to the top of the rectangle: with y = 20 and a height of 8
            // it lands on screen row 27. The first byte of a pixel is skipped, the next three are
            // red, green and blue.
            viewBeingDrawn->screen[{int(rect.x) + int(column), int(rect.y + rect.height) - 1 - int(row)}] =
                std::uint32_t(pixel[1] << 16 | pixel[2] << 8 | pixel[3]);
        }
    }
}

Object* createDataProvider(void* /*info*/, const std::uint8_t* bytes, std::size_t size, void* /*release*/) {
    auto& provider = create<DataProvider>("CGDataProvider");
    // The span remains in lentBytes after the provider is gone, so a test can check its limits
    // later.
    system().lentBytes = provider.bytes = {bytes, size};
    return &provider;
}

} // namespace

void View::dealloc() {
    EXPECT_TRUE(trackingAreas.empty()) << "a tracking area outlives its owner";
    // Each removal takes the child out of subviews, which ends the loop.
    while (!subviews.empty())
        removeFromSuperview(*subviews.back());
    if (ownWindow)
        release(ownWindow);
}

void defineAppKit() {
    defineView();
    defineEvent();
    // clang-format off
    Define<> cursors("NSCursor");
    cursors("+hide", [](Class&) { note("hide"); })
           ("+unhide", [](Class&) { note("unhide"); })
           ("+pop", [](Class&) { note("pop"); });
    defineCursor<0>(cursors);
    Define<Window>("NSWindow")
        ("makeFirstResponder:", [](Window& self, Object* view) {
            // NSView itself answers 0 here, so a view becomes first responder only if its class
            // overrides the method. The result is 1 in either case.
            if (message<BOOL>(view, "acceptsFirstResponder"))
                self.firstResponder = view;
            return BOOL(1);
        })
        ("setAcceptsMouseMovedEvents:", [](Window& self, BOOL on) { self.acceptsMouseMovedEvents = on; });
    Define<TrackingArea>("NSTrackingArea")
        ("initWithRect:options:owner:userInfo:",
         [](TrackingArea& self, Rect rect, std::uint64_t options, Object* owner, Object*) -> Object* {
            self.rect = rect;
            self.options = options;
            self.owner = owner;
            return &self;
        });
    Define<>("NSColorSpace")
        ("+sRGBColorSpace", [](Class&) { return autorelease(&create("NSColorSpace")); })
        ("CGColorSpace", [](Object&) { return shared("CGColorSpace"); });
    Define<>("NSGraphicsContext")
        ("+currentContext", [](Class&) { return viewBeingDrawn ? shared("NSGraphicsContext") : nullptr; })
        ("CGContext", [](Object&) { return shared("CGContext"); });
    Define<>("CALayer")
        ("setContentsFormat:", [](Object&, Object* format) {
            const std::u16string& text = as<String>(format).text;
            note("format " + std::string(text.begin(), text.end()));
        });
    // clang-format on
    Define<>("CGColorSpace");
    Define<>("CGContext");
    Define<Image>("CGImage");
    Define<DataProvider>("CGDataProvider");
}

Symbols coreGraphicsSymbols() {
    // The loader finds the functions by these names, and a test can make one of them missing by
    // the same name.
    return {
        {"CGContextDrawImage", address(drawImage)},
        {"CGImageCreate", address(createImage)},
        {"CGImageRelease", address([](Object* image) { release(&as<Image>(image)); })},
        {"CGDataProviderCreateWithData", address(createDataProvider)},
        {"CGDataProviderRelease", address([](Object* provider) { release(&as<DataProvider>(provider)); })}};
}

View& createHostView(Point origin) {
    system();
    auto& view = create<View>("NSView");
    view.frame = {origin.x, origin.y, 1000, 1000};
    // The host view owns this window and releases it in dealloc. The caller owns the host view and
    // has to release it.
    view.ownWindow = &create<Window>("NSWindow");
    return view;
}

void sendEvent(View& view, const std::string& selector, const EventFields& fields) {
    const ScopedPool pool;
    auto& event = create<Event>("NSEvent");
    // Assigns the EventFields part alone and leaves the Object part, with its class and reference
    // count, untouched.
    static_cast<EventFields&>(event) = fields;
    event.selector = selector;
    message(&view, selector, autorelease(&event));
}

void display(View& view) {
    const ScopedPool pool;
    // The flag is cleared before the messages go out, so a size change during layout is kept for
    // the next display.
    if (std::exchange(view.needsLayout, false)) {
        message(&view, "layout");
        message(&view, "updateTrackingAreas");
        view.screen.clear();
        view.invalidRects = {message<Rect>(&view, "bounds")};
    }
    // The list is taken first: a rectangle invalidated while drawing waits for the next display
    // and does not disturb this loop. Several rectangles lead to as many drawRect: messages.
    for (const Rect& rect : std::exchange(view.invalidRects, {})) {
        message(&view, "viewWillDraw");
        viewBeingDrawn = &view;
        message(&view, "drawRect:", rect);
        viewBeingDrawn = nullptr;
    }
}

} // namespace stand_in
