/*
 * Places a gradient on the canvas and makes the blitter that paints it. Each factory stores a map
 * from unit space to the canvas; blitter() joins it with the fill's transform, inverts the result
 * and pairs it with the colour table, which the gradient rebuilds first if its stops have changed.
 */
#include "vanta/canvas/canvas_gradient.h"

#include <cmath>

namespace vanta {
namespace {

/// The rotation and scale that take the origin to (x, y) and (1, 0) to (x + dx, y + dy).
Transform2D axisFrom(float x, float y, float dx, float dy) {
    return {dx, -dy, x, dy, dx, y};
}

} // namespace

CanvasGradient CanvasGradient::linear(float x0, float y0, float x1, float y1) {
    return {Kind::linear, axisFrom(x0, y0, x1 - x0, y1 - y0)};
}

CanvasGradient CanvasGradient::elliptical(float x, float y, float radiusX, float radiusY) {
    return {Kind::elliptical, Transform2D::translation(x, y) * Transform2D::scaling(radiusX, radiusY)};
}

CanvasGradient CanvasGradient::angular(float x, float y, float startAngle) {
    return {Kind::angular, axisFrom(x, y, std::cos(startAngle), std::sin(startAngle))};
}

void CanvasGradient::addColorStop(float offset, const colors::Color& color) {
    const auto [r, g, b, a] = colors::toRGBA8(color);
    addColorStop(offset, RGBA{r, g, b, a});
}

Blitter CanvasGradient::blitter(const Transform2D& transform) {
    const std::span<const RGBA> table = gradient_.getLookup();
    const auto entries = float(table.size());
    const Transform2D pixelCentre = Transform2D::translation(0.5f, 0.5f);
    // Read from the right: pixel index to pixel centre, back to unit space, then up to table
    // entries. With 256 entries, no transform and a line from x = 0 to 100, pixel 50 gives 50.5 /
    // 100 * 256, about 129.3.
    const GradientLookup lookup{table, Transform2D::scaling(entries, entries) *
                                           (transform * placement_).inverse() * pixelCentre};
    if (kind_ == Kind::linear)
        return LinearBlit{lookup};
    if (kind_ == Kind::elliptical)
        return EllipticalBlit{lookup};
    return AngularBlit{lookup};
}

} // namespace vanta
