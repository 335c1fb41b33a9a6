#pragma once

#include "vanta/core/mutex.h"
#include "vanta/gui/graphics.h"

namespace vanta {

/// Hands a window's calls to the widget tree, one at a time and in UI coordinates.
class GUIGraphics::WindowListener final : public IWindowListener {
public:
    /// Sole use of the tree and the frame pipeline for a scope; may be nested. It is the outermost lock of
    /// the editor, and widgets call the host while it is held.
    class Turn {
    public:
        explicit Turn(WindowListener& listener) : listener_(listener), lock_(listener.lock_) {
            ++listener_.openTurns_;
        }
        ~Turn() { --listener_.openTurns_; }

    private:
        WindowListener& listener_;
        ScopedLock lock_;
    };

    explicit WindowListener(GUIGraphics& root) : root_(root), context_(root.context()) {}

    /// Whether the calling thread has a turn. Never waits.
    bool isCallerInside();

    bool onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    bool onMouseRelease(int x, int y, MouseButton button, MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) override;
    void onMouseMove(int x, int y, int dx, int dy, MouseState state) override;
    bool onKeyDown(Key key) override;
    bool onKeyUp(Key key) override;
    void onDraw(WindowPixelFormat format) override;
    ImageRef<RGBA> onResized(int width, int height) override;
    void recomputeDirtyAreas() override;
    box2i getDirtyRectangle() override;
    void onMouseCaptureCancelled() override;
    void onMouseExitedWindow() override;
    void onAnimate(double dt, double time) override;
    MouseCursor getMouseCursor() override;

private:
    vec2i toUI(int x, int y) const { return vec2i{x, y} - root_.pipeline_.uiArea().min; }

    GUIGraphics& root_;
    UIContext& context_;
    UncheckedMutex lock_;
    int openTurns_ = 0;
};

} // namespace vanta
