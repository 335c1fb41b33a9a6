/*
 * Maps the parameter's normalized value to a place along the track and back, for either
 * orientation, and paints the result into the raw layer. The mouse methods record the pointer in
 * mouse_; jumpTarget turns it into a value, which onMouseClick applies and onDrawRaw previews as a
 * ghost, so the two agree. Drags and wheel turns go through logic_.
 */
#include "corvex/gui/raw_slider.h"

namespace corvex {

using namespace vanta;

// The hovered size counts at rest too, so that the track does not shift as the handle grows. With
// a cross size of 20 and the default sizes this is 20 * 0.3 = 6 pixels, or 10.2 for a rectangle.
float UIRawSlider::trackInset() const {
    return crossSize() * handleSizeHovered * (handleStyle == RawSliderHandle::rectangle ? handleAspect : 1);
}

float UIRawSlider::placeOf(double value) const {
    return std::lerp(trackInset(), length() - trackInset(), float(value));
}

vec2f UIRawSlider::pointAt(float place) const {
    return vertical ? vec2f{crossSize() / 2, length() - place} : vec2f{place, crossSize() / 2};
}

std::optional<double> UIRawSlider::jumpTarget() const {
    const double travel = length() - 2 * trackInset();
    if (travel <= 0)
        return std::nullopt;
    const double mousePlace = vertical ? height() - mouse_.y : mouse_.x;
    const double target = std::clamp((mousePlace - trackInset()) / travel, 0.0, 1.0);
    // Compared in pixels: with a travel of 88 and a cross size of 20, a target 0.1 from the value
    // is 8.8 pixels away, less than 0.6 * 20 = 12, so the value stays.
    if (std::abs(target - parameter().getNormalized()) * travel < ghostDistance * crossSize())
        return std::nullopt;
    return target;
}

void UIRawSlider::onMouseMove(int x, int y, int, int, MouseState) {
    mouse_ = {x, y};
    setDirtyWhole();
}

Click UIRawSlider::onMouseClick(int x, int y, MouseButton, bool isDoubleClick, MouseState state) {
    mouse_ = {x, y};
    enableSectionIfDisabled();
    // The public field can change after construction, so the logic is told with each click.
    logic_.orientation = vertical ? SliderOrientation::vertical : SliderOrientation::horizontal;
    const Click answer = logic_.mouseClick(isDoubleClick, state);
    // This follows mouseClick, which begins the gesture that the new value belongs to. A reset
    // click is left out, or the jump would overwrite its result.
    if (const auto target = jumpTarget(); target && !isResetClick(isDoubleClick, state))
        parameter().setFromGUINormalized(*target);
    return answer;
}

void UIRawSlider::onMouseDrag(int x, int y, int dx, int dy, MouseState state) {
    mouse_ = {x, y};
    logic_.mouseDrag(x, y, dx, dy, state, sensitivity);
}

bool UIRawSlider::onMouseWheel(int, int, int, int wheelDeltaY, MouseState state) {
    return logic_.mouseWheel(vertical ? wheelDeltaY : -wheelDeltaY, state, steps);
}

void UIRawSlider::onAnimate(double dt, double /*time*/) {
    if (hoverAnimation_.advance(isMouseOver() || isDragged(), dt, animationTimeConstant))
        setDirtyWhole();
}

RGBA UIRawSlider::stateColor() const {
    if (!section_.isOn())
        return trailColorDisabled;
    if (isDragged())
        return trailColorDragged;
    return isMouseOver() ? trailColorHovered : trailColor;
}

void UIRawSlider::fillAlongTrack(float from, float to, float halfThickness, RGBA color) {
    const vec2f across = vertical ? vec2f{halfThickness, 0} : vec2f{0, halfThickness};
    // Y falls as the place grows: on a vertical slider of length 100, places 10 to 60 give y from
    // 90 to 40, and so a negative height.
    const box2f band{pointAt(from) - across, pointAt(to) + across};
    canvas_.fillStyle(color);
    canvas_.beginPath();
    canvas_.rect(band.min.x, band.min.y, band.width(), band.height());
    canvas_.fill();
}

void UIRawSlider::drawHandle(float place, float size, RGBA color, bool skipStripe) {
    const float radius = size * crossSize();
    if (handleStyle == RawSliderHandle::round) {
        canvas_.fillStyle(color);
        canvas_.fillCircle(pointAt(place).x, pointAt(place).y, radius);
    } else if (handleStyle == RawSliderHandle::rectangle) {
        const float reach = handleAspect * radius;
        fillAlongTrack(place - reach, place + reach, radius, color);
        if (!skipStripe)
            fillAlongTrack(place - reach, place + reach, stripeRatio * radius,
                           isDragged() ? stripeColorDragged : stripeColor);
    }
}

void UIRawSlider::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const float handle = placeOf(parameter().getNormalized());
    const float halfTrack = trackWidth * crossSize() / 2;
    const RGBA color = stateColor();
    const auto ghost = isMouseOver() && !isDragged() ? jumpTarget() : std::nullopt;
    for (const box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        // Later shapes cover earlier ones, so the handle comes last and lies over the ghost.
        fillAlongTrack(placeOf(0), placeOf(1), halfTrack, trackColor);
        fillAlongTrack(placeOf(trailBase), handle, halfTrack, color);
        if (ghost)
            drawHandle(placeOf(*ghost), handleSize, ghostColor, true);
        drawHandle(handle, std::lerp(handleSize, handleSizeHovered, hoverAnimation_.value()), color, false);
    }
}

} // namespace corvex
