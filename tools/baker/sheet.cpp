/*
 * Draws shapes into a grid of texels that hold colour, height, finish and glow. Nearly every
 * operation goes through `cover`, which finds the texels that a shape touches and hands each one
 * to a small function with its place and coverage. Work takes effect at once on what is already
 * there, so the order of calls matters: `tone`, `lighten`, `raise` and `lightEdge` change earlier
 * work, while `paint`, `finish` and `mould` lay new values over it.
 */
#include "tools/baker/sheet.h"

#include <algorithm>

namespace baker {

Sheet::Sheet(vanta::vec2i pixels, Point min, Point max)
    : pixels_(pixels), min_(min), max_(max), texels_(std::size_t(pixels.x) * pixels.y) {}

template <class Work>
void Sheet::cover(const Shape& shape, const Work& work) {
    // Design units per pixel, separately for each axis, as pixels need not be square.
    const Point step{(max_.x - min_.x) / float(pixels_.x), (max_.y - min_.y) / float(pixels_.y)};
    const float edgeWidth = 1.2f * (step.x + step.y) / 2;
    const Point first = shape.min - min_, last = shape.max - min_;
    // The margin makes room for the soft edge outside the box and for the rounding of `int`. The
    // limits keep the indices within the sheet, so shapes may hang over its border.
    const int left = std::max(int(first.x / step.x) - 2, 0),
              right = std::min(int(last.x / step.x) + 3, pixels_.x);
    const int top = std::max(int(first.y / step.y) - 2, 0),
              bottom = std::min(int(last.y / step.y) + 3, pixels_.y);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Point p = min_ + Point{(float(x) + 0.5f) * step.x, (float(y) + 0.5f) * step.y};
            const float inset = -shape.distance(p);
            // Coverage is one half on the outline and runs from 0 to 1 over 1.2 pixels. With a
            // step of 0.5 the edge is 0.6 wide, so it is full at 0.3 inside and gone at 0.3
            // outside.
            const float coverage = std::min(inset / edgeWidth + 0.5f, 1.0f);
            if (coverage > 0)
                work(texels_[std::size_t(y) * pixels_.x + x], Spot{p, std::max(inset, 0.0f)}, coverage);
        }
    }
}

void Sheet::paint(const Shape& shape, Color color, float opacity) {
    paint(shape, color, [=](Spot) { return opacity; });
}

void Sheet::paint(const Shape& shape, Color color, const Field& opacity) {
    cover(shape,
          [&](Texel& texel, Spot spot, float coverage) { texel.color.lay(color, coverage * opacity(spot)); });
}

void Sheet::tone(const Shape& shape, const Field& factor) {
    cover(shape, [&](Texel& texel, Spot spot, float coverage) {
        // Alpha is left alone, so bare texels stay empty. At the soft edge the factor tends to 1,
        // which avoids a seam.
        texel.color.premultiplied = texel.color.premultiplied * std::lerp(1.0f, factor(spot), coverage);
    });
}

void Sheet::lighten(const Shape& shape, const Field& levels) {
    cover(shape, [&](Texel& texel, Spot spot, float coverage) {
        // Rounding comes before coverage, so a level of 2.6 adds 3 to each channel where the shape
        // is full.
        texel.color.premultiplied += Color{1, 1, 1} * (std::round(levels(spot)) * coverage);
    });
}

void Sheet::finish(const Shape& shape, Finish finish) {
    cover(shape, [&](Texel& texel, Spot, float coverage) {
        texel.finish.lay({finish.roughness, finish.metalness, finish.specular}, coverage);
    });
}

void Sheet::glow(const Shape& shape, float amount) {
    cover(shape,
          [&](Texel& texel, Spot, float coverage) { texel.glow = std::lerp(texel.glow, amount, coverage); });
}

void Sheet::mould(const Shape& shape, const Field& height) {
    cover(shape, [&](Texel& texel, Spot spot, float coverage) { texel.height.lay(height(spot), coverage); });
}

void Sheet::bevel(const Shape& shape, float edge, float middle, float width) {
    // With an edge of 2, a middle of 5 and a width of 3, the height 1 unit inside is 3. `cover`
    // never passes a negative inset, so the slope does not run on below `edge`.
    mould(shape, [=](Spot spot) { return std::lerp(edge, middle, std::min(spot.inset / width, 1.0f)); });
}

void Sheet::raise(const Shape& shape, const Field& amount) {
    cover(shape, [&](Texel& texel, Spot spot, float coverage) {
        // Heights are premultiplied, so the amount is scaled by alpha too; where no height was
        // set, nothing is added.
        texel.height.premultiplied += amount(spot) * coverage * texel.height.alpha;
    });
}

// Paints black, also beneath the shape itself, so it is called before the shape is painted. The
// outline is grown by `blur`, which puts the moved shape's own edge halfway up the ramp, at about
// 0.35 of `opacity`.
void Sheet::castShadow(const Shape& shape, float drop, float blur, float opacity) {
    paint(shape.moved({0, drop}).grown(blur), {},
          [=](Spot spot) { return opacity * std::pow(smoothstep(0, 2 * blur, spot.inset), 1.5f); });
}

void Sheet::shadeRecess(const Shape& shape, float drop, float blur, float opacity) {
    paint(shape, {}, [&](Spot spot) {
        // Measures how far the spot lies outside the same shape moved down by `drop`, so the upper
        // rim is darkest. With a drop of 4, a blur of 9 and an opacity of 0.85, a straight upper
        // rim gets about 0.62 and the lower one 0.07. It is called after the recess has been
        // painted, to darken what lies in it.
        return opacity * std::pow(smoothstep(-blur, blur, shape.distance(spot.p - Point{0, drop})), 1.5f);
    });
}

void Sheet::lightEdge(const Shape& shape, float width, float strength) {
    constexpr Point towardsLight{-0.26f, -0.966f};
    // Only the band between the outline and the shrunken shape is toned, but the normal comes from
    // the full shape, so it points outwards across the whole band. A strength of 0.2 multiplies an
    // edge that faces straight up by about 1.14, and one that faces down by its reciprocal.
    tone(shape - shape.grown(-width),
         [&](Spot spot) { return std::exp2(strength * dot(shape.normal(spot.p), towardsLight)); });
}

void Sheet::fade(const Field& opacity) {
    // `whole` reaches past the border, so coverage is full everywhere and can be ignored.
    cover(whole(), [&](Texel& texel, Spot spot, float) {
        const float kept = opacity(spot);
        texel.color.fade(kept);
        texel.height.fade(kept);
        texel.finish.fade(kept);
    });
}

void Sheet::flip() {
    const auto row = [&](int y) { return texels_.begin() + std::ptrdiff_t(y) * pixels_.x; };
    // Swaps whole rows from the outside in; with an odd count the middle row stays. Anything drawn
    // afterwards would land upright, so this comes last.
    for (int y = 0; y < pixels_.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(pixels_.y - 1 - y));
}

} // namespace baker
