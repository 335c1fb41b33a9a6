/*
 * Converts between pixels on the pad and a pair of normalized values, and edits both parameters in
 * one drag. onMouseClick opens both edits and fixes the axis locks, onMouseDrag writes through
 * setUnlocked, and onStopDrag closes the edits. Drawing reads the point back from the parameters,
 * so a change made elsewhere moves it too, while mouse_ places the preview dot.
 */
#include "corvex/gui/xy_controller.h"

#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

namespace {

// With Shift, the normalized change for a drag across the pad.
constexpr double fineGainX = 0.2;
constexpr double fineGainY = 0.1;

// Relative to the point's own.
constexpr float glowRadius = 5;
constexpr float glowOpacity = 0.2f;
constexpr float previewOpacity = 0.5f;

} // namespace

// A width of 109 with a margin of 4 gives 109 - 1 - 8 = 100, so x = 54 stands for 0.5. The floor
// of 1 keeps valuesAt from dividing by zero on a small pad.
UIXYController::Values UIXYController::travel() const {
    return {std::max(width() - 1 - 2.0 * margin, 1.0), std::max(height() - 1 - 2.0 * margin, 1.0)};
}

UIXYController::Values UIXYController::valuesAt(vec2i point) const {
    return {std::clamp((point.x - double(margin)) / travel().x, 0.0, 1.0),
            std::clamp(1 - (point.y - double(margin)) / travel().y, 0.0, 1.0)};
}

vec2f UIXYController::pointOf(Values values) const {
    return {margin + float(travel().x * values.x), margin + float(travel().y * (1 - values.y))};
}

void UIXYController::setUnlocked(Values values) {
    if (!lockY_)
        paramY_.setFromGUINormalized(values.y);
    if (!lockX_)
        paramX_.setFromGUINormalized(values.x);
}

void UIXYController::onMouseExit() {
    paramX_.endParamHover();
    setDirtyWhole();
}

void UIXYController::onMouseMove(int x, int y, int, int, MouseState) {
    mouse_ = {x, y};
    setDirtyWhole();
}

Click UIXYController::onMouseClick(int x, int y, MouseButton button, bool /*isDoubleClick*/,
                                   MouseState state) {
    section_.enableSectionIfDisabled();
    const bool locks = axisLock && button == MouseButton::right;
    // The locks hold for the whole drag, whatever Ctrl does later, and a click that locks nothing
    // clears both.
    lockX_ = locks && !state.ctrlPressed;
    lockY_ = locks && state.ctrlPressed;
    // Both edits begin even when an axis is locked, as onStopDrag ends both.
    paramX_.beginParamEdit();
    paramY_.beginParamEdit();
    setUnlocked(state.altPressed ? Values{paramX_.getNormalizedDefault(), paramY_.getNormalizedDefault()}
                                 : valuesAt({x, y}));
    return Click::startDrag;
}

void UIXYController::onMouseDrag(int x, int y, int dx, int dy, MouseState state) {
    mouse_ = {x, y};
    // Otherwise a slight move would overwrite the defaults that an Alt click has just set.
    if (state.altPressed)
        return;
    // Relative to the current values: 10 pixels across a pad 200 wide add 0.2 * 10 / 200 = 0.01.
    // An empty pad would divide by zero here, so it takes the absolute branch.
    if (state.shiftPressed && !position().empty())
        setUnlocked(values() + Values{fineGainX * dx / width(), -fineGainY * dy / height()});
    else
        setUnlocked(valuesAt(mouse_));
}

void UIXYController::onStopDrag() {
    paramX_.endParamEdit();
    paramY_.endParamEdit();
    setDirtyWhole();
}

void UIXYController::drawGuides(ImageRef<RGBA> rawMap, const box2i& rect, vec2f point) const {
    const auto fillLine = [&](const box2f& line) {
        const vec2f from = relativeTo(rect, line.min);
        const vec2f to = relativeTo(rect, line.max);
        aaFillRectFloat(rawMap.cropped(rect), from.x, from.y, to.x, to.y, lineColor, lineOpacity);
    };
    const float half = lineWidth * float(height()) / 2;
    const float inset = lineInset * float(height());
    // A locked x leaves the point a vertical line to move along.
    if (lockX_)
        fillLine({point.x - half, inset, point.x + half, float(height()) - inset});
    if (lockY_)
        fillLine({inset, point.y - half, float(width()) - inset, point.y + half});
}

void UIXYController::drawDot(ImageRef<RGBA> map, vec2f point, float opacity) const {
    // With drawPoint off the preview is still drawn, but without its glow.
    if (drawPoint)
        softDisc(map, point, 0, glowRadius * pointRadius, pointColor, glowOpacity * opacity);
    softDisc(map, point, pointRadius, pointRadius + 1, pointColor, opacity);
}

void UIXYController::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const vec2f point = pointOf(values());
    const bool showsPoint = drawPoint && section_.isOn();
    // This does not depend on the section, since a click turns that on and puts the point here.
    const bool showsPreview = isMouseOver() && !isDragged() && containsPoint(mouse_.x, mouse_.y);
    for (const box2i& rect : dirtyRects) {
        if (axisLock && isDragged())
            drawGuides(rawMap, rect, point);
        if (showsPoint)
            drawDot(rawMap.cropped(rect), relativeTo(rect, point), pointOpacity);
        if (showsPreview)
            drawDot(rawMap.cropped(rect), relativeTo(rect, pointOf(valuesAt(mouse_))),
                    previewOpacity * pointOpacity);
    }
}

} // namespace corvex
