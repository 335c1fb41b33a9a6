#pragma once

#include "vanta/client/graphics.h"
#include "vanta/core/memory.h"
#include "vanta/graphics/image_ref.h"
#include "vanta/math/box.h"
#include "vanta/window/input.h"

#include <cstdint>

namespace vanta {

/// The byte order in which `IWindowListener::onDraw` leaves the pixels of the window buffer.
enum class WindowPixelFormat { BGRA8, ARGB8, RGBA8 };

enum class WindowUsage {
    host, ///< A child of a window that the host gives.
};

/// What a platform window calls on the editor. Coordinates are window pixels, y downwards. A window may call
/// from several threads: the listener lets one in at a time.
class IWindowListener {
public:
    /// The input operations return whether the event was used.
    virtual bool onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) = 0;
    virtual bool onMouseRelease(int x, int y, MouseButton button, MouseState state) = 0;
    /// In wheel steps; +1 is up.
    virtual bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) = 0;
    virtual void onMouseMove(int x, int y, int dx, int dy, MouseState state) = 0;
    /// Called again for each auto-repeat.
    virtual bool onKeyDown(Key key) = 0;
    virtual bool onKeyUp(Key key) = 0;

    /// Redraws the areas gathered by `recomputeDirtyAreas` into the buffer of the last `onResized`.
    virtual void onDraw(WindowPixelFormat format) = 0;
    /// Returns the buffer to show from now on, which the listener owns until the next call.
    virtual ImageRef<RGBA> onResized(int width, int height) = 0;
    /// Adds what was marked dirty since the last call to the areas of the next `onDraw`.
    virtual void recomputeDirtyAreas() = 0;
    /// The bounds of what the next `onDraw` changes; empty when there is nothing to show.
    virtual box2i getDirtyRectangle() = 0;

    /// The release of the held button will never arrive.
    virtual void onMouseCaptureCancelled() = 0;
    virtual void onMouseExitedWindow() = 0;
    /// About 60 times a second, with the seconds since the last tick and since the window was created.
    virtual void onAnimate(double dt, double time) = 0;
    virtual MouseCursor getMouseCursor() = 0;

protected:
    ~IWindowListener() = default;
};

/// What the editor asks of a platform window.
class IWindow {
public:
    /// Closes the window and joins its threads, so it never runs inside a listener call.
    virtual ~IWindow() = default;

    /// Takes the window off the screen and stops its events and ticks, without waiting for anything. A host
    /// may close the editor from inside a listener call; the object is then destroyed later.
    virtual void close() = 0;

    /// Waits for the window's next events and hands them to the listener. The editor has no need of it, as
    /// every window delivers its events by itself.
    virtual void waitEventAndDispatch() = 0;
    /// Whether the window system has destroyed the window.
    virtual bool terminated() const = 0;
    /// A millisecond clock that wraps.
    virtual std::uint32_t getTimeMs() const = 0;
    virtual void* systemHandle() const = 0;
    /// The new size reaches the listener through `onResized`, during the call or after it. Only the Win32
    /// window honours `alsoResizeParent`, which grows the host's windows by the same amount.
    virtual bool requestResize(int width, int height, bool alsoResizeParent) = 0;
};

/// Opens this platform's window inside `parent` and calls `onResized` once. Null when the window cannot be
/// opened, or when `backend` is neither `automatic` nor this platform's. Each platform's file defines it.
Owned<IWindow> createWindow(WindowUsage usage, void* parent, IWindowListener& listener,
                            GraphicsBackend backend, int width, int height);

} // namespace vanta
