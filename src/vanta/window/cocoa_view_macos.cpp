/*
 * Builds an NSView subclass at run time and routes its messages to a CocoaWindow. Methods that
 * need the window open a Call, which reads the record's address from the view's instance variable;
 * a null record means that the editor is closed, and no handler then runs. The class is registered
 * first, initialize makes a view of it and a timer, and detach cuts the view loose. Because a
 * handler may lead to detach, code that runs after one must look the record up again.
 */
#include "vanta/window/cocoa_view.h"

#include "macos/appkit.h"
#include "vanta/core/fp_guard.h"
#include "vanta/core/random.h"
#include "vanta/window/cocoa_window.h"

#include <bit>

namespace vanta {

using namespace macos;

namespace {

constexpr double tickSeconds = 1.0 / 60;
constexpr const char* recordVariable = "this";
constexpr Selector<void(id)> timerSelector{"onTimer:"};
constexpr NSInteger middleButtonNumber = 2;

/// The scope of one of the view's methods. The host may close the editor from inside it, so it keeps the view
/// alive, and looks the record up anew each time.
class Call : Pinned {
public:
    // record() reads view_, so view_ must stay declared before keptView_. A view without a record
    // is not retained, since messages may still reach it while it is being deallocated.
    explicit Call(id view) : view_(view), keptView_(record() ? retain(view) : nullptr) {}

    /// Null once the window is closed.
    VantaCustomView* record() const {
        void* address = nullptr;
        cocoa().object_getInstanceVariable(view_, recordVariable, &address);
        return static_cast<VantaCustomView*>(address);
    }
    CocoaWindow* window() const {
        const VantaCustomView* const found = record();
        return found ? &found->window() : nullptr;
    }
    Super super() const { return {view_, classNamed("NSView")}; }

private:
    // Declared first and so destroyed last: it still covers the release of keptView_, which may be
    // the view's end.
    FPGuard guard_;
    id view_;
    Retained keptView_;
};

void keyDown(id self, SEL, id event) {
    const Call call(self);
    CocoaWindow* const window = call.window();
    // Should the handler close the editor and decline the key, call still holds the view, so
    // NSView's method has a live receiver.
    if (!window || !window->handleKeyEvent(event, true))
        sendSuper(call.super(), sel::keyDown, event); // Up the responder chain, to the host.
}

void keyUp(id self, SEL, id event) {
    if (const Call call(self); CocoaWindow* const window = call.window())
        window->handleKeyEvent(event, false);
}

constexpr bool pressed = false;
constexpr bool released = true;

template <MouseButton button, bool isRelease>
void mouseButton(id self, SEL, id event) {
    const Call call(self);
    CocoaWindow* const window = call.window();
    // Every button beyond the second arrives at the middle button's methods.
    if (window && (button != MouseButton::middle || send(event, sel::buttonNumber) == middleButtonNumber))
        window->handleMouseClicks(event, button, isRelease);
}

// The runtime calls plain functions, which cannot carry a handler along, so each handler gets its
// own instance.
template <void (CocoaWindow::*handler)(id)>
void passEvent(id self, SEL, id event) {
    if (const Call call(self); CocoaWindow* const window = call.window())
        (window->*handler)(event);
}

template <void (CocoaWindow::*handler)()>
void notify(id self, SEL, id /*sender*/) {
    if (const Call call(self); CocoaWindow* const window = call.window())
        (window->*handler)();
}

template <BOOL value>
BOOL answer(id, SEL) {
    return value;
}

/// The click that activates the host's window also reaches the control under it.
BOOL acceptsFirstMouse(id, SEL, id /*event*/) {
    return yes;
}

void viewDidMoveToWindow(id self, SEL) {
    const Call call(self);
    // AppKit also calls this when the view leaves its window; hostWindow is then null.
    if (id hostWindow = send(self, sel::window); hostWindow && call.record()) {
        send(hostWindow, sel::makeFirstResponder, self);
        // Windows leave out mouse movement by default.
        send(hostWindow, sel::setAcceptsMouseMovedEvents, yes);
    }
}

void layout(id self, SEL) {
    const Call call(self);
    if (CocoaWindow* const window = call.window())
        window->followFrameSize();
    sendSuper(call.super(), sel::layout);
}

void drawRect(id self, SEL, NSRect rect) {
    if (const Call call(self); CocoaWindow* const window = call.window())
        window->drawRect(rect);
}

void viewWillDraw(id self, SEL) {
    const Call call(self);
    if (const CocoaWindow* const window = call.window(); window && window->isLayerBacked()) {
        // Set before each drawing, so that a layer replaced in the meantime has 8 bits per channel
        // too.
        if (id layer = send(self, sel::layer))
            send(layer, sel::setContentsFormat, cocoa().kCAContentsFormatRGBA8Uint);
    }
    sendSuper(call.super(), sel::viewWillDraw);
}

void updateTrackingAreas(id self, SEL) {
    const Call call(self);
    sendSuper(call.super(), sel::updateTrackingAreas);
    if (VantaCustomView* const record = call.record())
        record->renewTrackingArea();
}

/// A row of the view's method table. The runtime's description of its type follows from the function's own.
struct ViewMethod {
    // The encoding gives the result first, then the arguments: v@:@ returns nothing and takes the
    // view, the selector and one more object.
    ViewMethod(const char* name, void (*code)(id, SEL)) : ViewMethod(name, code, "v@:") {}
    ViewMethod(const char* name, void (*code)(id, SEL, id)) : ViewMethod(name, code, "v@:@") {}
    ViewMethod(const char* name, BOOL (*code)(id, SEL)) : ViewMethod(name, code, "c@:") {}
    ViewMethod(const char* name, BOOL (*code)(id, SEL, id)) : ViewMethod(name, code, "c@:@") {}
    ViewMethod(const char* name, void (*code)(id, SEL, NSRect))
        : ViewMethod(name, code, "v@:{_NSRect={_NSPoint=dd}{_NSSize=dd}}") {}
    // The cast loses the function's type, so the encoding must match it; the overloads above see
    // to that pairing.
    template <class Function>
    ViewMethod(const char* name, Function* code, const char* encoding)
        : selector(cocoa().sel_registerName(name)), implementation(reinterpret_cast<IMP>(code)),
          types(encoding) {}

