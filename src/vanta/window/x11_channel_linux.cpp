#include "vanta/window/x11_channel.h"

#include <X11/XKBlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

// Last, because it defines `min` and `max` as macros.
#include <X11/Xlibint.h>

namespace vanta {
namespace {

/// Plain data, so that loading and unloading the module run no code for it.
struct Connection {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    Display* display = nullptr;
    X11Channel* channels = nullptr;
    // The display that our I/O error handler lets go on, from its installation until the display closes.
    // Written under the X lock, read by the handler on any thread, which holds the X lock only for this one.
    std::atomic<Display*> spared = nullptr;
};

constinit Connection connection;

struct XLock : Pinned {
    XLock() { pthread_mutex_lock(&connection.lock); }
    ~XLock() { pthread_mutex_unlock(&connection.lock); }
};

bool isLost(Display* display) {
    return (display->flags & XlibDisplayIOError) != 0;
}

/// When the server goes away in the middle of a call, Xlib first calls the process's I/O error handler. If
/// that returns, Xlib ends the process unless the display has an exit handler, which may return: Xlib then
/// fails that call and every later one on the display. libX11 has had it since 1.7; it is looked up by name,
/// so that the module still loads where it is older, and the process still ends there. False where it is.
bool setExitHandler(Display* display, void (*handler)(Display*, void*)) {
    using SetIOErrorExitHandler = void (*)(Display*, void (*)(Display*, void*), void*);
    void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    const auto set = reinterpret_cast<SetIOErrorExitHandler>(dlsym(library, "XSetIOErrorExitHandler"));
    dlclose(library); // Only a count: the module itself keeps libX11 loaded.
    if (set)
        set(display, handler, nullptr);
    return set != nullptr;
}

/// The process's I/O error handler while the connection is open in a host that installed none. Xlib calls it
/// on the thread that found the server gone, inside its call. Our display's exit handler then takes over;
/// every other display gets libX11's own handler, which ends the process as before.
int onIOError(Display* display) {
    if (display == connection.spared.load())
        return 0;
    return _XDefaultIOError(display);
}

bool hasDefaultIOErrorHandler() {
    return !_XIOErrorFunction || _XIOErrorFunction == _XDefaultIOError;
}

/// libX11's own I/O error handler ends the process before any exit handler runs, so where the host has left
/// it in place, ours stands in for it while the connection is open. A handler of the host's own is its
/// business, and is left as it is. A host sets its handler on its main thread, where editors also open and
/// close, so it does not change between the look and the change.
void spareFromIOErrors(Display* display) {
    if (!hasDefaultIOErrorHandler())
        return;
    connection.spared = display;
    XSetIOErrorHandler(onIOError);
}

/// Puts libX11's own handler back unless the host has replaced ours since, so that the process keeps no
/// pointer into a module that may be unloaded next.
void stopSparing() {
    if (_XIOErrorFunction == onIOError)
        XSetIOErrorHandler(nullptr);
    connection.spared = nullptr;
}

Display* openDisplay(void (*onLoss)(Display*, void*)) {
    Display* const display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    if (setExitHandler(display, onLoss))
        spareFromIOErrors(display);

    // Xlib's one error handler belongs to the whole process and exits by default. An error that the display's
    // own decoder turns down never gets that far, and the decoders go away with the display.
    constexpr int numErrorCodes = 256;
    for (int code = 1; code < numErrorCodes; ++code)
        XESetWireToError(display, code, [](Display*, XErrorEvent*, xError*) -> Bool { return False; });

    // A held key then repeats its press without releases in between.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    return display;
}

int createSignal() {
    return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

} // namespace

X11Channel::X11Channel() : mailSignal_(createSignal()), stopSignal_(createSignal()) {
    const XLock lock;
    if (!connection.display)
        connection.display = openDisplay([](Display* display, void*) {
            // Xlib hands over the display locked to this thread alone, as to a process about to exit. This
            // one goes on, and must be able to close the display from any thread.
            XUnlockDisplay(display);
            loseServer();
        });
    next_ = std::exchange(connection.channels, this);
}

X11Channel::~X11Channel() {
    const XLock lock;
    if (connection.channels == this && !next_ && connection.display) {
        checkServer();
        XCloseDisplay(std::exchange(connection.display, nullptr));
        stopSparing(); // Only now: closing may find the server gone.
    }
    X11Channel** link = &connection.channels;
    while (*link != this)
        link = &(*link)->next_;
    *link = next_;

    for (const int signal : {mailSignal_, stopSignal_}) {
        if (signal >= 0)
            ::close(signal);
    }
}

// Xlib ends the process when it finds its socket closed, so the socket is looked at before Xlib is called.
bool X11Channel::checkServer() {
    Display* const display = connection.display;
    if (!display || isLost(display))
        return false;
    pollfd socket{ConnectionNumber(display), POLLRDHUP, 0};
    if (poll(&socket, 1, 0) <= 0)
        return true;

    display->flags = display->flags | XlibDisplayIOError; // It then closes without a word to the server.
    loseServer();
    return false;
}

// Inside an Xlib call, and so under the X lock, when it is the display's exit handler.
void X11Channel::loseServer() {
    for (X11Channel* channel = connection.channels; channel; channel = channel->next_)
        channel->deliver(XEvent{DestroyNotify});
}

bool X11Channel::use(FunctionRef<void(Display*)> calls) {
    const XLock lock;
    if (mailSignal_ < 0 || stopSignal_ < 0 || !checkServer())
        return false;
    calls(connection.display);
    if (!isLost(connection.display)) // Lost during `calls`, it has told every channel.
        distributeEvents(connection.display);
    return true;
}

// Any Xlib call may read events of any window off the socket, where their thread would wait for them in vain.
void X11Channel::distributeEvents(Display* display) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            continue;
        }
        for (X11Channel* channel = connection.channels; channel; channel = channel->next_) {
            if (channel->window_ == event.xany.window)
                channel->deliver(event);
        }
    }
}

void X11Channel::deliver(const XEvent& event) {
    if (mail_.empty())
        eventfd_write(mailSignal_, 1);
    mail_.pushBack(event);
}

void X11Channel::post(const XEvent& event) {
    const XLock lock;
    deliver(event);
}

void X11Channel::waitForEvents(Vec<XEvent>& events) {
    int socket = -1; // Which `poll` ignores.
    use([&](Display* display) { socket = ConnectionNumber(display); });
    pollfd sources[] = {{socket, POLLIN, 0}, {mailSignal_, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    poll(sources, std::size(sources), -1);

    const XLock lock;
    if (checkServer())
        distributeEvents(connection.display);
    eventfd_t count = 0;
    eventfd_read(mailSignal_, &count);
    events.clear();
    events.swap(mail_);
}

void X11Channel::sleep(long nanoseconds) const {
    pollfd source{stopSignal_, POLLIN, 0};
    const timespec duration{0, nanoseconds};
    ppoll(&source, 1, &duration, nullptr);
}

void X11Channel::stop() {
    stopped_ = true;
    eventfd_write(stopSignal_, 1);
}

} // namespace vanta
