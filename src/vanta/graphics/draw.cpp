/*
 * Draws by turning geometry into a coverage per pixel, which `weightOf` makes into a blend weight
 * for the pixel type. Rectangles are cut into boxes of equal coverage and go through `blendBox`;
 * round shapes visit the pixels near their centre and go through `blendPixel`. The slopes skip
 * coverage and store their colours directly. Everything is limited to the image before a pixel is
 * touched, so shapes may lie partly or wholly outside.
 */
#include "vanta/graphics/draw.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace vanta {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// The power that rounds the shoulder of a soft disc.
constexpr float discFalloff = 1.2f;

/// The weight of `blendColor` for a coverage. One outside 0 to 1 would wrap round, so it is limited first.
template <class Pixel>
auto weightOf(float coverage) {
    // NaN fails the comparison and counts as no coverage.
    coverage = coverage > 0 ? std::min(coverage, 1.0f) : 0.0f;
    if constexpr (std::is_same_v<Pixel, RGBA>)
        return blendWeight8(coverage);
    else
        return blendWeight16(coverage);
}

template <class Pixel>
void blendPixel(Pixel& pixel, Pixel color, float coverage) {
    pixel = blendColor(color, pixel, weightOf<Pixel>(coverage));
}

template <class Pixel>
void blendBox(ImageRef<Pixel> image, const box2i& box, Pixel color, float coverage) {
    const box2i area = image.clip(box);
    const auto weight = weightOf<Pixel>(coverage);
    if (weight == 0 || area.empty())
        return;
    const ImageRef<Pixel> target = image.cropped(area);
    // Compares weights rather than coverages, so a coverage that rounds to full weight also takes
    // the plain fill, which need not read the old pixels.
    if (weight == weightOf<Pixel>(1)) {
        target.fill(color);
        return;
    }
    for (int y = 0; y < target.h; ++y)
        for (Pixel& pixel : target.scanline(y))
            pixel = blendColor(color, pixel, weight);
}

/// `value` limited to 0 ... `size`, where it is safe to convert; NaN becomes 0.
float limitTo(int size, float value) {
    return value > 0 ? std::min(value, float(size)) : 0.0f;
}

/// Rows, or columns, that a rectangle covers equally.
struct Band {
    // `end` is exclusive.
    int begin, end;
    float coverage;
};

/// The partly covered first pixel, the whole ones, and the partly covered last pixel between two edges.
std::array<Band, 3> bandsBetween(float edge1, float edge2, int size) {
    // Limiting comes before the conversion to int: it keeps the value in range, and since nothing
    // is negative, truncation rounds down.
    const float low = limitTo(size, std::min(edge1, edge2));
    const float high = limitTo(size, std::max(edge1, edge2));
    const int first = int(low);
    const int last = int(high);
    // Both edges lie in one pixel: 2.25 and 2.75 give pixel 2 a coverage of 0.5. The two empty
    // bands have coverage 0, which `blendBox` skips.
    if (first == last)
        return {{{first, first + 1, high - low}, {}, {}}};
    // Edges 1.25 and 3.5 give pixel 1 at 0.75, pixel 2 at 1 and pixel 3 at 0.5. When the high edge
    // is whole, the last band has coverage 0, so it draws nothing even where it starts at `size`.
    return {{{first, first + 1, float(first + 1) - low},
             {first + 1, last, 1},
             {last, last + 1, high - float(last)}}};
}

template <class Pixel>
void blendFractionalBox(ImageRef<Pixel> image, vec2f corner1, vec2f corner2, Pixel color, float alpha) {
    const auto columnBands = bandsBetween(corner1.x, corner2.x, image.w);
    // The bands do not overlap, so no pixel is blended twice. Where two partial bands cross, the
    // coverages multiply: 0.75 of a column and 0.5 of a row cover 0.375 of the corner pixel.
    for (const Band& rows : bandsBetween(corner1.y, corner2.y, image.h))
        for (const Band& columns : columnBands)
            blendBox(image, {columns.begin, rows.begin, columns.end, rows.end}, color,
                     columns.coverage * alpha * rows.coverage);
}

