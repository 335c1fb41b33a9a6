#pragma once

#include "colors/color.h"
#include "vanta/canvas/blitters.h"
#include "vanta/canvas/gradient.h"

namespace vanta {

/// A gradient with a place on the canvas, in the coordinates of the transform that is current at the fill.
class CanvasGradient {
public:
    /// Offset 0 at (x0, y0), offset 1 at (x1, y1).
    static CanvasGradient linear(float x0, float y0, float x1, float y1);
    /// Offset 0 at the centre, offset 1 on the ellipse.
    static CanvasGradient elliptical(float x, float y, float radiusX, float radiusY);
    /// One clockwise turn around the centre, from `startAngle` (radians from the +x axis).
    static CanvasGradient angular(float x, float y, float startAngle);

    void addColorStop(float offset, RGBA color) { gradient_.addStop(offset, color); }
    void addColorStop(float offset, const colors::Color& color);

    /// The writer that paints this gradient under `transform`; valid until a stop is added.
    Blitter blitter(const Transform2D& transform);

private:
    enum class Kind { linear, elliptical, angular };

    CanvasGradient(Kind kind, const Transform2D& placement) : kind_(kind), placement_(placement) {}

    Kind kind_;
    Transform2D placement_; ///< From the gradient's own unit space to the canvas.
    Gradient gradient_;
};

} // namespace vanta
