#pragma once

#include "vanta/math/vector.h"

#include <functional>
#include <numbers>
#include <vector>

/// Makes the editor's pictures. Lengths are design units (the editor is 930 x 600) with y downwards; angles
/// are in degrees, clockwise from straight up.
namespace baker {

using Point = vanta::vec2f;
using Points = std::vector<Point>;

constexpr float degree = std::numbers::pi_v<float> / 180;

Point polar(float radius, float angle);
float angleOf(Point direction);
/// 0 at `from` and 1 at `to`, with level ends. `from` may be the greater.
float smoothstep(float from, float to, float x);
/// A Gaussian of height 1, which has fallen to 1/e at `width`.
float bell(float x, float width);

/// A region of the plane, known by the distance to its edge: negative inside.
struct Shape {
    std::function<float(Point)> distance;
    Point min, max; ///< The region lies between these corners.

    /// The direction out of the region, across the edge nearest to `p`.
    Point normal(Point p) const;

    Shape moved(Point offset) const;
    /// About the origin.
    Shape turned(float angle) const;
    Shape grown(float amount) const;
    /// A line of that width along the edge.
    Shape outline(float width) const;
};

Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

Shape disc(Point center, float radius);
Shape box(Point min, Point max, float cornerRadius = 0);
Shape centeredBox(Point center, Point size, float cornerRadius = 0);
/// A line through the points, with round ends and joints.
Shape stroke(Points points, float width);
/// Closed contours, filled by the non-zero rule.
Shape polygon(std::vector<Points> contours);

/// Points along `curve`, whose argument runs from 0 to 1.
Points trace(const std::function<Point(float)>& curve, int segments = 96);
Points arc(Point center, float radius, float fromAngle, float toAngle);

/// A contour of lines and Bézier curves.
class Path {
public:
    explicit Path(Point start) : points_{start} {}

    Path& line(Point to);
    Path& curve(Point control, Point to);
    Path& curve(Point control1, Point control2, Point to);

    const Points& points() const { return points_; }
    Shape filled() const { return polygon({points_}); }

private:
    Points points_;
};

} // namespace baker