box2i boxBetween(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

/// Calls `visit(pixel, dx, dy)` for every pixel that may lie within `reach` of `centre`.
template <class Pixel, class Visit>
void forPixelsAround(ImageRef<Pixel> image, vec2f centre, vec2f reach, Visit visit) {
    // The extra pixel on each side makes up for the truncation and the exclusive end: centre 10
    // and reach 3 visit columns 6 to 13. A shape beside the image gets equal limits and no visits.
    // `visit` still has to test the distance itself.
    const int left = int(limitTo(image.w, centre.x - reach.x - 1));
    const int right = int(limitTo(image.w, centre.x + reach.x + 1));
    const int bottom = int(limitTo(image.h, centre.y + reach.y + 1));
    for (int y = int(limitTo(image.h, centre.y - reach.y - 1)); y < bottom; ++y) {
        Pixel* row = image.row(y);
        for (int x = left; x < right; ++x)
            visit(row[x], float(x) - centre.x, float(y) - centre.y);
    }
}

// The radii apply before `scale` stretches the shape.
struct SoftShape {
    vec2f centre, scale;
    float innerRadius, outerRadius;
};

/// `fade` maps the way across the ring, from 0 to 1 in squared distance, to the share of `alpha` that is
/// lost.
template <class Pixel, class Fade>
void blendSoftShape(ImageRef<Pixel> image, SoftShape shape, Pixel color, float alpha, Fade fade) {
    // Distances are compared as squares, which spares a square root per pixel.
    const float inner = shape.innerRadius * shape.innerRadius;
    const float outer = shape.outerRadius * shape.outerRadius;
    // Infinite when the radii are equal, but then it is never used: a pixel that is not below
    // `inner` is not below `outer` either.
    const float perRing = 1 / (outer - inner);
    const vec2f shrink{1 / shape.scale.x, 1 / shape.scale.y};
    const vec2f reach{shape.outerRadius * shape.scale.x, shape.outerRadius * shape.scale.y};
    forPixelsAround(image, shape.centre, reach, [&](Pixel& pixel, float dx, float dy) {
        // Undoing the stretch lets an ellipse be tested as a circle: with a scale of 2, an offset
        // of 10 counts as 5.
        const float u = dx * shrink.x;
        const float v = dy * shrink.y;
        const float squared = u * u + v * v;
        // For radii 2 and 4, a pixel at distance 3 has 9 between 4 and 16, so `fade` gets 5/12.
        if (squared < inner)
            blendPixel(pixel, color, alpha);
        else if (squared < outer)
            blendPixel(pixel, color, (1 - fade((squared - inner) * perRing)) * alpha);
    });
}

/// How much of a pixel at `distance` and `angle` a sector covers, fading over one pixel at both ends.
float angularCoverage(float angle, float distance, float start, float stop) {
    // `atan2` gives at most pi, while a sector may stop beyond it. For one from 3 to 4, an angle
    // of -2.5 becomes 3.78 and lies inside.
    if (angle < start || angle > stop)
        angle += 2 * pi;
    if (angle < start || angle > stop)
        return 0;
    // Angle times distance is the arc length in pixels, which keeps the fade one pixel wide at
    // every radius: 0.02 radians at distance 20 cover 0.4.
    const float fromStart = (angle - start) * distance;
    return fromStart < 1 ? fromStart : std::min((stop - angle) * distance, 1.0f);
}

L16 rampAt(int position, int begin, int end, L16 first, L16 last) {
    // Four rows get 0, 1/4, 1/2 and 3/4 of the way to `last`. The callers pass only positions
    // inside the rectangle, so `end` is greater than `begin`.
    return blendColor(last, first, weightOf<L16>(float(position - begin) * (1 / float(end - begin))));
}

} // namespace

void aaFillRectFloat(ImageRef<RGBA> image, float x1, float y1, float x2, float y2, RGBA color, float alpha) {
    blendFractionalBox(image, {x1, y1}, {x2, y2}, color, alpha);
}

void aaFillRectFloat(ImageRef<L16> image, float x1, float y1, float x2, float y2, L16 color, float alpha) {
    blendFractionalBox(image, {x1, y1}, {x2, y2}, color, alpha);
}

void fillRectFloat(ImageRef<RGBA> image, int x1, int y1, int x2, int y2, RGBA color, float alpha) {
    blendBox(image, boxBetween(x1, y1, x2, y2), color, alpha);
}

