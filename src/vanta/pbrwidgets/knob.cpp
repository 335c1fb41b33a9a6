/*
 * Turns mouse input into changes of the parameter, and the parameter's value into the angle that
 * the drawing code uses. A click on the disc starts a drag, whose motion adds up in
 * dragDisplacement_ from the base dragValue_. Whatever else changes the value during a drag has to
 * go through restartDragFrom(), or the next motion would start from the old base.
 */
#include "vanta/pbrwidgets/knob.h"

#include <cmath>
#include <utility>

namespace vanta {

UIKnob::UIKnob(UIContext& context, Parameter& parameter)
    : UIParameterControl(context, UIElementFlags::drawsPBR | UIElementFlags::animated, parameter) {
    setCursorWhenDragged(MouseCursor::hidden);
    setCursorWhenMouseOver(MouseCursor::openHand);
}

// With the default angles, a normalized 0.5 gives 1.5 pi, which is straight up.
float UIKnob::getValueAngle() const {
    return std::lerp(getMinAngle(), getMaxAngle(), float(parameter().getNormalized()));
}

vec2f UIKnob::center() const {
    const int side = std::min(width(), height());
    const int left = (width() - side) / 2;
    const int top = (height() - side) / 2;
    // Pixel coordinates name pixel centres, hence the -1: a 200 by 100 element has its middle at
    // (99.5, 49.5).
    const float middle = float(side - 1) / 2;
    return {float(left) + middle, float(top) + middle};
}

bool UIKnob::isOnDisc(int x, int y) const {
    // Tests the whole circle of the square, trail included, not just the part within knobRadius.
    return std::hypot(float(x) - center().x, float(y) - center().y) < halfSide();
}

void UIKnob::restartDragFrom(double normalized) {
    dragValue_ = normalized;
    dragDisplacement_ = 0;
}

void UIKnob::onMouseExit() {
    // Only moves update this otherwise, so the disc would keep its hovered glow after the pointer
    // left.
    overDisc_ = false;
    UIParameterControl::onMouseExit();
}

void UIKnob::onMouseMove(int x, int y, int /*dx*/, int /*dy*/, MouseState /*state*/) {
    const bool overDisc = isOnDisc(x, y);
    if (std::exchange(overDisc_, overDisc) != overDisc)
        setDirtyWhole();
}

Click UIKnob::onMouseClick(int x, int y, MouseButton /*button*/, bool isDoubleClick, MouseState state) {
    if (!isOnDisc(x, y))
        return Click::unhandled;
    if (isResetClick(isDoubleClick, state)) {
        const ScopedParamEdit edit(parameter());
        resetToDefault(parameter());
    }
    // Read after a possible reset, so that the drag goes on from the default value.
    restartDragFrom(parameter().getNormalized());
    return Click::startDrag;
}

void UIKnob::onStopDrag() {
    clearCrosspoints();
    UIParameterControl::onStopDrag();
}

void UIKnob::onMouseDrag(int /*x*/, int y, int /*dx*/, int dy, MouseState state) {
    // Down is positive, hence the minus below. In a 100-pixel element, 20 pixels up give -0.2, and
    // a sensitivity of 0.25 asks for +0.05.
    dragDisplacement_ += float(dy) / float(height());
    const auto target =
        crosspoints_.drag(parameter(), dragValue_, -sensitivity * dragDisplacement_, y, state);
    if (!target)
        return;
    const double value = roundParamValue(*target, state);
    // While roundParamValue() still returns the old step, the displacement is kept and grows until
    // the next step is reached.
    if (value != dragValue_) {
        parameter().setFromGUINormalized(value);
        restartDragFrom(value);
    }
}

bool UIKnob::onMouseWheel(int /*x*/, int /*y*/, int /*wheelDeltaX*/, int wheelDeltaY, MouseState state) {
    const double before = parameter().getNormalized();
    stepByWheel(parameter(), wheelDeltaY, state, steps);
    if (const double after = parameter().getNormalized(); after != before)
        restartDragFrom(after);
    return true;
}

void UIKnob::onAnimate(double dt, double /*time*/) {
    if (pressed_.advance(isDragged(), dt, animationTimeConstant))
        setDirtyWhole();
}

} // namespace vanta
