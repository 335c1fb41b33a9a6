/*
 * Feeds stereo samples to the phase display and examines the pixels of the trace it draws. The
 * fixture sets a 100 by 100 widget with a transparent axis, so whatever is painted belongs to the
 * trace. Tests call feed() or setLRContent() first and then trace(), which draws the present
 * content into a new, empty picture.
 */
#include "quorel/gui/phase_display.h"
#include "tests/support/editor_harness.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

class PhaseDisplay : public testing::Test, public WidgetStage {
protected:
    PhaseDisplay() : WidgetStage(vec2i{100, 100}) {
        scope.axisColor = {};
        scope.lineWidth = 0.04f;
        scope.extentAmount = 0.4f;
    }

    /// Ten cycles of a sine, at a gain on each side. `oneLeftSample` replaces a zero crossing.
    void feed(float leftGain, float rightGain, float oneLeftSample = 0) {
        std::vector<float> left, right;
        for (int index = 0; index < 200; ++index) {
            const float sample = std::sin(float(index) * std::numbers::pi_v<float> / 10);
            left.push_back(sample * leftGain);
            right.push_back(sample * rightGain);
        }
        // Sample 150 is sin(15 pi), so the default of 0 leaves the sine as it was.
        left[150] = oneLeftSample;
        // Passes the samples in two pieces, 70 older and 130 newer ones, as a ring buffer would
        // hold them.
        scope.setLRContent(std::span(left).first(70), std::span(right).first(70), std::span(left).subspan(70),
                           std::span(right).subspan(70));
    }

    Picture trace() {
        Picture drawn(100, 100);
        scope.onDrawRaw(drawn, std::array{drawn.bounds()});
        return drawn;
    }

    quorel::UIQuorelPhaseDisplay& scope = add<quorel::UIQuorelPhaseDisplay>({0, 0, 100, 100});
};

TEST_F(PhaseDisplay, PlotsSideAgainstMidScaledToThePeak) {
    // Equal sides give a vertical line and opposite ones a horizontal line, at the same length for
    // 0.01 as for 1e14. One side alone gives a diagonal that reaches 40 / sqrt(2), about 28, plus
    // the line's width, hence 20 to 80. At 0.002 nothing is drawn.
    const struct {
        float left, right;
        box2i extent;
    } cases[] = {
        {1, 1, {48, 10, 52, 90}},
        {0.01f, -0.01f, {10, 48, 90, 52}},
        {1e14f, 1e14f, {48, 10, 52, 90}},
        {1, 0, {20, 20, 80, 80}},
        {0.002f, 0.002f, {}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        feed(c.left, c.right);
        EXPECT_EQ(paintedBox(trace(), RGBA{}), c.extent) << c.left << ' ' << c.right;
    }
    feed(1, 0);
    EXPECT_EQ(trace().at(75, 75), scope.lineColor);
    EXPECT_EQ(trace().at(25, 75), RGBA{});
}

TEST_F(PhaseDisplay, SamplesThatAreNoNumbersCountAsSilenceAndHugeOnesStayInside) {
    feed(1, 0);
    const Picture clean = trace();
    for (const float sample : {NAN, INFINITY, -INFINITY}) {
        feed(1, 0, sample);
        EXPECT_EQ(maxDifference(trace(), clean), 0);
    }
    // Near the largest float, about 3.4e38, so squaring it would overflow. Scaled to this peak,
    // the rest of the sine shrinks to the centre and one spike towards the lower right remains.
    feed(1, 0, 3e38f);
    const box2i spike = paintedBox(trace(), RGBA{});
    EXPECT_TRUE(!spike.empty() && (box2i{48, 48, 81, 81}).contains(spike)) << spike;
}

TEST_F(PhaseDisplay, TheTraceWidensFromTheOldestPointToTheNewest) {
    const float left[] = {1, 0, -1, 0, 1};
    const float right[] = {0, 1, 0, -1, 0};
    scope.setLRContent(left, right, {}, {}); // A square, from its bottom right corner to the left.
    const Picture square = trace();
    // The bottom edge is the oldest and too thin to show at its middle, while the right edge is
    // the newest and has the full colour.
    EXPECT_EQ(square.at(50, 78), RGBA{});
    // The sides lie near 21.7 and 78.3, so two columns are added up to catch a line that falls
    // between pixels.
    EXPECT_LT(square.at(21, 50).r + square.at(22, 50).r, square.at(77, 50).r + square.at(78, 50).r);
    EXPECT_EQ(square.at(78, 50), scope.lineColor);
}

} // namespace
} // namespace testing_support