    SEL selector;
    IMP implementation;
    const char* types;
};

void addMethods(Class viewClass) {
    // While a button is held, AppKit sends a dragged message in place of mouseMoved:, one kind for
    // each button.
    const auto mouseMoved = passEvent<&CocoaWindow::handleMouseMove>;
    const ViewMethod methods[] = {
        {"keyDown:", keyDown},
        {"keyUp:", keyUp},
        {"mouseDown:", mouseButton<MouseButton::left, pressed>},
        {"mouseUp:", mouseButton<MouseButton::left, released>},
        {"rightMouseDown:", mouseButton<MouseButton::right, pressed>},
        {"rightMouseUp:", mouseButton<MouseButton::right, released>},
        {"otherMouseDown:", mouseButton<MouseButton::middle, pressed>},
        {"otherMouseUp:", mouseButton<MouseButton::middle, released>},
        {"mouseMoved:", mouseMoved},
        {"mouseDragged:", mouseMoved},
        {"rightMouseDragged:", mouseMoved},
        {"otherMouseDragged:", mouseMoved},
        {"acceptsFirstResponder", answer<yes>},
        {"isOpaque", answer<no>},
        {"acceptsFirstMouse:", acceptsFirstMouse},
        {"viewDidMoveToWindow", viewDidMoveToWindow},
        {"layout", layout},
        {"drawRect:", drawRect},
        {timerSelector.name, notify<&CocoaWindow::onTimer>},
        {"viewWillDraw", viewWillDraw},
        {"mouseEntered:", notify<&CocoaWindow::handleMouseEntered>},
        {"mouseExited:", notify<&CocoaWindow::handleMouseExited>},
        {"updateTrackingAreas", updateTrackingAreas},
        {"scrollWheel:", passEvent<&CocoaWindow::handleMouseWheel>},
    };
    for (const ViewMethod& method : methods)
        cocoa().class_addMethod(viewClass, method.selector, method.implementation, method.types);
}

} // namespace

Class VantaCustomView::registerSubclass() {
    const auto name = generateNullTerminatedRandomUUID("VantaCustomView_"); // The runtime keeps a copy.
    Class viewClass = cocoa().objc_allocateClassPair(classNamed("NSView"), name.data(), 0);
    if (!viewClass)
        return nullptr;
    addMethods(viewClass);
    // Variables can only be added between allocation and registration. The alignment is given as a
    // power of two: 8 bytes become 3.
    cocoa().class_addIvar(viewClass, recordVariable, sizeof(void*), std::countr_zero(alignof(void*)), "^v");
    cocoa().objc_registerClassPair(viewClass);
    return viewClass;
}

bool VantaCustomView::initialize(Class viewClass, int width, int height) {
    const NSRect frame{{0, 0}, {double(width), double(height)}};
    // The variable starts as null, so messages that arrive during initWithFrame find no window.
    view_.reset(send(send(viewClass, sel::alloc), sel::initWithFrame, frame));
    if (!view_)
        return false;
    cocoa().object_setInstanceVariable(get(), recordVariable, this);

    // The method returns a timer that the caller does not own, hence the retain.
    timer_ = retain(send(classNamed("NSTimer"), sel::timerWithTimeInterval, tickSeconds, get(),
                         timerSelector.registered(), nullptr, yes));
    // In the common modes it also fires while a menu is open or the mouse is being dragged.
    send(send(classNamed("NSRunLoop"), sel::currentRunLoop), sel::addTimer, timer_.get(),
         cocoa().NSRunLoopCommonModes);
    return true;
}

// A second call does nothing. Call it in the thread that ran initialize, as a timer must be
// invalidated where it was installed.
void VantaCustomView::detach() {
    if (!view_)
        return;
    // Comes first, so that whatever the steps below set off finds no window. The view itself goes
    // last, as get() is needed until then.
    cocoa().object_setInstanceVariable(get(), recordVariable, nullptr);
    send(timer_.get(), sel::invalidate); // Until then the timer retains the view.
    timer_.reset();
    removeTrackingArea();
    send(get(), sel::removeFromSuperview);
    view_.reset();
}

void VantaCustomView::renewTrackingArea() {
    // Two areas at once would report each entry and exit twice.
    removeTrackingArea();
    trackingArea_.reset(send(allocate("NSTrackingArea"), sel::initWithRect, send(get(), sel::bounds),
                             NSTrackingMouseEnteredAndExited | NSTrackingActiveAlways, get(), nullptr));
    send(get(), sel::addTrackingArea, trackingArea_.get());
}

void VantaCustomView::removeTrackingArea() {
    // The local reference keeps the area alive until the view has let go of it.
    if (const Retained area = std::move(trackingArea_))
        send(get(), sel::removeTrackingArea, area.get());
}

} // namespace vanta
