#pragma once

#include "pathora/color.h"
#include "pathora/geometry.h"
#include "vanta/core/vec.h"

namespace pathora {

/// What a shape is filled with. All colours are in linear light; positions are in user space.
struct paint_brush {
    enum class types { color, linear, radial, pattern };
    /// Bits of `repetition`.
    enum Repetition { noRepeatY = 1, noRepeatX = 2 };

    types type = types::color;
    /// One premultiplied colour; a straight colour for each stop; or premultiplied texels, row by row.
    vanta::Vec<rgba> colors;
    /// Ascending.
    vanta::Vec<float> stops;
    xy start, end;
    float start_radius = 0, end_radius = 0;
    int pattern_width = 0, pattern_height = 0;
    int repetition = 0;
    /// For a picture that is drawn once: the filter repeats the edge texels instead of wrapping round.
    bool clampsAtEdges = false;
};

/// The brush's premultiplied colour at a point in pixels. `inverse` maps pixels to user space.
rgba paint_pixel(xy point, const paint_brush& brush, const affine_matrix& inverse);

} // namespace pathora
