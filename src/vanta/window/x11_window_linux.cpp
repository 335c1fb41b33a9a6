#include "vanta/core/clock.h"
#include "vanta/core/mutex.h"
#include "vanta/core/thread.h"
#include "vanta/window/window.h"
#include "vanta/window/x11_channel.h"
#include "vanta/window/x11_input.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>

namespace vanta {
namespace {

constexpr long tickNanoseconds = 16'666'666;
constexpr int colorDepth = 24;
/// Larger than any screen. The protocol allows four times as much, whose buffer would exhaust the memory.
constexpr int maxSide = 16384;
constexpr long eventMask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                           EnterWindowMask | LeaveWindowMask | PointerMotionMask | ExposureMask |
                           StructureNotifyMask;

bool isPossibleSize(int width, int height) {
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

/// The visual that takes the editor's pixels as they are; the screen's own when it will do.
Visual* findVisual(Display* display) {
    const int screen = DefaultScreen(display);
    if (DefaultDepth(display, screen) == colorDepth)
        return DefaultVisual(display, screen);
    XVisualInfo match;
    return XMatchVisualInfo(display, screen, colorDepth, TrueColor, &match) ? match.visual : nullptr;
}

/// A child of the host's window with two threads: a timer thread that ticks the editor, and an event thread
/// that delivers input and sizes and paints, and that sleeps while nothing happens.
///
/// Lock order: `dirtyRectangleLock_`, the listener's own, the X lock.
class X11Window final : public IWindow {
public:
    explicit X11Window(IWindowListener& listener) : listener_(listener), pointer_(listener) {}
    ~X11Window() override;

    /// No thread is started unless the window exists.
    bool open(Window parent, vec2i size);

    void close() override;
    void waitEventAndDispatch() override;
    bool terminated() const override { return destroyed_; }
    std::uint32_t getTimeMs() const override;
    void* systemHandle() const override { return std::bit_cast<void*>(window_); }
    bool requestResize(int width, int height, bool alsoResizeParent) override;

private:
    bool createX11Window(Display* display, Window parent, vec2i size);
    bool isRunning() const { return !channel_.stopped() && !destroyed_; }

    void timerLoopFunc();
    box2i gatherDirtyAreas();
    void eventLoopFunc();
    void processEvent(XEvent& event);
    Key lookUpKey(XKeyEvent& event);
    void notifySize(vec2i size);
    void paint(const box2i& exposed);
    void putImage(const box2i& area);

    IWindowListener& listener_;
    X11Channel channel_;
    Window window_ = 0;
    Colormap colormap_ = 0;
    std::atomic<bool> destroyed_{false};
    /// Keeps the timer from adding areas to a frame whose bounds are already known.
    UncheckedMutex dirtyRectangleLock_;

    // The event thread's.
    X11Pointer pointer_;
    ImageRef<RGBA> buffer_;
    Vec<XEvent> events_;

    Thread timerThread_;
    Thread eventThread_;
};

bool X11Window::open(Window parent, vec2i size) {
    bool created = false;
    if (isPossibleSize(size.x, size.y))
        channel_.use([&](Display* display) { created = createX11Window(display, parent, size); });
    if (!created)
        return false;
    notifySize(size);
    timerThread_ = Thread([this] { timerLoopFunc(); });
    eventThread_ = Thread([this] { eventLoopFunc(); });
    return true;
}

bool X11Window::createX11Window(Display* display, Window parent, vec2i size) {
    Visual* const visual = findVisual(display);
    if (!visual)
        return false;
    const Window root = DefaultRootWindow(display);
    colormap_ = XCreateColormap(display, root, visual, AllocNone);

    XSetWindowAttributes attributes{};
    attributes.border_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.event_mask = eventMask;
    attributes.colormap = colormap_;
    window_ =
        XCreateWindow(display, parent ? parent : root, 0, 0, unsigned(size.x), unsigned(size.y), 0,
                      colorDepth, InputOutput, visual, CWBorderPixel | CWEventMask | CWColormap, &attributes);
    channel_.subscribe(window_);

    // Without it a window manager closes a window that has no parent by cutting the connection.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window_, &deleteWindow, 1);
    XMapRaised(display, window_);

    // The requests above fail in silence; this one waits for an answer, which only a real window gives.
    XWindowAttributes answer;
    return XGetWindowAttributes(display, window_, &answer) != 0;
}

void X11Window::close() {
    if (channel_.stopped())
        return;
    channel_.stop();
    channel_.use([this](Display* display) {
        XDestroyWindow(display, window_);
        XFreeColormap(display, colormap_);
        XSync(display, False); // The host goes on to destroy the parent, on a connection of its own.
    });
}

X11Window::~X11Window() {
    close();
    eventThread_.join();
    timerThread_.join();
}

std::uint32_t X11Window::getTimeMs() const {
    return std::uint32_t(monotonicMicroseconds() / 1000);
}

bool X11Window::requestResize(int width, int height, bool /*alsoResizeParent*/) {
    return isPossibleSize(width, height) && isRunning() && channel_.use([&](Display* display) {
        XResizeWindow(display, window_, unsigned(width), unsigned(height));
    });
}

void X11Window::timerLoopFunc() {
    const double creation = monotonicSeconds();
    for (double lastTick = creation; isRunning(); channel_.sleep(tickNanoseconds)) {
        const double now = monotonicSeconds();
        listener_.onAnimate(now - lastTick, now - creation);
        lastTick = now;
        if (!gatherDirtyAreas().empty())
            channel_.post(XEvent{Expose}); // Of no area: `paint` asks what is dirty by then.
    }
}

box2i X11Window::gatherDirtyAreas() {
    const ScopedLock lock(dirtyRectangleLock_);
    listener_.recomputeDirtyAreas();
    return listener_.getDirtyRectangle();
}

void X11Window::eventLoopFunc() {
    while (isRunning())
        waitEventAndDispatch();
}

// However many sizes and exposures have piled up behind a slow frame, they cost one layout and one frame.
void X11Window::waitEventAndDispatch() {
    channel_.waitForEvents(events_);
    std::optional<vec2i> size;
    std::optional<box2i> exposed;
    for (XEvent& event : events_) {
        if (event.type == ConfigureNotify) {
            size = {std::min(event.xconfigure.width, maxSide), std::min(event.xconfigure.height, maxSide)};
        } else if (event.type == Expose) {
            const XExposeEvent& area = event.xexpose;
            exposed =
                exposed.value_or(box2i{}).expand(box2i::rectangle(area.x, area.y, area.width, area.height));
        } else if (isRunning()) {
            processEvent(event);
        }
    }
    if (size && isRunning())
        notifySize(*size);
    if (exposed && isRunning())
        paint(*exposed);
}

void X11Window::processEvent(XEvent& event) {
    switch (event.type) {
    case KeyPress: listener_.onKeyDown(lookUpKey(event.xkey)); break;
    case KeyRelease: listener_.onKeyUp(lookUpKey(event.xkey)); break;
    case ButtonPress: pointer_.press(event.xbutton); break;
    case ButtonRelease: pointer_.release(event.xbutton); break;
    case MotionNotify: pointer_.move(event.xmotion); break;
    case EnterNotify: pointer_.enter(event.xcrossing); break;
    case LeaveNotify: listener_.onMouseExitedWindow(); break;
    case DestroyNotify:
        destroyed_ = true;
        listener_.onMouseCaptureCancelled();
        break;
    default: break;
    }
}

Key X11Window::lookUpKey(XKeyEvent& event) {
    KeySym keysym = NoSymbol;
    channel_.use([&](Display*) { XLookupString(&event, nullptr, 0, &keysym, nullptr); });
    return convertKeyFromX11(keysym);
}

void X11Window::notifySize(vec2i size) {
    if (size != vec2i{buffer_.w, buffer_.h})
        buffer_ = listener_.onResized(size.x, size.y);
}

void X11Window::paint(const box2i& exposed) {
    box2i area;
    {
        const ScopedLock lock(dirtyRectangleLock_);
        area = exposed.expand(gatherDirtyAreas());
        listener_.onDraw(WindowPixelFormat::BGRA8);
    }
    putImage(buffer_.clip(area));
}

void X11Window::putImage(const box2i& area) {
    XImage image{};
    image.width = buffer_.w;
    image.height = buffer_.h;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(buffer_.pixels);
    image.byte_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = colorDepth;
    image.bytes_per_line = int(buffer_.pitch);
    if (area.empty() || !XInitImage(&image))
        return;
    channel_.use([&](Display* display) {
        GC context = XCreateGC(display, window_, 0, nullptr); // Costs no round trip.
        XPutImage(display, window_, context, &image, area.min.x, area.min.y, area.min.x, area.min.y,
                  unsigned(area.width()), unsigned(area.height()));
        XFreeGC(display, context);
    });
}

} // namespace

Owned<IWindow> createWindow(WindowUsage /*usage*/, void* parent, IWindowListener& listener,
                            GraphicsBackend backend, int width, int height) {
    if (backend != GraphicsBackend::automatic && backend != GraphicsBackend::x11)
        return nullptr;
    Owned<X11Window> window = mallocNew<X11Window>(listener);
    if (!window->open(std::bit_cast<Window>(parent), {width, height}))
        return nullptr;
    return window;
}

} // namespace vanta
