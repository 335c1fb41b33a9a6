/*
 * Checks which window sizes each kind of constraint allows, and what an editor with it tells the
 * host. Each given size is asked for twice: for the nearest valid size, which may be larger, and
 * for the largest valid one that fits inside. If nothing fits, the smallest valid size is expected
 * from both.
 */
#include "vanta/gui/size_constraints.h"

#include "tests/vanta/gui/probe.h"

#include <gtest/gtest.h>

#include <climits>

namespace testing_support {
namespace {

constexpr float one[] = {1};
constexpr float halfToDouble[] = {0.5f, 1, 2};
constexpr float oneToThree[] = {1, 1.333f, 3};

// With one scale for both axes, the nearest size follows the mean of the two ratios and not the
// distance in pixels. For 1000 x 1000 the ratios to 930 x 600 are 1.08 and 1.67, their mean is
// 1.37, and the nearest scale 1.375 gives 1279 x 825. The fitting size follows the smaller ratio.
// Sizes are rounded to whole pixels, so 814 x 525, from 813.75, has to fit itself.
TEST(SizeConstraints, FindTheNearestAndTheLargestFittingSize) {
    const auto discrete = eighthScales();
    const auto continuous = SizeConstraints::continuousScale({200, 100}, 0.5f, 2);
    const auto free = SizeConstraints::freeSize({400, 300}, {300, 200}, {800, 600});
    const auto separate = SizeConstraints::discreteScalesXY({200, 100}, halfToDouble, oneToThree);
    const struct {
        const SizeConstraints& constraints;
        vec2i given, nearest, fitting;
    } cases[] = {
        {discrete, {1000, 700}, {1046, 675}, {930, 600}},
        {discrete, {1200, 700}, {1163, 750}, {1046, 675}},
        {discrete, {1045, 675}, {1046, 675}, {930, 600}},
        {discrete, {1000, 1000}, {1279, 825}, {930, 600}},
        {discrete, {814, 525}, {814, 525}, {814, 525}},
        {discrete, {0, 0}, {698, 450}, {698, 450}},
        {discrete, {INT_MAX, INT_MAX}, {2325, 1500}, {2325, 1500}},
        {continuous, {300, 100}, {250, 125}, {200, 100}},
        {continuous, {10, 10}, {100, 50}, {100, 50}},
        {continuous, {9000, 150}, {400, 200}, {300, 150}},
        {free, {200, 900}, {300, 600}, {300, 600}},
        {free, {900, 250}, {800, 250}, {800, 250}},
        {separate, {390, 133}, {400, 133}, {200, 133}},
        {separate, {150, 290}, {100, 300}, {100, 133}}, // 150 is as near to 100 as to 200.
        {separate, {10, 10}, {100, 100}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toText(c.given.x, c.given.y));
        EXPECT_EQ(c.constraints.getNearestValidSize(c.given), c.nearest);
        EXPECT_EQ(c.constraints.getMaxSmallerValidSize(c.given), c.fitting);
    }
}

// The answers for one axis count only together with the first: a fixed size reports both axes as
// resizable although the editor is not. Equal limits, such as a width from 200 to 200, do close
// that axis.
TEST(SizeConstraints, TellTheHostWhatMayChange) {
    const struct {
        SizeConstraints constraints;
        bool resizable, horizontally, vertically, keepsRatio;
    } cases[] = {
        {SizeConstraints::continuousScale({200, 100}, 0.5f, 2), true, true, true, true},
        {eighthScales(), true, true, true, true},
        {SizeConstraints::fixed({200, 100}), false, true, true, false},
        {SizeConstraints::freeSize({200, 100}, {200, 50}, {200, 300}), true, false, true, false},
        {SizeConstraints::discreteScalesXY({200, 100}, halfToDouble, one), true, true, false, false},
        {SizeConstraints::discreteScalesXY({200, 100}, one, one), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PlainEditor editor(c.constraints);
        EXPECT_EQ(editor.isResizeable(), c.resizable);
        EXPECT_EQ(editor.isResizeableHorizontally(), c.horizontally);
        EXPECT_EQ(editor.isResizeableVertically(), c.vertically);
        EXPECT_EQ(editor.isAspectRatioPreserved(), c.keepsRatio);
    }
}

} // namespace
} // namespace testing_support
