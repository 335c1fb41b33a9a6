#include "vanta/gui/window_listener.h"

namespace vanta {

bool GUIGraphics::WindowListener::isCallerInside() {
    const ScopedTryLock lock(lock_);
    return lock && openTurns_ > 0;
}

bool GUIGraphics::WindowListener::onMouseClick(int x, int y, MouseButton button, bool isDoubleClick,
                                               MouseState state) {
    const Turn turn(*this);
    if (context_.takeDoubleClickShield() && isDoubleClick)
        return true;
    const vec2i point = toUI(x, y);
    const bool handled = root_.mouseClick(point.x, point.y, button, isDoubleClick, state);
    if (!handled)
        context_.looseFocus();
    return handled;
}

bool GUIGraphics::WindowListener::onMouseRelease(int x, int y, MouseButton, MouseState state) {
    const Turn turn(*this);
    if (context_.dragged()) {
        context_.stopDragging();
        const vec2i point = toUI(x, y);
        if (!root_.mouseMove(point.x, point.y, 0, 0, state))
            context_.setMouseOver(nullptr);
    }
    return true;
}

bool GUIGraphics::WindowListener::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY,
                                               MouseState state) {
    const Turn turn(*this);
    const vec2i point = toUI(x, y);
    if (UIElement* const dragged = context_.dragged()) {
        const vec2i local = point - dragged->position().min;
        if (dragged->onMouseWheel(local.x, local.y, wheelDeltaX, wheelDeltaY, state))
            return true;
    }
    return root_.mouseWheel(point.x, point.y, wheelDeltaX, wheelDeltaY, state);
}

void GUIGraphics::WindowListener::onMouseMove(int x, int y, int dx, int dy, MouseState state) {
    const Turn turn(*this);
    const vec2i point = toUI(x, y);
    root_.mouseMove(point.x, point.y, dx, dy, state);
}

bool GUIGraphics::WindowListener::onKeyDown(Key key) {
    const Turn turn(*this);
    return (context_.focused() && context_.focused()->onKeyDown(key)) || root_.keyDown(key);
}

bool GUIGraphics::WindowListener::onKeyUp(Key key) {
    const Turn turn(*this);
    return (context_.focused() && context_.focused()->onKeyUp(key)) || root_.keyUp(key);
}

void GUIGraphics::WindowListener::onDraw(WindowPixelFormat format) {
    const Turn turn(*this);
    root_.doDraw(format);
}

ImageRef<RGBA> GUIGraphics::WindowListener::onResized(int width, int height) {
    const Turn turn(*this);
    return root_.doResize({width, height});
}

void GUIGraphics::WindowListener::recomputeDirtyAreas() {
    const Turn turn(*this);
    root_.pipeline_.recomputeDirtyAreas();
}

box2i GUIGraphics::WindowListener::getDirtyRectangle() {
    const Turn turn(*this);
    return root_.pipeline_.getDirtyRectangle();
}

void GUIGraphics::WindowListener::onMouseCaptureCancelled() {
    const Turn turn(*this);
    context_.stopDragging();
}

void GUIGraphics::WindowListener::onMouseExitedWindow() {
    const Turn turn(*this);
    if (!context_.dragged())
        context_.setMouseOver(nullptr);
}

void GUIGraphics::WindowListener::onAnimate(double dt, double time) {
    const Turn turn(*this);
    root_.animate(dt, time);
}

MouseCursor GUIGraphics::WindowListener::getMouseCursor() {
    const Turn turn(*this);
    if (const UIElement* const dragged = context_.dragged())
        return dragged->cursorWhenDragged();
    const UIElement* const hovered = context_.mouseOver();
    return hovered ? hovered->cursorWhenMouseOver() : MouseCursor::arrow;
}

} // namespace vanta