void fillRectFloat(ImageRef<L16> image, int x1, int y1, int x2, int y2, L16 color, float alpha) {
    blendBox(image, boxBetween(x1, y1, x2, y2), color, alpha);
}

void aaFillSector(ImageRef<RGBA> image, float x, float y, float innerRadius, float outerRadius,
                  float startAngle, float stopAngle, RGBA color) {
    // Equal angles are an empty sector, not a full turn.
    if (startAngle == stopAngle)
        return;
    // The sector crosses the jump of `atan2` at pi: 3 to -3 becomes 3 to 3.28.
    if (startAngle > stopAngle)
        stopAngle += 2 * pi;
    // `angularCoverage` tries an angle as it is and one turn higher, never lower, so a sector that
    // begins below -pi is moved up: -4 to -3.5 becomes 2.28 to 2.78.
    if (startAngle < -pi || stopAngle < -pi) {
        startAngle += 2 * pi;
        stopAngle += 2 * pi;
    }
    // Not below 0, because squaring a negative radius would make it a positive limit.
    const float nearest = std::max(innerRadius - 1, 0.0f);
    const float farthest = outerRadius + 1;
    forPixelsAround(image, {x, y}, {outerRadius, outerRadius}, [&](RGBA& pixel, float dx, float dy) {
        const float squared = dx * dx + dy * dy;
        // A cheap rejection with a pixel to spare, before the square root; the exact radii are
        // tested after it.
        if (squared < nearest * nearest || squared > farthest * farthest)
            return;
        const float distance = std::sqrt(squared);
        if (distance < innerRadius || distance >= outerRadius)
            return;
        // For radii 10 and 20, distance 10.25 gives 0.25, 15 gives 1 and 19.5 gives 0.5.
        const float radial =
            distance > outerRadius - 1 ? outerRadius - distance : std::min(distance - innerRadius, 1.0f);
        blendPixel(pixel, color,
                   radial * angularCoverage(std::atan2(dy, dx), distance, startAngle, stopAngle));
    });
}

void aaSoftDisc(ImageRef<L16> image, float x, float y, float innerRadius, float outerRadius, L16 color,
                float alpha) {
    // The power keeps more colour than the linear fade of the ellipses: 5/12 of the way across,
    // about 0.65 of `alpha` remains instead of 0.58.
    blendSoftShape(image, {{x, y}, {1, 1}, innerRadius, outerRadius}, color, alpha,
                   [](float t) { return std::pow(t, discFalloff); });
}

void aaSoftEllipse(ImageRef<L16> image, float x, float y, float innerRadius, float outerRadius, float scaleX,
                   float scaleY, L16 color, float alpha) {
    blendSoftShape(image, {{x, y}, {scaleX, scaleY}, innerRadius, outerRadius}, color, alpha,
                   std::identity());
}

void aaSoftEllipse(ImageRef<RGBA> image, float x, float y, float innerRadius, float outerRadius, float scaleX,
                   float scaleY, RGBA color, float alpha) {
    blendSoftShape(image, {{x, y}, {scaleX, scaleY}, innerRadius, outerRadius}, color, alpha,
                   std::identity());
}

void verticalSlope(ImageRef<L16> image, const box2i& rectangle, L16 top, L16 bottom) {
    const box2i area = image.clip(rectangle);
    // Colours are measured from the unclipped rectangle, so clipping hides part of the ramp
    // without shifting it.
    for (int y = area.min.y; y < area.max.y; ++y)
        std::fill_n(image.row(y) + area.min.x, area.width(),
                    rampAt(y, rectangle.min.y, rectangle.max.y, top, bottom));
}

void horizontalSlope(ImageRef<L16> image, const box2i& rectangle, L16 left, L16 right) {
    const box2i area = image.clip(rectangle);
    // Has to come before the first row is taken, since an empty area may have no such row.
    if (area.empty())
        return;
    L16* firstRow = image.row(area.min.y);
    for (int x = area.min.x; x < area.max.x; ++x)
        firstRow[x] = rampAt(x, rectangle.min.x, rectangle.max.x, left, right);
    // Each column has one colour, so the ramp is computed once and the other rows are copies.
    for (int y = area.min.y + 1; y < area.max.y; ++y)
        std::copy_n(firstRow + area.min.x, area.width(), image.row(y) + area.min.x);
}

} // namespace vanta
