/*
 * Checks the code that keeps sets of boxes disjoint and cuts areas into tiles. Boxes are painted
 * into a grid of counters, so that a result can be judged by the pixels it covers, however it was
 * split. Random boxes test that property for two separate routines, while fixed cases pin the
 * exact pieces and their order. A heap counter also verifies that adding boxes allocates nothing.
 */
#include "vanta/gui/box_list.h"

#include "tests/support/heap_counter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vanta {
namespace {

constexpr int side = 48;

/// How many of the boxes cover each pixel.
std::vector<int> coverage(std::span<const box2i> boxes) {
    std::vector<int> counts(side * side);
    for (const box2i& box : boxes) {
        for (int y = box.min.y; y < box.max.y; ++y) {
            for (int x = box.min.x; x < box.max.x; ++x)
                ++counts[std::size_t(y * side + x)];
        }
    }
    return counts;
}

Vec<box2i> listAfterAdding(std::span<const box2i> boxes) {
    DirtyRectList list;
    for (const box2i& box : boxes)
        list.addRect(box);
    Vec<box2i> listed;
    list.pullAllRectangles(listed);
    list.pullAllRectangles(listed); // Which adds nothing: the first one has emptied the list.
    return listed;
}

TEST(BoxList, MakesAnyBoxesDisjointWithoutChangingTheirArea) {
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        Vec<box2i> boxes;
        // Position and size are each at most 23, so a box ends at 46 or earlier and fits the grid.
        // A size may be 0, which supplies empty boxes. The four calls may be evaluated in any
        // order, so the boxes can vary with the compiler; the checks hold for any of them.
        const auto upToHalf = [&] { return int(random() % (side / 2)); };
        for (int count = round % 20; count > 0; --count)
            boxes.pushBack(box2i::rectangle(upToHalf(), upToHalf(), upToHalf(), upToHalf()));
        std::vector<int> expected = coverage(boxes);
        // Capping the counts at 1 describes the union: each covered pixel must then appear in
        // exactly one resulting box, so both a gap and an overlap fail.
        for (int& count : expected)
            count = std::min(count, 1);

        const Vec<box2i> listed = listAfterAdding(boxes);
        Vec<box2i> filtered;
        removeOverlappingAreas(boxes, filtered);

        for (const std::span<const box2i> result : {listed.span(), std::as_const(filtered).span()}) {
            ASSERT_EQ(coverage(result), expected) << "round " << round;
            ASSERT_TRUE(std::ranges::none_of(result, &box2i::empty));
        }
    }
}

TEST(DirtyRectList, KeepsTheNewBoxWhole) {
    const struct {
        Vec<box2i> added, listed;
    } cases[] = {
        {{{0, 0, 9, 9}, {2, 2, 4, 4}}, {{0, 0, 9, 9}}},
        {{{1, 1, 2, 2}, {5, 5, 6, 6}, {0, 0, 9, 9}}, {{0, 0, 9, 9}}},
        {{{0, 0, 9, 9}, {5, 2, 12, 4}}, {{0, 0, 9, 2}, {0, 2, 5, 4}, {0, 4, 9, 9}, {5, 2, 12, 4}}},
    };
    // In the third case the old box is cut into strips above, left of and below the new one, which
    // is appended uncut; no right strip remains, as the new box reaches past x = 9. Old boxes
    // inside a new one vanish, but a new box inside an old one adds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(listAfterAdding(c.added), c.listed);
}

TEST(DirtyRectList, LosesNothingAndNeverAllocatesHoweverManyBoxesCome) {
    DirtyRectList list;
    // Counts only the 2304 additions; pulling into the Vec happens afterwards, as that may
    // allocate. The single pixels are disjoint, so none may be lost or listed twice, however the
    // list stores them.
    const int heapCalls = testing_support::countHeapCalls([&] {
        for (int pixel = 0; pixel < side * side; ++pixel)
            list.addRect(box2i::rectangle(pixel % side, pixel / side, 1, 1));
    });
    Vec<box2i> listed;
    list.pullAllRectangles(listed);

    EXPECT_EQ(heapCalls, 0);
    EXPECT_EQ(coverage(listed), std::vector<int>(side * side, 1));
}

TEST(BoxList, TilesEachAreaFromItsOwnCorner) {
    const box2i areas[] = {{5, 7, 135, 72}, {0, 0, 0, 9}, {200, 0, 210, 10}};
    Vec<box2i> tiles;
    // The first area is 130 by 65, which gives columns of 64, 64 and 2 and rows of 64 and 1,
    // counted from its corner (5, 7) and not from a global grid. The area without width yields no
    // tile, and the 10 by 10 one stays whole.
    tileAreas(areas, 64, 64, tiles);

    const Vec<box2i> expected{{5, 7, 69, 71},    {69, 7, 133, 71},   {133, 7, 135, 71}, {5, 71, 69, 72},
                              {69, 71, 133, 72}, {133, 71, 135, 72}, {200, 0, 210, 10}};
    EXPECT_EQ(tiles, expected);
}

} // namespace
} // namespace vanta
