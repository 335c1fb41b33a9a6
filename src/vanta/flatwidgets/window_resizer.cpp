/*
 * Turns drags of the corner grip into requests for a new editor size, and draws the grip as three
 * stripes. A click records the size from which the drag counts. A refused request starts a
 * countdown that changes the grip's colour until onAnimate has run it down.
 */
#include "vanta/flatwidgets/window_resizer.h"

namespace vanta {
namespace {

/// A diagonal stripe from the right edge to the bottom edge, between two fractions of the way to the corner.
struct Stripe {
    float from;
    float to;
};

// In an element of 20 by 20, the middle stripe has the corners (20, 8), (8, 20), (12, 20) and (20,
// 12).
constexpr Stripe stripes[] = {{0, 0.2f}, {0.4f, 0.6f}, {0.8f, 1}};

} // namespace

UIWindowResizer::UIWindowResizer(UIContext& context)
    : UIElement(context, UIElementFlags::drawsRaw | UIElementFlags::animated) {
    setCursorWhenMouseOver(MouseCursor::resizeDiagonal);
    setCursorWhenDragged(MouseCursor::resizeDiagonal);
}

bool UIWindowResizer::contains(int x, int y) const {
    return context().isUIResizable() && UIElement::contains(x, y);
}

Click UIWindowResizer::onMouseClick(int /*x*/, int /*y*/, MouseButton /*button*/, bool /*isDoubleClick*/,
                                    MouseState /*state*/) {
    draggedSize_ = context().getUISizeInPixelsUser();
    return Click::startDrag;
}

void UIWindowResizer::onMouseDrag(int /*x*/, int /*y*/, int dx, int dy, MouseState /*state*/) {
    // The sum is kept as it was before the step to a valid size. If the valid size were stored
    // instead, motions too small to reach the next one would be lost rather than add up.
    draggedSize_ = draggedSize_ + vec2i{dx, dy};
    const vec2i size = context().getUINearestValidSize(draggedSize_);
    if (!context().requestUIResize(size.x, size.y)) {
        // Each further refusal starts the full time again.
        failureCountdown_ = failureDisplayTime;
        setDirtyWhole();
    }
}

void UIWindowResizer::onAnimate(double dt, double /*time*/) {
    if (failureCountdown_ <= 0)
        return;
    failureCountdown_ -= float(dt);
    // The colour changes only as the countdown ends, so the steps before that need no redraw.
    if (failureCountdown_ <= 0)
        setDirtyWhole();
}

// The first match wins: a refusal shows even during the drag that caused it, and a drag hides the
// hover.
RGBA UIWindowResizer::currentColor() const {
    if (failureCountdown_ > 0)
        return colorCannotResize;
    if (isDragged())
        return colorDragged;
    return isMouseOver() ? colorHovered : color;
}

void UIWindowResizer::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const auto right = float(width());
    const auto bottom = float(height());
    for (const box2i& area : dirtyRects) {
        canvas_.initialize(rawMap.cropped(area));
        // The canvas covers only the dirty area, with its origin at the area's corner. Shifting
        // back by that corner lets the stripes be drawn in the element's coordinates, whichever
        // part is redrawn.
        canvas_.translate(float(-area.min.x), float(-area.min.y));
        canvas_.fillStyle(currentColor());
        canvas_.beginPath();
        for (const Stripe& stripe : stripes) {
            canvas_.moveTo(right, stripe.from * bottom);
            canvas_.lineTo(stripe.from * right, bottom);
            canvas_.lineTo(stripe.to * right, bottom);
            canvas_.lineTo(right, stripe.to * bottom);
        }
        canvas_.fill();
    }
}

} // namespace vanta
