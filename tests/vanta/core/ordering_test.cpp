/*
 * Checks the project's sort and B-tree against their standard counterparts on seeded random input,
 * so a failure can be repeated. Items and values carry their order of arrival, which reveals equal
 * items that changed places or a duplicate key that replaced an earlier value.
 */
#include "vanta/core/btree.h"
#include "vanta/core/tim_sort.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace vanta {
namespace {

TEST(TimSort, SortsAndKeepsEqualItemsInOrder) {
    using Item = std::pair<int, int>;
    std::mt19937 random(1);
    // The shapes cover rising, falling, constant, repeating and random keys. The falling pairs of
    // -i / 2 catch a sort that reverses a run containing equal items, and the last shape yields
    // rising runs of about 150 items on average.
    const std::function<int(int)> shapes[] = {
        [](int i) { return i; },
        [](int i) { return -i; },
        [](int i) { return -i / 2; },
        [](int) { return 0; },
        [](int i) { return i % 97; },
        [&](int) { return int(random() % 50); },
        [&, level = 0](int) mutable { return level = random() % 150 == 0 ? 0 : level + 1; },
    };
    Vec<Item> scratch;
    for (const auto& shape : shapes) {
        for (const int size : {0, 1, 2, 63, 64, 65, 127, 128, 1000, 20'000}) {
            std::vector<Item> items;
            for (int i = 0; i < size; ++i)
                items.emplace_back(shape(i), i);
            std::vector<Item> expected = items;
            // The second half of an item is its original index, so ordering whole pairs gives
            // exactly the stable order by key.
            std::ranges::sort(expected);

            timSort(items, scratch, [](const Item& a, const Item& b) { return a.first - b.first; });
            ASSERT_EQ(items, expected) << "shape " << &shape - shapes << ", size " << size;
        }
    }
    // The scratch buffer is shared by the sorts, and even the largest, of 20,000 items, may need
    // room for no more than half of them.
    EXPECT_LE(scratch.capacity(), 10'000u);
}

TEST(BTree, AgreesWithTheStandardMap) {
    std::mt19937 random(2);
    BTree<int, Owned<int>> tree;
    std::map<int, int> expected;
    for (int value = 0; value < 20'000; ++value) {
        // With 20,000 draws from 15,000 keys, at least 5,000 insertions meet a key already
        // present. They must return false and keep the first value, as emplace does.
        const int key = int(random() % 15'000);
        ASSERT_EQ(tree.insert(key, mallocNew<int>(value)), expected.emplace(key, value).second);
    }
    EXPECT_EQ(tree.size(), expected.size());
    // Includes -1 and 15,000, which lie just outside the keys that can occur.
    for (int key = -1; key <= 15'000; ++key) {
        const Owned<int>* found = tree.opBinaryRight(key);
        ASSERT_EQ(found ? **found : -1, expected.contains(key) ? expected[key] : -1);
    }
    std::vector<std::pair<const int, int>> walked;
    tree.forEach([&](int key, const Owned<int>& value) { walked.emplace_back(key, *value); });
    EXPECT_TRUE(std::ranges::equal(walked, expected));

    // Empties the tree, so a key that was certainly there is no longer found.
    tree.reclaimMemory();
    EXPECT_EQ(tree.opBinaryRight(walked[0].first), nullptr);
}

} // namespace
} // namespace vanta
