/*
 * Draws small paths and compares the resulting pixels with answers found by other means: polygon
 * areas computed by clipping, the same path drawn by Cairo, or colours worked out by hand.
 * render() supplies white coverage images for the first two kinds, while the remaining tests drive
 * a Canvas directly to check clipping, compositing, odd input and heap use. Path lambdas take
 * their target as `auto&`, so one description can run on a Canvas and on CairoPath alike.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/pixels.h"
#include "vanta/canvas/canvas.h"

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace vanta {
namespace {

using namespace testing_support;

constexpr float pi = std::numbers::pi_v<float>;
constexpr RGBA white{255, 255, 255, 255};

/// White on transparent black, so that a channel is the coverage.
OwnedImage<RGBA> render(int width, int height, const std::function<void(Canvas&)>& path) {
    OwnedImage<RGBA> image(width, height);
    Canvas canvas;
    canvas.initialize(image);
    canvas.fillStyle(white);
    canvas.beginPath();
    // The callback may change the transform or the fill rule as well as add to the path, since
    // both the canvas and its state are new for each call.
    path(canvas);
    canvas.fill();
    return image;
}

using Polygon = std::vector<Vector2<double>>;

/// The part of a convex polygon on which `inside` is not negative.
Polygon cut(const Polygon& polygon, auto inside) {
    // Walks the edges once, keeping corners on the inner side and adding a point where an edge
    // crosses the line. An empty polygon skips the loop, so the modulo never sees a size of zero.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto p = polygon[i];
        const auto q = polygon[(i + 1) % polygon.size()];
        if (inside(p) >= 0)
            kept.push_back(p);
        // The two sides differ here, so the divisor can't be zero. With inside(p) = 1 and
        // inside(q) = -3 the crossing lies 1 / (1 + 3), a quarter of the way from p to q.
        if ((inside(p) >= 0) != (inside(q) >= 0))
            kept.push_back(p + (q - p) * (inside(p) / (inside(p) - inside(q))));
    }
    return kept;
}

// Clips the polygon to the four sides of the pixel, then sums a fan of triangles from corner 0. If
// fewer than three corners are left, the loop doesn't run and the area is 0.
double areaInPixel(Polygon polygon, int x, int y) {
    polygon = cut(cut(polygon, [&](auto p) { return p.x - x; }), [&](auto p) { return x + 1 - p.x; });
    polygon = cut(cut(polygon, [&](auto p) { return p.y - y; }), [&](auto p) { return y + 1 - p.y; });
    double twice = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        const auto u = polygon[i - 1] - polygon[0];
        const auto v = polygon[i] - polygon[0];
        twice += u.x * v.y - u.y * v.x;
    }
    // The sum is negative for one winding direction, and callers may pass corners in either.
    return std::abs(twice) / 2;
}

// The polygon must be convex, as cut() relies on it. Starting at the last corner lets the loop
// draw the closing edge too. Pixels outside the polygon are checked as well, against an area of 0.
void expectExactAreas(const Polygon& polygon, int width, int height) {
    const auto image = render(width, height, [&](Canvas& canvas) {
        canvas.moveTo(float(polygon.back().x), float(polygon.back().y));
        for (const auto& corner : polygon)
            canvas.lineTo(float(corner.x), float(corner.y));
    });
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_NEAR(image.at(x, y).r, 255 * areaInPixel(polygon, x, y), 3) << x << ',' << y;
}

TEST(Canvas, CoversPixelsByExactAreaWhereverTheCornersLie) {
    // The fixed seed gives the same triangles on every run, so a reported trial can be repeated.
    std::mt19937 random(7);
    // Gives multiples of 1/256 from -size / 2 to just under 1.5 * size, so for 16 from -8 to
    // almost 24, and many corners fall outside the image. The inner cast comes before the
    // subtraction because the generator's numbers are unsigned and would wrap below zero.
    const auto around = [&](int size) { return double(int(random() % (size * 512)) - size * 128) / 256; };
    for (int trial = 0; trial < 80; ++trial) {
        SCOPED_TRACE(trial);
        // The first 72 trials use widths from 17 to 20, and the last 8 use a wide, flat image of
        // 530 by 3.
        const int width = trial < 72 ? 17 + trial % 4 : 530;
        const int height = trial < 72 ? 15 : 3;
        Polygon triangle(3);
        for (auto& corner : triangle)
            corner = {around(width), around(height)};
        expectExactAreas(triangle, width, height);
    }
}

TEST(Canvas, ANearlyVerticalEdgeCrossesAColumnWithoutASpeck) {
    // The left edge moves by only 1/128 of a pixel over 399.5 rows and crosses x = 2 halfway, at y
    // = 200.25.
    expectExactAreas({{2 - 1.0 / 256, 0.5}, {2 + 1.0 / 256, 400}, {4, 400}, {4, 0.5}}, 5, 400);
}

/// Lets one description of a path drive either canvas.
struct CairoPath {
    // Borrowed: expectLikeCairo creates and destroys it.
    cairo_t* context;

    void translate(float x, float y) const { cairo_translate(context, x, y); }
    void scale(float x, float y) const { cairo_scale(context, x, y); }
    void moveTo(float x, float y) const { cairo_move_to(context, x, y); }
    void rect(float x, float y, float width, float height) const {
        cairo_rectangle(context, x, y, width, height);
    }
    void bezierCurveTo(float a, float b, float c, float d, float x, float y) const {
        cairo_curve_to(context, a, b, c, d, x, y);
    }
    void arc(float x, float y, float radius, float start, float end, bool anticlockwise) const {
        (anticlockwise ? cairo_arc_negative : cairo_arc)(context, x, y, radius, start, end);
    }
    // The cast holds only while FillRule numbers its values as Cairo does, with winding 0 and
    // even-odd 1.
    void setFillRule(FillRule rule) const { cairo_set_fill_rule(context, cairo_fill_rule_t(rule)); }
};

/// A curve is flattened to within 0.27 pixel, which is 68 levels.
void expectLikeCairo(auto path, int tolerance = 68) {
    // The size also serves as the stride handed to Cairo, which wants strides in multiples of four
    // bytes, so it can't be changed to just any number.
    constexpr int size = 64;
    OwnedImage<L8> expected(size, size);
    // Cairo draws straight into the pixels of `expected`, which therefore must outlive the
    // surface. They are read only after the context and the surface have been released.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(&expected.row(0)->l, CAIRO_FORMAT_A8, size, size, size);
    CairoPath cairo{cairo_create(surface)};
    path(cairo);
    cairo_fill(cairo.context);
    cairo_destroy(cairo.context);
    cairo_surface_destroy(surface);

    const auto actual = render(size, size, path);
    // The tolerance for a single pixel is wide, so the total coverage is held to 2 percent to
    // catch a shape that is slightly too large or small throughout. The path must cover something,
    // or this divides by zero.
    double ourArea = 0;
    double theirArea = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            ASSERT_NEAR(actual.at(x, y).a, expected.at(x, y).l, tolerance) << x << ',' << y;
            ourArea += actual.at(x, y).a;
            theirArea += expected.at(x, y).l;
        }
    }
    EXPECT_NEAR(ourArea / theirArea, 1, 0.02);
}

TEST(Canvas, ArcsSweepLikeCairo) {
    // The cases include sweeps beyond a full turn (0 to 7, and 1 back to -7) and an end that lies
    // before the start: 2 to 1 goes the long way round, by 2 * pi - 1. Starting at the centre
    // makes each shape a pie slice.
    const struct {
        float start, end;
        bool anticlockwise;
    } cases[] = {{0, pi / 2, false}, {0, pi / 2, true}, {0, 7, false},
                 {1, -7, true},      {2, 1, false},     {-9, -5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        expectLikeCairo([&](auto& path) {
            path.moveTo(30.3f, 31.6f);
            path.arc(30.3f, 31.6f, 25, c.start, c.end, c.anticlockwise);
        });
    }
}

TEST(Canvas, TransformedCurvesMatchCairo) {
    expectLikeCairo([](auto& path) {
        // The last transform applies to a point first: (0, 0) becomes (-3, 2), is scaled to (6, 3)
        // and lands on (46, 8). The negative factor mirrors the curve.
        path.translate(40, 5);
        path.scale(-2, 1.5f);
        path.translate(-3, 2);
        path.moveTo(0, 0);
        path.bezierCurveTo(40, -10, 25, 20, 15, 45);
        path.bezierCurveTo(0, 30, -20, 20, -4, 3);
    });
}

TEST(Canvas, FillRulesMatchCairo) {
    for (const FillRule rule : {FillRule::nonZero, FillRule::evenOdd}) {
        // The third rectangle has a negative width and so winds the other way. The two rules
        // disagree where only the first two overlap, at x from 30 to 35 and y from 20 to 34:
        // nonZero fills it, evenOdd leaves it open.
        const auto overlapping = [&](auto& path) {
            path.setFillRule(rule);
            path.rect(-5, 4, 40, 30);
            path.rect(20.5f, 20, 60, 20);
            path.rect(30, 10, -20, 40);
        };
        expectLikeCairo(overlapping, 2);
    }
}

TEST(Canvas, AnOpaqueColourIsWrittenExactlyAndNothingElseIsTouched) {
    for (const RGBA color : {white, RGBA{0, 1, 200, 255}}) {
        auto image = noiseImage<RGBA>(40, 12);
        auto expected = noiseImage<RGBA>(40, 12);
        // The canvas below begins at (2, 2) of the image, so its (3, 1) is (5, 3) here. The
        // oversized rectangle has to stop at the crop's edges, 29 and 10.
        expected.view().cropped({5, 3, 29, 10}).fill(color);
        Canvas canvas;
        canvas.initialize(image.view().cropped({2, 2, 29, 10}));
        canvas.fillStyle(color);
        canvas.rect(3, 1, 100, 100);
        canvas.fill();
        canvas.fillStyle(RGBA{9, 9, 9, 255});
        canvas.fill(); // The path is used up.
        // With an alpha of 0, even a circle that covers the whole canvas must change nothing.
        canvas.fillStyle(RGBA{9, 9, 9, 0});
        canvas.fillCircle(10, 4, 50);
        EXPECT_EQ(countDifferentPixels(image.view(), expected.view()), 0);
    }
}

TEST(Canvas, CompositesWhereTheShapeIs) {
    using enum CompositeOperation;
    constexpr RGBA under{200, 100, 20, 90};
    // The add and subtract rows expect alpha 255 outside the shape too, though the colours there
    // stay as they were.
    constexpr RGBA madeOpaque{200, 100, 20, 255};
    // In the first row alpha is blended like the colours: 90 + (128 - 90) * 128 / 255 is 109. Sums
    // and differences are clamped, as 200 + 100 gives 255 and 20 - 50 gives 0. An operation number
    // without a name, 77, acts as sourceOver.
    const struct {
        CompositeOperation operation;
        RGBA color, inside, outside;
    } cases[] = {
        {sourceOver, {100, 200, 60, 128}, {150, 150, 40, 109}, under},
        {CompositeOperation(77), {1, 2, 3, 255}, {1, 2, 3, 255}, under},
        {add, {100, 100, 100, 255}, {255, 200, 120, 255}, madeOpaque},
        {subtract, {50, 50, 50, 255}, {150, 50, 0, 255}, madeOpaque},
        {lighten, {150, 150, 150, 255}, {200, 150, 150, 255}, under},
        {darken, {150, 150, 150, 255}, {150, 100, 20, 255}, under},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        auto image = flatImage(30, 1, under);
        Canvas canvas;
        canvas.initialize(image);
        canvas.setCompositeOperation(c.operation);
        canvas.fillStyle(c.color);
        canvas.rect(5, 0, 17, 1);
        canvas.fill();
        for (int x = 0; x < 30; ++x) {
            // A rectangle at 5 with width 17 covers pixels 5 to 21. Inside, rounding may cost one
            // level; outside, the match must be exact.
            const bool inside = x >= 5 && x < 22;
            for (const auto channel : {&RGBA::r, &RGBA::g, &RGBA::b, &RGBA::a})
                ASSERT_NEAR(image.at(x, 0).*channel, (inside ? c.inside : c.outside).*channel, inside ? 1 : 0)
                    << x;
        }
    }
}

TEST(Canvas, DegenerateShapesDrawNothingAndWildOnesLeaveItUsable) {
    OwnedImage<RGBA> image(16, 16);
    const OwnedImage<RGBA> blank(16, 16);
    Canvas canvas;
    canvas.initialize(image);
    canvas.fillStyle(white);
    for (const float radius : {0.0f, 1e-6f, 1e-7f, 1e-30f})
        canvas.fillCircle(8.3f, 7.1f, radius);
    canvas.moveTo(1, 1);
    canvas.lineTo(9, 1);
    canvas.bezierCurveTo(9, 9, 9, 9, 9, 9);
    canvas.fill();
    EXPECT_EQ(countDifferentPixels(image.view(), blank.view()), 0);

    // What these calls draw isn't checked, only that they return and that the canvas still works
    // afterwards.
    for (const float wild : {NAN, INFINITY, -1e30f, 7e6f}) {
        canvas.fillCircle(8, 8, wild);
        canvas.arc(wild, 3, 5, 0, wild);
        canvas.bezierCurveTo(-wild, wild, 4, -wild, wild, 2);
        canvas.fill();
    }
    // Wipes whatever the wild shapes left, so that the 20 pixels counted below come from the
    // rectangle alone.
    image.view().fill({});
    canvas.rect(2, 3, 4, 5);
    canvas.fill();
    EXPECT_EQ(countDifferentPixels(image.view(), blank.view()), 4 * 5);
}

TEST(Canvas, AllocatesNothingOnceItHasGrown) {
    OwnedImage<RGBA> image(200, 200);
    Canvas canvas;
    // Initializing is part of the measured work. The first run lets the buffers grow, and only the
    // second is counted.
    const auto draw = [&] {
        canvas.initialize(image);
        for (int i = 0; i < 300; ++i)
            canvas.rect(float(i) * 0.6f, 5, 1, 150);
        canvas.fill();
    };
    draw();
    EXPECT_EQ(countHeapCalls(draw), 0u);
}

} // namespace
} // namespace vanta
