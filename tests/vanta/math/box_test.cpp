/*
 * Boxes include their minimum and exclude their maximum. Boxes that do not overlap intersect in an
 * empty box at the larger minimum, and expanding by an empty box changes nothing.
 */
#include "vanta/math/box.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

TEST(Box, IntersectsAndExpands) {
    const box2i a{0, 0, 10, 10};
    const struct {
        box2i other, intersection, around;
    } cases[] = {
        {{5, -5, 20, 5}, {5, 0, 10, 5}, {0, -5, 20, 10}},
        {{10, 0, 12, 4}, {10, 0, 10, 4}, {0, 0, 12, 10}},
        {{20, 30, 25, 35}, {20, 30, 20, 30}, {0, 0, 25, 35}},
        {{50, 50, 50, 60}, {50, 50, 50, 60}, a},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.intersection(c.other), c.intersection);
        EXPECT_EQ(c.other.intersection(a), c.intersection);
        EXPECT_EQ(a.expand(c.other), c.around);
    }
    EXPECT_TRUE(a.contains(a));
    EXPECT_TRUE(a.contains(a.min));
    // x = 10 is the excluded edge, though y = 5 is inside.
    EXPECT_FALSE(a.contains(vec2i{10, 5}));
}

} // namespace
} // namespace vanta
