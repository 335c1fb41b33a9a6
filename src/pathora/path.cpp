/*
 * Records sub-paths as cubic curves and flattens them into polygons. Straight lines are stored as
 * cubics whose control points lie on their ends, which add_bezier recognises and passes on as a
 * single vertex. Other curves are cut at the parameters that Cuts collects, and add_tessellation
 * halves each piece until it is flat enough. These steps leave out the start of a curve, so
 * path_to_lines adds the first vertex of a sub-path itself.
 */
#include "pathora/path.h"

#include <array>

namespace pathora {
namespace {

constexpr float tolerance = 0.125f;
constexpr float epsilon = 1e-4f;
constexpr int deepestSplit = 20;
/// As the least cosine allowed between the two ends of a piece.
constexpr float anyAngle = -1;

struct Cubic {
    xy b0, b1, b2, b3;

    /// The piece between two parameters, which must start at `start`.
    Cubic between(float from, float to, xy start) const {
        // De Casteljau's construction, used twice: the curve is cut at `to`, then the part before
        // that at `from / to`. For 0.25 to 0.5 the second cut is at 0.5. `to` must not be zero.
        const xy q1 = lerp(b0, b1, to), q2 = lerp(b1, b2, to), q3 = lerp(b2, b3, to);
        const xy r1 = lerp(q1, q2, to);
        const xy end = lerp(r1, lerp(q2, q3, to), to);
        const float s = from / to;
        const xy control2 = lerp(r1, end, s);
        return {start, lerp(lerp(q1, r1, s), control2, s), control2, end};
    }
};

/// The parameters at which a curve is cut first: its ends, its extremes in x and y, and its inflection.
class Cuts {
public:
    explicit Cuts(const Cubic& curve) {
        const xy e1 = curve.b1 - curve.b0, e2 = curve.b2 - curve.b1, e3 = curve.b3 - curve.b2;
        // On each axis the derivative is a * t² + b * t + 3 * e1, and its roots are the extremes.
        const xy a = 3 * (curve.b3 - curve.b0) - 9 * e2;
        const xy b = 6 * (curve.b0 + curve.b2) - 12 * curve.b1;
        addRoots(a.x, b.x, 3 * e1.x);
        addRoots(a.y, b.y, 3 * e1.y);

        // The bend changes sign at the roots of alpha * t² + beta * t + cross(e1, e2); the cut
        // goes halfway between them.
        const float alpha = cross(e1, e2) - cross(e1, e3) + cross(e2, e3);
        const float beta = cross(e1, e3) - 2 * cross(e1, e2);
        if (std::abs(alpha) > epsilon && std::abs(beta) > epsilon)
            add(-0.5f * beta / alpha);
    }

    std::span<const float> ascending() const { return std::span(at_).first(count_); }

private:
    void addRoots(float a, float b, float c) {
        if (std::abs(a) > epsilon) {
            const float root = std::sqrt(b * b - 4 * a * c);
            // Picking the sign that adds magnitudes avoids cancellation, and the other root
            // follows from their product, c / a. For 2, -3 and 1 the roots are 1 and 0.5, of which
            // `add` keeps 0.5.
            const float first = (-b - (b > 0 ? root : -root)) / (2 * a);
            add(first);
            add(c / (a * first));
        } else if (std::abs(b) > epsilon) {
            add(-c / b);
        }
    }

    /// Also drops the NaN and infinities that a missing or double root gives.
    void add(float t) {
        if (!(t > 0 && t < 1))
            return;
        std::size_t place = count_++;
        // The 0 at the front stops this search, since `t` is above it.
        for (; at_[place - 1] > t; --place)
            at_[place] = at_[place - 1];
        at_[place] = t;
    }

