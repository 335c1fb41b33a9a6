/*
 * Draws a power symbol as a filled path and flips a parameter between its two ends. A click or a
 * wheel motion opens a gesture, reads the current state and writes the opposite one; a click with
 * Alt resets to the default instead. The on state is not stored here: currentColor asks the
 * parameter at each draw. addPowerSymbol works in a fixed square of units, which onDrawRaw scales
 * to the element.
 */
#include "corvex/gui/power_toggle.h"

#include "vanta/canvas/round_rect.h"
#include "vanta/gui/parameter_gestures.h"

namespace corvex {

using namespace vanta;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The symbol is two round-ended strokes in a square of `side` units.
constexpr float side = 3750;
constexpr float halfStroke = 238.29f;
constexpr float barTop = 74.33f;
constexpr float barBottom = 1952.8f;
constexpr vec2f ringCenter{1882.22f, 2040.17f};
constexpr float ringRadius = 1303.49f; ///< To the middle of the stroke.
constexpr float halfGap = 0.5924f;     ///< In radians, either side of the top.

void addPowerSymbol(Canvas& canvas) {
    roundRect(canvas, ringCenter.x - halfStroke, barTop, 2 * halfStroke, barBottom - barTop, halfStroke);

    const auto pointAt = [](float angle, float radius) {
        return ringCenter + vec2f{std::cos(angle), std::sin(angle)} * radius;
    };
    // Y grows downwards, so -pi / 2 is the top and angles run clockwise. The ring starts just
    // right of the top and goes round the bottom to just left of it.
    const float start = -pi / 2 + halfGap;
    const float end = 3 * pi / 2 - halfGap;
    const vec2f first = pointAt(start, ringRadius + halfStroke);
    const vec2f startCap = pointAt(start, ringRadius);
    const vec2f endCap = pointAt(end, ringRadius);
    // Starts a subpath of its own, so that no line joins the ring to the bar.
    canvas.moveTo(first.x, first.y);
    canvas.arc(ringCenter.x, ringCenter.y, ringRadius + halfStroke, start, end);
    canvas.arc(endCap.x, endCap.y, halfStroke, end, end + pi);
    // Runs back along the inside, so that both arcs and both caps form one outline.
    canvas.arc(ringCenter.x, ringCenter.y, ringRadius - halfStroke, end, start, true);
    canvas.arc(startCap.x, startCap.y, halfStroke, start + pi, start + 2 * pi);
}

} // namespace

void UIPowerToggle::setParamValueAsBool(bool on) {
    // A float parameter at 0.3 of 0 to 1 counts as on: one toggle takes it to 0, and the next to
    // 1, not back to 0.3.
    parameter().setPlainFromGUI(on ? parameter().getPlainMax() : parameter().getPlainMin());
}

Click UIPowerToggle::onMouseClick(int, int, MouseButton, bool /*isDoubleClick*/, MouseState state) {
    const ScopedParamEdit edit(parameter());
    if (state.altPressed)
        resetToDefault(parameter());
    else
        setParamValueAsBool(!getParamValueAsBool());
    return Click::handled;
}

bool UIPowerToggle::onMouseWheel(int, int, int wheelDeltaX, int wheelDeltaY, MouseState) {
    // A touchpad sends motions of less than one step.
    if (wheelDeltaX != 0 || wheelDeltaY != 0) {
        const ScopedParamEdit edit(parameter());
        setParamValueAsBool(!getParamValueAsBool());
    }
    return true;
}

RGBA UIPowerToggle::currentColor() const {
    if (isMouseOver())
        return getParamValueAsBool() ? colorOnHovered : colorOffHovered;
    return getParamValueAsBool() ? colorOn : colorOff;
}

void UIPowerToggle::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const RGBA color = currentColor();
    for (const box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        // Each axis has its own scale, so an element that is not square stretches the symbol.
        canvas_.scale(float(width()) / side, float(height()) / side);
        canvas_.fillStyle(color);
        addPowerSymbol(canvas_);
        canvas_.fill();
    }
}

} // namespace corvex
