#pragma once

#include "pathora/geometry.h"
#include "vanta/core/vec.h"

namespace pathora {

struct subpath_info {
    /// Entries of the path's `points` that belong to this sub-path.
    std::size_t count = 0;
    bool closed = false;
};

/// Sub-paths of cubic curves, in pixels: a start point, then two control points and an end for each curve.
struct bezier_path {
    vanta::Vec<xy> points;
    vanta::Vec<subpath_info> subpaths;

    void clear();
    void moveTo(xy point);
    void lineTo(xy point);
    void curveTo(xy control1, xy control2, xy end);
    /// Returns to the sub-path's start, and begins the next one there.
    void close();
};

/// Polygons; the last vertex of each joins its first.
struct line_path {
    vanta::Vec<xy> points;
    vanta::Vec<subpath_info> subpaths;
};

/// Flattens the curves to within an eighth of a pixel. With `stroking` the turn between two lines is
/// limited too, so that the outline of a stroke of that width stays as close.
void path_to_lines(const bezier_path& path, line_path& lines, bool stroking = false, float lineWidth = 1);

} // namespace pathora
