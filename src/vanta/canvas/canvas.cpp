/*
 * Turns path calls into transformed lines and cubics for the rasterizer, then paints them with a
 * solid or gradient blitter. Points are transformed as they are added, so a later `translate` or
 * `scale` affects only what follows, while a gradient takes the transform in force at `fill`.
 */
#include "vanta/canvas/canvas.h"

#include "vanta/core/phase.h"

#include <cmath>
#include <numbers>

namespace vanta {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

/// A quarter turn that is over by this many radians is still one curve.
constexpr double segmentSlack = 0.01;

/// The signed angle that an arc runs through, when its end lies `difference` past its start.
float sweepOf(float difference, bool anticlockwise) {
    const float turn = anticlockwise ? -fullTurn : fullTurn;
    // An end a full turn or more ahead in the arc's direction gives exactly one turn.
    if (anticlockwise ? difference <= turn : difference >= turn)
        return turn;
    const float wrapped = normalizePhase(difference);
    // An angle that points against the arc's direction gains one turn: clockwise from 0 to -π/2
    // sweeps 3π/2.
    return wrapped * turn < 0 ? wrapped + turn : wrapped;
}

} // namespace

void Canvas::initialize(ImageRef<RGBA> target) {
    target_ = target;
    state_ = {};
    beginPath(); // A path left over would be clipped to the previous target.
}

void Canvas::translate(float x, float y) {
    state_.transform = state_.transform * Transform2D::translation(x, y);
}

void Canvas::scale(float x, float y) {
    state_.transform = state_.transform * Transform2D::scaling(x, y);
}

void Canvas::fillStyle(RGBA color) {
    state_.color = color;
    // Has to be cleared, since `fill` prefers a gradient to the colour.
    state_.gradient = nullptr;
}

void Canvas::bezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    rasterizer_.cubicTo(state_.transform(c1x, c1y), state_.transform(c2x, c2y), state_.transform(x, y));
}

void Canvas::arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise) {
    vec2f from{std::cos(startAngle), std::sin(startAngle)};
    // Drawn even when the sweep turns out to be zero and no curve follows.
    lineTo(x + radius * from.x, y + radius * from.y);

    // Only as much of the sweep as the start angle's precision can resolve.
    const float sweep = (startAngle + sweepOf(endAngle - startAngle, anticlockwise)) - startAngle;
    // Near a start angle of 1e9, floats lie 64 apart, so even a full turn rounds to 0 here.
    if (sweep == 0 || !std::isfinite(sweep))
        return;

    // A full turn gives ceil(6.273 / 1.571) = 4; without the slack, `fullTurn` rounded up to a
    // float would give 5. A sweep within the slack still gets one segment.
    const int segments =
        std::max(1, int(std::ceil((std::abs(sweep) - segmentSlack) / (std::numbers::pi / 2))));
    const float step = sweep / float(segments);
    // For a quarter turn this is about 0.552 radii. It is negative for an anticlockwise step,
    // which needs no case of its own.
    const float handle = 4.0f / 3.0f * std::tan(step / 4) * radius;
    const float cosStep = std::cos(step);
    const float sinStep = std::sin(step);
    for (int i = 0; i < segments; ++i) {
        const vec2f to{cosStep * from.x - sinStep * from.y, sinStep * from.x + cosStep * from.y};
        const vec2f start{x + radius * from.x, y + radius * from.y};
        const vec2f end{x + radius * to.x, y + radius * to.y};
        // The tangent at the unit vector (x, y) is (-y, x); the handles run forward along it from
        // `start` and back from `end`.
        bezierCurveTo(start.x - handle * from.y, start.y + handle * from.x, end.x + handle * to.y,
                      end.y - handle * to.x, end.x, end.y);
        from = to;
    }
}

void Canvas::rect(float x, float y, float width, float height) {
    // A negative width or height, but not both, reverses the winding.
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Canvas::fill() {
    closePath();
    const Blitter blitter =
        state_.gradient ? state_.gradient->blitter(state_.transform) : ColorBlit{state_.color};
    rasterizer_.rasterize(target_, blitter, state_.fillRule, state_.compositeOperation);
}

void Canvas::fillCircle(float x, float y, float radius) {
    beginPath();
    // Without this, the arc's leading line would start at the image's origin.
    moveTo(x + radius, y);
    arc(x, y, radius, 0, fullTurn);
    fill();
}

} // namespace vanta
