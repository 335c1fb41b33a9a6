#pragma once

#include "vanta/canvas/canvas_gradient.h"
#include "vanta/canvas/rasterizer.h"

namespace vanta {

/// Fills anti-aliased paths into an image, after the web's 2-D canvas; nothing strokes. Coordinates are
/// pixels under the current transform, and angles are radians from the +x axis towards +y (clockwise on
/// screen).
///
/// Keep one as a member and `initialize` it for every draw: its buffers are reused. One thread at a time.
class Canvas {
public:
    /// Binds `target`, with opaque black, no transform, the non-zero rule, source-over and an empty path.
    void initialize(ImageRef<RGBA> target);
    /// The same for one `area` of `target`, which is still drawn on in the coordinates of the whole.
    void initialize(ImageRef<RGBA> target, const box2i& area) {
        initialize(target.cropped(area));
        translate(float(-area.min.x), float(-area.min.y));
    }

    void translate(float x, float y);
    void scale(float x, float y);

    /// A solid colour with straight alpha.
    void fillStyle(RGBA color);
    /// The gradient is borrowed until the style is set again.
    void fillStyle(CanvasGradient& gradient) { state_.gradient = &gradient; }

    void setFillRule(FillRule rule) { state_.fillRule = rule; }
    void setCompositeOperation(CompositeOperation operation) { state_.compositeOperation = operation; }

    /// Empties the path; its current point is then the image's origin.
    void beginPath() { rasterizer_.initialise(target_.bounds()); }
    /// Closes the sub-path and starts another.
    void moveTo(float x, float y) { rasterizer_.moveTo(state_.transform(x, y)); }
    void lineTo(float x, float y) { rasterizer_.lineTo(state_.transform(x, y)); }
    void bezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    /// A line from the current point to the start of the arc, then the arc: one full turn at most.
    void arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise = false);
    /// A closed sub-path.
    void rect(float x, float y, float width, float height);
    void closePath() { rasterizer_.closePath(); }

    /// Closes the sub-path and paints the path, which is used up.
    void fill();
    /// Discards the path in progress.
    void fillCircle(float x, float y, float radius);

private:
    struct State {
        Transform2D transform;
        FillRule fillRule = FillRule::nonZero;
        CompositeOperation compositeOperation = CompositeOperation::sourceOver;
        RGBA color{0, 0, 0, 255};
        CanvasGradient* gradient = nullptr; ///< Painted in place of `color`.
    };

    ImageRef<RGBA> target_;
    Rasterizer rasterizer_;
    State state_;
};

} // namespace vanta