    // Room for the two ends, two extremes on each axis and one cut for the inflection.
    std::array<float, 7> at_{0, 1};
    std::size_t count_ = 2;
};

float cosineOfTurn(xy e1, xy e2, xy e3) {
    // An edge of zero length has no direction, so the next pair is tried.
    for (const auto& [u, v] : {std::pair{e1, e3}, {e1, e2}, {e2, e3}})
        if (const float squares = dot(u, u) * dot(v, v); squares != 0)
            return dot(u, v) / std::sqrt(squares);
    return 1;
}

void add_tessellation(vanta::Vec<xy>& points, const Cubic& curve, float angular, int limit) {
    const auto [b0, b1, b2, b3] = curve;
    const xy e1 = b1 - b0, e2 = b2 - b1, e3 = b3 - b2, chord = b3 - b0;
    // Compares a control point's distance from the chord with the tolerance. A curve stays within
    // the hull of its control points, so it strays no further than they do.
    const auto leavesChord = [&](xy edge) {
        const xy offset =
            std::clamp(dot(edge, chord) / std::max(epsilon, dot(chord, chord)), 0.0f, 1.0f) * chord - edge;
        return dot(offset, offset) > tolerance * tolerance;
    };
    const bool stroking = angular > anyAngle;
    if (limit > 0 &&
        (leavesChord(e1) || leavesChord(e3) || (stroking && cosineOfTurn(e1, e2, e3) < angular))) {
        const Cubic firstHalf = curve.between(0, 0.5f, b0);
        add_tessellation(points, firstHalf, angular, limit - 1);
        add_tessellation(points, curve.between(0.5f, 1, firstHalf.b3), angular, limit - 1);
        return;
    }
    // A stroke follows the control points, which keep the tangents at the ends of the piece.
    if (stroking && dot(e1, e1) != 0)
        points.pushBack(b1);
    if (stroking && dot(e2, e2) != 0)
        points.pushBack(b2);
    if (!stroking || dot(e3, e3) != 0)
        points.pushBack(b3);
}

void add_bezier(vanta::Vec<xy>& points, const Cubic& curve, float angular) {
    if (curve.b0 == curve.b1 && curve.b2 == curve.b3) {
        points.pushBack(curve.b3);
        return;
    }
    const Cuts cuts(curve);
    const auto t = cuts.ascending();
    xy start = curve.b0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        // Cuts that coincide would give an empty piece.
        if (t[i - 1] == t[i])
            continue;
        const Cubic piece = curve.between(t[i - 1], t[i], start);
        add_tessellation(points, piece, angular, deepestSplit);
        start = piece.b3;
    }
}

} // namespace

void bezier_path::clear() {
    points.clear();
    subpaths.clear();
}

// A move straight after a move replaces the point, so no stray sub-path of one point is left
// behind.
void bezier_path::moveTo(xy point) {
    if (!subpaths.empty() && subpaths.back().count == 1) {
        points.back() = point;
        return;
    }
    points.pushBack(point);
    subpaths.pushBack({.count = 1});
}

void bezier_path::lineTo(xy point) {
    if (subpaths.empty())
        moveTo(point);
    else if (point != points.back())
        curveTo(points.back(), point, point);
}

void bezier_path::curveTo(xy control1, xy control2, xy end) {
    if (subpaths.empty())
        moveTo(control1);
    points.append(std::array{control1, control2, end});
    subpaths.back().count += 3;
}

void bezier_path::close() {
    if (subpaths.empty())
        return;
    const xy first = points[points.size() - subpaths.back().count];
    lineTo(first);
    subpaths.back().closed = true;
    moveTo(first);
}

void path_to_lines(const bezier_path& path, line_path& lines, bool stroking, float lineWidth) {
    const float ratio = tolerance / std::max(0.5f * lineWidth, tolerance);
    // Half the allowed turn has the cosine 1 - ratio, so the whole has 2 * (1 - ratio)² - 1. A
    // width of 2 gives a ratio of 0.125 and a cosine of 0.53125, about 58 degrees. Widths up to
    // 0.25 give -1, and flatten like a fill.
    const float angular = stroking ? (ratio - 2) * ratio * 2 + 1 : anyAngle;
    lines.points.clear();
    lines.subpaths.clear();

    const xy* p = path.points.data();
    // `p` stays at the start of the current sub-path. A count of 7 means a start and two curves,
    // which share p[3].
    for (const subpath_info& subpath : path.subpaths) {
        const std::size_t first = lines.points.size();
        lines.points.pushBack(p[0]);
        for (std::size_t i = 1; i < subpath.count; i += 3)
            add_bezier(lines.points, {p[i - 1], p[i], p[i + 1], p[i + 2]}, angular);
        lines.subpaths.pushBack({lines.points.size() - first, subpath.closed});
        p += subpath.count;
    }
}

} // namespace pathora
