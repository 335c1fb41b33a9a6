/*
 * Takes canvas calls and keeps the state and the path that they build up. Points go through the
 * transform as they are added, so changing it later leaves the existing path in place. `fill`
 * flattens the path and paints it; before `initialize` has filled the mask, nothing is painted.
 */
#include "pathora/pathora.h"

#include "colors/parser.h"

#include <numbers>

namespace pathora {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float curvesPerTurn = 16;

/// The signed angle that an arc sweeps, at most a full turn.
float sweepOf(float startAngle, float endAngle, float direction) {
    // Tested first, because the remainders below would reduce a full turn to 0.
    if ((endAngle - startAngle) * direction >= fullTurn)
        return fullTurn * direction;
    // Whole turns drop out here, and a sweep against the direction is then turned round: clockwise
    // from 3π/2 to π/2, -π becomes π.
    const float sweep = std::fmod(std::fmod(endAngle, fullTurn) - std::fmod(startAngle, fullTurn), fullTurn);
    return sweep * direction < 0 ? sweep + fullTurn * direction : sweep;
}

} // namespace

void Pathora::initialize(tintra::Image& image, CanvasOptions options) {
    target_.makeView(image.type(), image.data(), image.width(), image.height(), image.pitch());
    options_ = options;

    // A new state that inherits the old one's buffers.
    State fresh;
    fresh.fill_brush.colors.swap(state_.fill_brush.colors);
    fresh.stroke_brush.colors.swap(state_.stroke_brush.colors);
    fresh.mask.swap(state_.mask);
    state_ = std::move(fresh);
    fillStyle("black");
    strokeStyle("black");

    // Cleared ahead of the check, so that render_main finds nothing to paint on a target that
    // fails it.
    state_.mask.clear();
    if (!target_.isValid() || std::max(target_.width(), target_.height()) > CoverageScanner::largestSide)
        return;
    // Two runs a row, in the order that forEachSpan needs: for a width of 100, +1 at 0 and -1 at
    // 100.
    for (std::uint16_t y = 0; y < std::uint16_t(target_.height()); ++y) {
        state_.mask.pushBack({0, y, +1});
        state_.mask.pushBack({std::uint16_t(target_.width()), y, -1});
    }
    scanline_.resize(target_.width());
}

rgba Pathora::working(rgba stored) const {
    const auto unit = [](float component) { return std::clamp(component, 0.0f, 1.0f); };
    rgba color{unit(stored.r), unit(stored.g), unit(stored.b), unit(stored.a)};
    // The curve applies to straight colour, so premultiplying comes last.
    fromGammaSpace({&color, 1}, options_.gamma_curve);
    return premultiplied(color);
}

void Pathora::set_color(brush_type type, float r, float g, float b, float a) {
    paint_brush& brush = type == brush_type::fill_style ? state_.fill_brush : state_.stroke_brush;
    brush.type = paint_brush::types::color;
    brush.colors.assign(1, working({r, g, b, a}));
}

void Pathora::setCssColor(brush_type type, std::string_view color) {
    const auto [r, g, b, a] = colors::convertToIntermediate(colors::parseCSSColor(color).color);
    set_color(type, r, g, b, a);
}

void Pathora::shadowBlur(float level) {
    if (level >= 0)
        state_.shadow_blur = level;
}

void Pathora::translate(float x, float y) {
    // The new origin is where the old transform puts the point: with a scale of 2 and an `e` of
    // 10, an x of 3 gives 16.
    const xy origin = toPixels({x, y});
    state_.transform.e = origin.x;
    state_.transform.f = origin.y;
}

void Pathora::bezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    path_.curveTo(toPixels({c1x, c1y}), toPixels({c2x, c2y}), toPixels({x, y}));
}

void Pathora::arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise) {
    const float sweep = sweepOf(startAngle, endAngle, anticlockwise ? -1 : 1);
    if (radius < 0 || std::isnan(sweep))
        return;
    const xy centre{x, y};
    const float from = std::fmod(startAngle, fullTurn);
    const auto spoke = [&](float angle) { return radius * xy{std::cos(angle), std::sin(angle)}; };
    path_.lineTo(toPixels(centre + spoke(from)));
    if (sweep == 0)
        return;

    // A quarter turn takes 4 curves, and a tiny arc still gets one.
    const int steps = std::max(1, int(std::round(curvesPerTurn / fullTurn * std::abs(sweep))));
    const float step = sweep / float(steps);
    // The length of a control arm on the unit circle, about 0.131 for a sixteenth of a turn. An
    // anticlockwise step makes it negative, which turns both arms round.
    const float handle = 4.0f / 3 * std::tan(step / 4);
    xy u = spoke(from);
    for (int i = 1; i <= steps; ++i) {
        // Working out each angle from `from` keeps rounding errors from piling up.
        const xy v = spoke(from + float(i) * step);
        path_.curveTo(toPixels(centre + u + handle * perpendicular(u)),
                      toPixels(centre + v - handle * perpendicular(v)), toPixels(centre + v));
        u = v;
    }
}

void Pathora::fill() {
    // The shadow and the shape both read these lines, so the path is flattened once.
    path_to_lines(path_, lines_);
    render_main(state_.fill_brush);
}

} // namespace pathora
