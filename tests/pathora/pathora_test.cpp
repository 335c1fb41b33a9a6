/*
 * Checks the rasteriser stage by stage: coverage runs, flattened paths, compositing, brushes,
 * shadows and heap use. Expected results come from closed forms, such as a triangle's area or a
 * Gaussian's integral, or from cairo drawing the same shape. Most drawing goes through a 48 by 48
 * sheet that owns its picture, while the coverage, flattening and brush tests call the lower-level
 * functions without one.
 */
#include "pathora/pathora.h"
#include "tests/support/heap_counter.h"

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace pathora {
namespace {

using tintra::PixelType;
constexpr float pi = std::numbers::pi_v<float>;
constexpr auto fillBrush = Pathora::brush_type::fill_style;
constexpr int side = 48;

void expectNear(rgba actual, rgba expected, float tolerance = 1e-4f) {
    const rgba error = actual - expected;
    for (const float channel : {error.r, error.g, error.b, error.a})
        EXPECT_NEAR(channel, 0, tolerance);
}

/// A transparent picture of linear floats, and a rasteriser on it.
struct Sheet : Pathora {
    // The picture has to exist before initialize, which is given it to draw on.
    explicit Sheet(PixelType type = PixelType::rgbaf32, CanvasGammaCurve curve = CanvasGammaCurve::none) {
        image.create(type, side, side);
        initialize(image, {curve});
    }

    // Valid only for an rgbaf32 sheet, since it reads the row as four floats a pixel. The
    // coordinates are not checked.
    rgba at(int x, int y) const { return reinterpret_cast<const rgba*>(image.scanline(y))[x]; }

    // Sums alpha over the sheet, which is the shape's area in pixels as long as the paint is
    // opaque and nothing overlaps.
    float coveredArea() const {
        float area = 0;
        for (int i = 0; i < side * side; ++i)
            area += at(i % side, i / side).a;
        return area;
    }

    // Takes the four edges, not a width and height: 1, 0, 3, 1 covers pixels 1 and 2 of the top
    // row. It starts a new path, so one in progress is lost.
    void fillRect(float left, float top, float right, float bottom) {
        beginPath();
        moveTo(left, top);
        lineTo(right, top);
        lineTo(right, bottom);
        lineTo(left, bottom);
        fill();
    }

    tintra::Image image;
};

/// The same in cairo.
struct CairoSheet {
    ~CairoSheet() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    /// Premultiplied.
    rgba at(int x, int y) const {
        cairo_surface_flush(surface);
        // The row step is taken to be exactly 4 * 48 = 192 bytes. Cairo stores each pixel as a
        // native 32-bit word, so on a little-endian machine the bytes run blue, green, red, alpha.
        const std::uint8_t* p = cairo_image_surface_get_data(surface) + 4 * (y * side + x);
        return rgba{float(p[2]), float(p[1]), float(p[0]), float(p[3])} * (1.0f / 255);
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* context = cairo_create(surface);
};

TEST(Coverage, IsTheExactAreaInEachPixel) {
    line_path lines{{{1.5f, 1}, {1.5f, 2}, {3.5f, 2}, {3.5f, 1}}, {{4}}};
    CoverageScanner scanner;
    // Each run holds the change in coverage from the pixel before. The rectangle spans x from 1.5
    // to 3.5, and the running sum gives 0.5, 1, 0.5 and 0 for pixels 1 to 4.
    const pixel_run expected[] = {{1, 1, 0.5f}, {2, 1, 0.5f}, {3, 1, -0.5f}, {4, 1, -0.5f}};
    EXPECT_TRUE(std::ranges::equal(scanner.lines_to_runs(lines, {}, 8, 8), expected));
    EXPECT_TRUE(scanner.lines_to_runs(lines, {}, 70'000, 8).empty());

    std::mt19937 random(3);
    // Points fall between 0 and 47.99, so no triangle is clipped and the whole area can be
    // compared.
    const auto point = [&] { return xy{float(random() % 4800), float(random() % 4800)} / 100; };
    for (int trial = 0; trial < 200; ++trial) {
        const xy corners[] = {point(), point(), point()};
        Sheet sheet;
        for (const xy corner : corners)
            sheet.lineTo(corner.x, corner.y);
        sheet.fill();
        ASSERT_NEAR(sheet.coveredArea(),
                    std::abs(cross(corners[1] - corners[0], corners[2] - corners[0])) / 2, 0.02);
    }
}

TEST(Pathora, SweepsArcsInEitherDirection) {
    // The last column is the part of a circle expected. A sweep beyond a full turn counts once, as
    // from 0 to 9. A backward one is wrapped: from 1.75 pi to -1.75 pi is -3.5 pi, and adding 4 pi
    // leaves half of pi, a quarter turn.
    const struct {
        float start, end;
        bool anticlockwise;
        float turns;
    } cases[] = {{0, 2 * pi, false, 1},    {0, 9, false, 1}, {0, pi / 2, false, 0.25f},
                 {0, pi / 2, true, 0.75f}, {1, 1, false, 0}, {1.75f * pi, -1.75f * pi, false, 0.25f}};
    for (const auto& c : cases) {
        Sheet sheet;
        sheet.translate(24, 24);
        // Starting at the centre makes the shape a pie slice, whose area is proportional to its
        // angle.
        sheet.moveTo(0, 0);
        sheet.arc(0, 0, 20, c.start, c.end, c.anticlockwise);
        sheet.closePath();
        sheet.fill();
        EXPECT_NEAR(sheet.coveredArea() / (pi * 400), c.turns, 0.007) << c.start << " to " << c.end;
    }
}

TEST(Pathora, DrawsCurvesThatLeaveThePictureAsCairoDoes) {
    Sheet sheet;
    sheet.moveTo(-8, 30);
    sheet.bezierCurveTo(10, -40, 30, 70, 60, 5);
    sheet.bezierCurveTo(50, 40, 30, 60, 10, 55);
    sheet.closePath();
    sheet.fill();

    const CairoSheet reference;
    cairo_move_to(reference.context, -8, 30);
    cairo_curve_to(reference.context, 10, -40, 30, 70, 60, 5);
    cairo_curve_to(reference.context, 50, 40, 30, 60, 10, 55);
    cairo_fill(reference.context);
    for (int i = 0; i < side * side; ++i)
        ASSERT_NEAR(sheet.at(i % side, i / side).a, reference.at(i % side, i / side).a, 0.13) << i;
}

TEST(Pathora, SurvivesDegenerateGeometry) {
    // Besides the non-finite values, 3e38 is close to the largest float, so doubling it overflows,
    // and the square of 1e-30 underflows to zero.
    for (const float odd : {NAN, INFINITY, 3e38f, 1e-30f}) {
        Sheet sheet;
        sheet.shadowColor(0, 0, 0, 1);
        sheet.shadowBlur(odd);
        sheet.arc(5, 5, odd, 0, 7);
        sheet.arc(5, 5, 1, 0, odd);
        sheet.moveTo(0, 0);
        sheet.bezierCurveTo(0, 0, 0, 0, 9, 9); // A double root at the start.
        sheet.lineTo(-odd, odd);
        sheet.fill();
        EXPECT_TRUE(std::isfinite(sheet.coveredArea())) << odd;
    }
    Sheet collapsed;
    // Scaling y by zero leaves the rectangle without height, so it must paint nothing, even with
    // an operator that replaces what is there.
    collapsed.state().transform.d = 0;
    collapsed.state().composite_op = CanvasCompositeOp::sourceCopy;
    collapsed.fillRect(0, 0, side, side);
    EXPECT_EQ(collapsed.coveredArea(), 0);
}

TEST(Flattening, LimitsTheTurnBetweenLinesForAWideStroke) {
    bezier_path path;
    path.moveTo({9, 9});
    // The second moveTo leaves the first point without a line, and the flattened path must drop
    // it: one subpath is expected, not two.
    path.moveTo({1, 0});
    path.curveTo({1, 0.55f}, {0.55f, 1}, {0, 1});
    line_path filled, stroked;
    path_to_lines(path, filled);
    path_to_lines(path, stroked, true, 100);
    EXPECT_EQ(filled.subpaths.size(), 1u);
    EXPECT_LE(filled.points.size(), 3u);
    const auto& p = stroked.points;
    ASSERT_GT(p.size(), 10u);
    // A dot product of 0.99 between unit directions is a turn of about 8 degrees, so the quarter
    // circle needs a dozen or so lines. The fill gets by with three points.
    for (std::size_t i = 2; i < p.size(); ++i)
        EXPECT_GT(dot(normalized(p[i] - p[i - 1]), normalized(p[i - 1] - p[i - 2])), 0.99f);
}

TEST(Pathora, BlendsInLinearLight) {
    const struct {
        CanvasGammaCurve curve;
        // The green byte where dark red half covers white, so linear light is 0.5. Stored linearly
        // that is 127.5, rounded to 128; with gamma2 it is 255 times the root of 0.5, or 180; with
        // sRGB it is 188.
        int halfCovered;
    } cases[] = {
        {CanvasGammaCurve::none, 128}, {CanvasGammaCurve::gamma2, 180}, {CanvasGammaCurve::sRGB, 188}};
    for (const auto& c : cases) {
        Sheet sheet(PixelType::rgb8, c.curve);
        sheet.fillStyle("hsl(0, 0%, 100%)");
        sheet.fillRect(0, 0, side, side);
        sheet.fillStyle("#400000");
        sheet.fillRect(0, 0, 1.5f, 1);
        // A colour that cannot be parsed must paint nothing. Had the dark red stayed in force, the
        // next fill would have turned byte 7 from 255 to 0.
        sheet.fillStyle("no such colour");
        sheet.fillRect(0, 0, side, side);
        const std::uint8_t* row = sheet.image.scanline(0);
        EXPECT_EQ(row[0], 0x40);
        EXPECT_EQ(row[4], c.halfCovered);
        EXPECT_EQ(row[7], 255);
    }
}

TEST(Pathora, CompositesAsCairoDoes) {
    using enum CanvasCompositeOp;
    const std::pair<CanvasCompositeOp, cairo_operator_t> operations[] = {
        {sourceIn, CAIRO_OPERATOR_IN},
        {sourceOut, CAIRO_OPERATOR_OUT},
        {sourceAtop, CAIRO_OPERATOR_ATOP},
        {sourceOver, CAIRO_OPERATOR_OVER},
        {destinationIn, CAIRO_OPERATOR_DEST_IN},
        {destinationOut, CAIRO_OPERATOR_DEST_OUT},
        {destinationAtop, CAIRO_OPERATOR_DEST_ATOP},
        {destinationOver, CAIRO_OPERATOR_DEST_OVER},
        {lighter, CAIRO_OPERATOR_ADD},
        {exclusiveOr, CAIRO_OPERATOR_XOR},
    };
    for (const auto& [ours, theirs] : operations) {
        SCOPED_TRACE(int(ours));
        Sheet sheet;
        sheet.set_color(fillBrush, 1, 0.2f, 0, 0.6f);
        sheet.fillRect(0, 0, 2, 1);
        sheet.state().composite_op = ours;
        sheet.state().global_alpha = 0.8f;
        sheet.set_color(fillBrush, 0, 0.5f, 1, 1);
        // Overlaps the first rectangle by one pixel, so pixels 0 to 3 hold the destination alone,
        // both, the source alone and neither. Pixel 0 matters for operators such as sourceIn,
        // which clear what lies outside the shape.
        sheet.fillRect(1, 0, 3, 1);

        const CairoSheet reference;
        cairo_set_source_rgba(reference.context, 1, 0.2, 0, 0.6);
        cairo_rectangle(reference.context, 0, 0, 2, 1);
        cairo_fill(reference.context);
        cairo_set_operator(reference.context, theirs);
        cairo_set_source_rgba(reference.context, 0, 0.5, 1, 0.8);
        cairo_rectangle(reference.context, 1, 0, 2, 1);
        cairo_fill(reference.context);
        for (int x = 0; x < 4; ++x)
            expectNear(premultiplied(sheet.at(x, 0)), reference.at(x, 0), 0.008f);
    }
}

TEST(Brush, GradientsFollowTheirStops) {
    paint_brush brush;
    brush.colors = {{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
    brush.stops = {0.25f, 0.75f};
    // Colours are mixed before they are multiplied by alpha: half-way is 0.5 red, 0.5 blue and
    // alpha 0.75, which premultiplied gives 0.375, 0, 0.375. Mixing premultiplied stops would give
    // 0.5 and 0.25 instead.
    const rgba first{1, 0, 0, 1}, middle{0.375f, 0, 0.375f, 0.75f}, last{0, 0, 0.5f, 0.5f};
    using enum paint_brush::types;
    const struct {
        paint_brush::types type;
        xy end;
        float endRadius;
        xy point;
        rgba expected;
    } cases[] = {
        {linear, {8, 0}, 0, {-1, 3}, first}, {linear, {8, 0}, 0, {4, 9}, middle},
        {linear, {8, 0}, 0, {7, 0}, last},   {linear, {}, 0, {4, 0}, {}},
        {radial, {}, 10, {3, 4}, middle},    {radial, {}, 0, {3, 4}, {}},
        {radial, {4, 0}, 4, {4, 0}, middle}, {radial, {8, 0}, 1, {0, 9}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        brush.type = c.type;
        brush.end = c.end;
        brush.end_radius = c.endRadius;
        // The point is moved by 5 and the inverse matrix moves it back, so the expected values
        // hold only if the matrix is applied.
        expectNear(paint_pixel(c.point + xy{5, 0}, brush, {.e = -5}), c.expected);
    }
}

TEST(Brush, PatternsRepeatClampAndAverageWhenShrunk) {
    paint_brush brush;
    brush.type = paint_brush::types::pattern;
    brush.pattern_width = 8;
    brush.pattern_height = 1;
    for (int x = 0; x < 8; ++x)
        brush.colors.pushBack({float(x % 2), 0, 0, 1});
    const auto red = [&](float x, float y = 0.5f, affine_matrix inverse = {}) {
        return paint_pixel({x, y}, brush, inverse).r;
    };
    EXPECT_FLOAT_EQ(red(-0.5f, 7.5f), 1);
    EXPECT_FLOAT_EQ(red(0), 0.5f);
    // At twice the step, x = 1.75 lands on 3.5, the centre of a red texel. A single sample would
    // give 1; averaging over the pixel's footprint gives 0.5.
    EXPECT_NEAR(red(1.75f, 0.5f, {.a = 2}), 0.5f, 1e-5f);
    brush.repetition = paint_brush::noRepeatY;
    EXPECT_EQ(red(-0.5f), 1);
    EXPECT_EQ(red(-0.5f, 7.5f), 0);
    brush.clampsAtEdges = true;
    // Half-way between texels the cubic weights are -1/16, 9/16, 9/16 and -1/16. Clamping makes
    // the texels 0, 0, 0 and 1, which leaves -1/16; when repeating they were 0, 1, 0 and 1, which
    // gave 0.5.
    EXPECT_FLOAT_EQ(red(0), -0.0625f);
}

TEST(Shadow, IsTheShapeMovedAndBlurredByAGaussian) {
    for (const float level : {1.0f, 4.0f, 9.0f}) {
        // The shape itself lies outside the picture, and its shadow's right edge falls at x = 24.
        Sheet sheet(PixelType::rgbaf32, CanvasGammaCurve::gamma2);
        sheet.shadowColor(0.5f, 0, 0, 1);
        sheet.shadowBlur(level);
        // A negative blur must be ignored, leaving the level set just before.
        sheet.shadowBlur(-1);
        sheet.shadowOffsetX(34);
        sheet.fillRect(-200, -100, -10, 200);
        for (int x = 0; x < side; ++x) {
            // The integral of a Gaussian whose deviation is half the blur level, taken at the
            // pixel's centre.
            const float expected = 0.5f * std::erfc((float(x) + 0.5f - 24) / (level / 2 * std::sqrt(2.0f)));
            EXPECT_NEAR(sheet.at(x, 0).a, expected, level < 2 ? 0.05 : 0.012) << level << " at " << x;
            EXPECT_GE(sheet.at(x, 0).r, 0);
        }
        EXPECT_NEAR(sheet.at(2, 47).r, 0.5f, 1e-4f);
    }
}

TEST(Pathora, RedrawsWithoutAHeapCall) {
    Sheet sheet(PixelType::rgba8);
    const auto draw = [&] {
        sheet.initialize(sheet.image);
        sheet.shadowColor(1, 0, 0, 1);
        sheet.shadowBlur(6);
        sheet.beginPath();
        sheet.arc(24, 24, 15, 0, 7);
        sheet.fill();
    };
    // The first drawing may allocate its buffers; the counted one has to reuse them.
    draw();
    EXPECT_EQ(testing_support::countHeapCalls(draw), 0);
}

} // namespace
} // namespace pathora
