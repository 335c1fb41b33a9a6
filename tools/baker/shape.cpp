/*
 * Builds regions of the plane as distance functions, each paired with a bounding box. The basic
 * shapes make such a function, and the operators and modifiers wrap copies of it in new ones, so a
 * shape owns all that it needs and can outlive its sources. Whoever draws a shape looks for it
 * only near its box, so every operation here has to carry the box along with the distance. Curves
 * are first flattened into points, which then become strokes or polygons.
 */
#include "tools/baker/shape.h"

#include <algorithm>
#include <limits>

namespace baker {
namespace {

// Starting value for a search for the smallest distance. A box with `min` at `far` and `max` at
// `-far` is empty, so the first point enclosed sets both corners.
constexpr float far = std::numeric_limits<float>::max();

Point lower(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Point upper(Point a, Point b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Point rotated(Point p, float angle) {
    const float c = std::cos(angle * degree), s = std::sin(angle * degree);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

void enclose(Shape& shape, const Points& points) {
    for (const Point p : points) {
        shape.min = lower(shape.min, p);
        shape.max = upper(shape.max, p);
    }
}

float distanceToLine(const Points& line, Point p) {
    float nearest = far;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point along = line[i] - line[i - 1], offset = p - line[i - 1];
        // Projects `p` onto the segment and stops at its ends. The lower limit on the divisor lets
        // a segment of no length, such as one between repeated points, count as a single point.
        const float t = std::clamp(dot(offset, along) / std::max(dot(along, along), 1e-12f), 0.0f, 1.0f);
        const Point gap = offset - along * t;
        // Squares are compared, so that one root at the end is enough.
        nearest = std::min(nearest, dot(gap, gap));
    }
    return std::sqrt(nearest);
}

int windingAround(const Points& loop, Point p) {
    int winding = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Point a = loop[i - 1], b = loop[i];
        // Counts the edges that cross the ray from `p` to the right. As `<=` is used for both
        // ends, a corner level with `p` is not counted twice where the outline passes through it,
        // and a level edge is skipped before the division by its height of 0. The loop must repeat
        // its first point at the end, or its last edge is missed.
        if ((a.y <= p.y) != (b.y <= p.y) && a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x) > p.x)
            winding += b.y > a.y ? 1 : -1;
    }
    return winding;
}

} // namespace

// With y downwards a positive angle turns clockwise: `polar(10, 90)` is (10, 0), to the right.
// `angleOf` is the inverse, with results from -180 to 180.
Point polar(float radius, float angle) {
    return rotated({0, -radius}, angle);
}

float angleOf(Point direction) {
    return std::atan2(direction.x, -direction.y) / degree;
}

float smoothstep(float from, float to, float x) {
    // If `from` is the greater, both differences change sign and the ramp falls: from 106 to 94,
    // an x of 97 gives t = 0.75 and a result of about 0.84. The two must differ, since their
    // difference is the divisor.
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float bell(float x, float width) {
    return std::exp(-x * x / (width * width));
}

Point Shape::normal(Point p) const {
    constexpr Point dx{0.05f, 0}, dy{0, 0.05f};
    // Central differences give the slope of the distance, which points away from the region on
    // both sides of the edge. Their scale does not matter, as the result is normalized.
    return normalized(Point{distance(p + dx) - distance(p - dx), distance(p + dy) - distance(p - dy)});
}

Shape Shape::moved(Point offset) const {
    // The query point moves the opposite way to the shape, while the box moves with it.
    return {[offset, inner = distance](Point p) { return inner(p - offset); }, min + offset, max + offset};
}

Shape Shape::turned(float angle) const {
    Shape result{
        [angle, inner = distance](Point p) { return inner(rotated(p, -angle)); }, {far, far}, {-far, -far}};
    // The box encloses the turned corners of the old box, not the shape itself, so it gets looser
    // with each turn: a square of 10 turned by 45 degrees has a box of about 14.1.
    for (const Point corner : {min, max, Point{min.x, max.y}, Point{max.x, min.y}})
        enclose(result, {rotated(corner, angle)});
    return result;
}

Shape Shape::grown(float amount) const {
    // A negative amount shrinks the region and its box alike.
    const Point margin{amount, amount};
    return {[amount, inner = distance](Point p) { return inner(p) - amount; }, min - margin, max + margin};
}

Shape Shape::outline(float width) const {
    return Shape{[inner = distance](Point p) { return std::abs(inner(p)); }, min, max}.grown(width / 2);
}

Shape operator|(const Shape& a, const Shape& b) {
    return {[a, b](Point p) { return std::min(a.distance(p), b.distance(p)); }, lower(a.min, b.min),
            upper(a.max, b.max)};
}

Shape operator&(const Shape& a, const Shape& b) {
    // Where the two do not overlap, `min` can end up beyond `max`, so callers must accept an
    // inverted box.
    return {[a, b](Point p) { return std::max(a.distance(p), b.distance(p)); }, upper(a.min, b.min),
            lower(a.max, b.max)};
}

Shape operator-(const Shape& a, const Shape& b) {
    // Negating `b` swaps its inside and outside. Cutting can only take away from `a`, so the box
    // of `a` still holds.
    return {[a, b](Point p) { return std::max(a.distance(p), -b.distance(p)); }, a.min, a.max};
}

Shape disc(Point center, float radius) {
    return Shape{[center](Point p) { return length(p - center); }, center, center}.grown(radius);
}

Shape box(Point min, Point max, float cornerRadius) {
    // `core` is half the size less the corner radius, which should be at most half the shorter
    // side so that this does not become negative.
    const Point center = (min + max) / 2, core = (max - min) / 2 - Point{cornerRadius, cornerRadius};
    const auto distance = [=](Point p) {
        const Point beyond = Point{std::abs(p.x - center.x), std::abs(p.y - center.y)} - core;
        // The first term measures from the core when outside it, and rounds the corners; the
        // second is the depth within it. For a box of 20 x 10 with radius 2 the core is (8, 3), so
        // the centre gives 0 - 3 - 2 = -5, half the height.
        return length(upper(beyond, {})) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    };
    return {distance, min, max};
}

Shape centeredBox(Point center, Point size, float cornerRadius) {
    return box(center - size / 2, center + size / 2, cornerRadius);
}

Shape stroke(Points points, float width) {
    Shape line{{}, {far, far}, {-far, -far}};
    // The box has to be taken before the points are moved into the function below.
    enclose(line, points);
    line.distance = [points = std::move(points)](Point p) { return distanceToLine(points, p); };
    return line.grown(width / 2);
}

Shape polygon(std::vector<Points> contours) {
    Shape shape{{}, {far, far}, {-far, -far}};
    for (Points& contour : contours) {
        // Closes the loop for both helpers. A contour must have at least one point, as `front` is
        // read unchecked.
        contour.push_back(contour.front());
        enclose(shape, contour);
    }
    shape.distance = [contours = std::move(contours)](Point p) {
        float nearest = far;
        int winding = 0;
        for (const Points& contour : contours) {
            nearest = std::min(nearest, distanceToLine(contour, p));
            winding += windingAround(contour, p);
        }
        // The windings of all contours are summed, so a contour inside another cuts a hole if it
        // runs the other way round: 1 - 1 = 0.
        return winding != 0 ? -nearest : nearest;
    };
    return shape;
}

Points trace(const std::function<Point(float)>& curve, int segments) {
    Points points;
    // Both ends are included, which makes one point more than there are segments.
    for (int i = 0; i <= segments; ++i)
        points.push_back(curve(float(i) / float(segments)));
    return points;
}

Points arc(Point center, float radius, float fromAngle, float toAngle) {
    return trace([&](float t) { return center + polar(radius, std::lerp(fromAngle, toAngle, t)); }, 64);
}

Path& Path::line(Point to) {
    points_.push_back(to);
    return *this;
}

Path& Path::curve(Point control, Point to) {
    // Raises the quadratic curve to the cubic one of the same form: each cubic control point lies
    // two thirds of the way from an end to `control`.
    return curve((points_.back() + control * 2) / 3, (to + control * 2) / 3, to);
}

Path& Path::curve(Point control1, Point control2, Point to) {
    constexpr int segments = 16;
    // A copy, because `line` appends to `points_` and may move its storage. The start is already
    // in the path, so the loop begins at 1.
    const Point from = points_.back();
    for (int i = 1; i <= segments; ++i) {
        const float t = float(i) / segments, u = 1 - t;
        line(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t));
    }
    return *this;
}

} // namespace baker
