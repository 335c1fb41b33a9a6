#pragma once

#include "tests/macos/stand_in/runtime.h"

#include <optional>
#include <span>

namespace stand_in {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct String : Object {
    std::u16string text;
};

struct EventFields {
    Point location{}; ///< In the window.
    std::uint64_t modifiers = 0;
    std::int64_t buttonNumber = 0;
    std::int64_t clickCount = 1;
    Point delta{};
    std::uint16_t keyCode = 0;
    std::u16string characters{};
};

struct TrackingArea : Object {
    Rect rect;
    std::uint64_t options = 0;
    Object* owner = nullptr; ///< Not retained.
};

struct Window : Object {
    Object* firstResponder = nullptr;
    bool acceptsMouseMovedEvents = false;
};

struct View : Object {
    void dealloc() override;
    Window* findWindow() const { return superview ? superview->findWindow() : ownWindow; }

    Rect frame;
    View* superview = nullptr;
    Window* ownWindow = nullptr; ///< Of a window's content view.
    std::vector<View*> subviews;
    std::vector<TrackingArea*> trackingAreas;
    bool wantsLayer = false;
    bool needsLayout = true;
    std::vector<Rect> invalidRects;

    /// What has been drawn, as 0xRRGGBB by view coordinates, y upwards.
    std::map<std::pair<int, int>, std::uint32_t> screen;
};

/// The state of the machine, which a test sets and reads.
struct System {
    std::optional<std::string> kernelRelease = "19.6.0";
    /// A framework's name or a symbol that cannot be found.
    std::string missing;
    int openLibraries = 0;

    double secondsSinceReferenceDate = 1000;
    std::uint64_t pressedMouseButtons = 0;
    /// The calls that have no other effect here: cursors, layers, and NSView's own versions of its methods.
    std::string journal;
    /// Runs when a key press has come up the responder chain.
    std::function<void()> hostKeyHandler;
    /// What the last image was made from.
    std::span<const std::uint8_t> lentBytes;
};

/// Also defines the classes, the first time.
System& system();

// AppKit's side of things. Each runs in an autorelease pool, as a pass of the event loop does.

/// A host's view, which the caller releases, somewhere inside a window.
View& createHostView(Point origin);
void sendEvent(View& view, const std::string& selector, const EventFields& fields = {});
/// Lets time pass and fires every timer once.
void fireTimers(double seconds);
/// Lays the view out if it needs it, and draws its invalid rectangles.
void display(View& view);

// What the files of the stand-in need of each other.

void defineFoundation();
void defineAppKit();
Symbols coreGraphicsSymbols();
Object* temporaryString(std::u16string_view text);
/// The one instance of its class.
Object* shared(const std::string& className);

struct ScopedPool {
    ~ScopedPool() { release(&pool); }
    Pool& pool = pushPool();
};

} // namespace stand_in
