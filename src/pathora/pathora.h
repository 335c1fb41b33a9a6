#pragma once

#include "pathora/brush.h"
#include "pathora/coverage.h"
#include "tintra/image.h"
#include "vanta/math/simd.h"

#include <string_view>

namespace pathora {

struct CanvasOptions {
    CanvasGammaCurve gamma_curve = CanvasGammaCurve::gamma2;
};

/// Fills anti-aliased paths, with a soft shadow if asked, into an image of any pixel type. It blends in
/// linear light and follows the web's 2D canvas. Redrawing the same scene makes no heap call.
class Pathora {
public:
    enum class brush_type { fill_style, stroke_style };

    struct State {
        CanvasCompositeOp composite_op = CanvasCompositeOp::sourceOver;
        float global_alpha = 1;
        /// From user space to pixels.
        affine_matrix transform;
        /// In pixels, whatever the transform.
        xy shadow_offset;
        float shadow_blur = 0;
        /// Premultiplied and linear.
        rgba shadow_color;
        paint_brush fill_brush;
        paint_brush stroke_brush;
        /// Nothing is painted where this does not cover.
        vanta::Vec<pixel_run> mask;
    };

    /// Draws into the pixels of `image` from now on, which the caller keeps alive. Resets all but the path.
    void initialize(tintra::Image& image, CanvasOptions options = {});

    State& state() { return state_; }

    /// A text that is no CSS colour makes the brush transparent.
    void fillStyle(std::string_view color) { setCssColor(brush_type::fill_style, color); }
    void strokeStyle(std::string_view color) { setCssColor(brush_type::stroke_style, color); }
    /// Components from 0 to 1, as the target would store them.
    void set_color(brush_type type, float r, float g, float b, float a);

    void shadowColor(float r, float g, float b, float a) { state_.shadow_color = working({r, g, b, a}); }
    /// A negative or NaN level is ignored.
    void shadowBlur(float level);
    void shadowOffsetX(float x) { state_.shadow_offset.x = x; }
    void shadowOffsetY(float y) { state_.shadow_offset.y = y; }

    void translate(float x, float y);

    void beginPath() { path_.clear(); }
    void moveTo(float x, float y) { path_.moveTo(toPixels({x, y})); }
    void lineTo(float x, float y) { path_.lineTo(toPixels({x, y})); }
    void bezierCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    /// Angles are in radians; a line joins the current point to the arc's start.
    void arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise = false);
    void closePath() { path_.close(); }

    /// Paints the shadow and then the shape, by the non-zero rule. The path stays.
    void fill();

private:
    xy toPixels(xy point) const { return state_.transform * point; }
    rgba working(rgba stored) const;
    void setCssColor(brush_type type, std::string_view color);

    void render_main(const paint_brush& brush);
    void render_shadow(const paint_brush& brush, const affine_matrix& inverse);
    template <class Source>
    void paintSpan(const Span& span, Source source);

    tintra::Image target_;
    CanvasOptions options_;
    State state_;
    bezier_path path_;
    line_path lines_;
    CoverageScanner scanner_;
    vanta::Vec<rgba> scanline_;
    vanta::Vec<float> shadow_;
    vanta::Vec<vanta::Float4> blurScratch_;
};

} // namespace pathora
