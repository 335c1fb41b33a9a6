#pragma once

#include "vanta/core/function_ref.h"
#include "vanta/core/pinned.h"
#include "vanta/core/vec.h"

#include <X11/Xlib.h>

#include <atomic>

namespace vanta {

/// One window's share of the display connection that all editor windows of the process use. The first channel
/// opens the display and the last one closes it. The connection is not the host's, every Xlib call on it is
/// made under one lock, and its errors are dropped before they reach the process's error handler, which is
/// never touched. Losing the server ends every window on the connection, but not the process, with a libX11
/// that lets a display decide that (1.7 and later). Where the host has left libX11's own I/O error handler in
/// place, which would end the process first, one that spares this connection stands in for it while it is
/// open.
class X11Channel : Pinned {
public:
    X11Channel();
    ~X11Channel();

    /// Runs `calls` under the X lock and sends its requests off; false, without running it, when there is no
    /// display or the server has gone. The X lock is the innermost of all: `calls` only talks to Xlib.
    bool use(FunctionRef<void(Display*)> calls);

    /// Has the events of `window` delivered to this channel. Called inside `use`.
    void subscribe(Window window) { window_ = window; }
    /// Delivers an event without a trip through the server.
    void post(const XEvent& event);
    /// Sleeps until there may be events or the channel is stopped, and replaces `events` with those that
    /// came. The loss of the server arrives as a DestroyNotify.
    void waitForEvents(Vec<XEvent>& events);
    /// Sleeps for that long, or until the channel is stopped.
    void sleep(long nanoseconds) const;

    /// Ends every sleep, now and from now on.
    void stop();
    bool stopped() const { return stopped_; }

private:
    /// Whether the server is there; when it is first found gone, every channel is told.
    static bool checkServer();
    /// Tells every channel, each as its window's destruction.
    static void loseServer();
    static void distributeEvents(Display* display);
    void deliver(const XEvent& event);

    // Event descriptors, readable once there is mail and once the channel is stopped.
    const int mailSignal_;
    const int stopSignal_;
    std::atomic<bool> stopped_{false};

    // Guarded by the X lock.
    X11Channel* next_ = nullptr;
    Window window_ = 0;
    Vec<XEvent> mail_;
};

} // namespace vanta
