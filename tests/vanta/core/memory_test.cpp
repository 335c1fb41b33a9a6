/*
 * Tests the building blocks that own or read raw memory: allocation helpers, Vec and ByteReader.
 * Blocks are filled with a known pattern, resized and read back, while addresses, capacities or
 * counters show whether they moved, grew or were given back.
 */
#include "vanta/core/bytes.h"
#include "vanta/core/memory.h"
#include "vanta/core/vec.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace vanta {
namespace {

TEST(MallocNew, DestroysTheWholeObjectThroughItsSecondBase) {
    struct First {
        virtual ~First() = default;
    };
    // As the second base it lies at an offset inside Both, so an Owned<Second> does not point to
    // the start of the allocated block. Freeing that pointer as it stands would be wrong.
    struct Second {
        virtual ~Second() = default;
    };
    struct Both : First, Second {
        // The shared pointer makes destruction visible: its count drops from 2 to 1 only if the
        // destructor of Both runs.
        explicit Both(std::shared_ptr<int> held) : token(std::move(held)) {}
        std::shared_ptr<int> token;
    };
    const auto token = std::make_shared<int>();
    Owned<Second> object = mallocNew<Both>(token);
    EXPECT_EQ(token.use_count(), 2);
    object.reset();
    EXPECT_EQ(token.use_count(), 1);
}

TEST(AlignedBlock, KeepsItsBytesAndMovesOnlyWhenItMust) {
    auto* block = static_cast<std::uint8_t*>(alignedReallocImpl(nullptr, 1000, 64));
    std::iota(block, block + 1000, std::uint8_t(0));
    // From 1000 bytes, shrinking to 600 and growing back stay within the same block. Shrinking to
    // 100 moves to a smaller one, after which even 101 no longer fits.
    const struct {
        std::size_t size;
        bool moves;
    } steps[] = {{600, false}, {1000, false}, {100, true}, {101, true}, {5000, true}};
    for (const auto& step : steps) {
        // Kept as a number, because the old pointer may not be used once the block has moved.
        const auto before = reinterpret_cast<std::uintptr_t>(block);
        block = static_cast<std::uint8_t*>(alignedReallocImpl(block, step.size, 64));
        const auto after = reinterpret_cast<std::uintptr_t>(block);
        EXPECT_EQ(after != before, step.moves) << step.size;
        EXPECT_EQ(after % 64, 0u);
        // The last byte that survives the shrink to 100.
        EXPECT_EQ(block[99], 99);
    }
    alignedFree(block, 64);
}

TEST(DenseBlock, KeepsItsBytesAndGivesItsOwnPagesBack) {
    // The counter is shared, so the test compares differences from this value and does not expect
    // it to start at 0.
    const std::size_t before = densePagesInUse();
    HeapBlock<std::uint8_t> block = allocateDense(ownPagesFrom, true);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0] + block[ownPagesFrom - 1], 0);
    std::iota(block.get(), block.get() + 1000, std::uint8_t(0));
    // Wherever the platform maps pages for them.
    void* const pages = mapPages(ownPagesFrom);
    const bool mapsPages = pages != nullptr;
    if (mapsPages)
        unmapPages(pages, ownPagesFrom);
    EXPECT_EQ(block.get_deleter().mappedBytes, mapsPages ? ownPagesFrom : 0);
    // Tripling stays on mapped pages, and one byte below the threshold moves the content to the
    // heap. Where the platform maps nothing, mappedBytes stays 0 throughout.
    const struct {
        std::size_t size;
        bool mapped;
    } steps[] = {{3 * ownPagesFrom, true}, {ownPagesFrom - 1, false}, {200, false}};
    for (const auto& step : steps) {
        block = reallocateDense(block, step.size);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block[199], 199) << step.size;
        EXPECT_EQ(block.get_deleter().mappedBytes, mapsPages && step.mapped ? step.size : 0) << step.size;
        EXPECT_EQ(densePagesInUse() - before, block.get_deleter().mappedBytes);
    }
    EXPECT_EQ(allocateDense(100).get_deleter().mappedBytes, 0u);
}

TEST(Vec, TriplesWhileSmallAndThenGrowsByFiveEighths) {
    Vec<double> small;
    std::vector<std::size_t> capacities;
    for (int i = 0; i < 4; ++i) {
        small.pushBack(i);
        capacities.push_back(small.capacity());
    }
    // Growth takes three times the size needed: 1 * 3 = 3, and the fourth element makes it 4 * 3 =
    // 12.
    EXPECT_EQ(capacities, (std::vector<std::size_t>{3, 3, 3, 12}));

    Vec<char> large(4096);
    EXPECT_EQ(large.capacity(), 4096u);
    large.pushBack('x');
    large.clear();
    // For 4097 elements, 4097 + 4097 * 5 / 8 is 6657 in whole numbers. Clearing keeps the block.
    EXPECT_EQ(large.capacity(), 6657u);
}

TEST(Vec, MovesAndDestroysElementsThatOwnMemory) {
    // Forty characters are too many for a string's inner buffer, so each element owns heap memory
    // that a wrong move or a missed destructor would corrupt or leak.
    const std::string tail(40, '.');
    Vec<std::string> texts(Alignment{32});
    for (const char letter : std::string("abcde"))
        texts.pushBack(letter + tail);
    // The argument refers to an element of the same Vec, and has to survive the shift or the
    // reallocation. The steps give eabcde, then ecde, then ece.
    texts.insert(0, texts.back());
    texts.erase(1, 2);
    texts.eraseIf([](const std::string& text) { return text[0] == 'd'; });
    const Vec<std::string> moved = std::move(texts);
    EXPECT_EQ(moved, (Vec<std::string>{'e' + tail, 'c' + tail, 'e' + tail}));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved.data()) % 32, 0u);
}

TEST(Vec, HandsOverItsBlock) {
    Vec<int> numbers{1, 2, 3};
    const std::span<int> released = numbers.release();
    // After release the Vec no longer frees the block, so the caller takes it over here.
    const HeapBlock<int> owner(released.data());
    EXPECT_EQ(released.size(), 3u);
    EXPECT_EQ(owner[2], 3);
    EXPECT_EQ(numbers.capacity(), 0u);
}

TEST(ByteReader, ReadsBothByteOrdersAndRemembersAnOverrun) {
    Vec<std::uint8_t> bytes;
    appendBE<std::uint32_t>(bytes, fourCC("abcd"));
    appendLE<float>(bytes, 1.0f);
    appendLE<std::uint8_t>(bytes, 7);
    EXPECT_EQ(bytes, (Vec<std::uint8_t>{'a', 'b', 'c', 'd', 0, 0, 0x80, 0x3F, 7}));

    ByteReader reader(bytes);
    EXPECT_EQ(reader.readLE<std::uint32_t>(), 0x64636261u);
    // The float 1.0 is stored as 00 00 80 3F, which reads as 0x803F in the other byte order.
    EXPECT_EQ(reader.readBE<std::uint32_t>(), 0x803Fu);
    EXPECT_FALSE(reader.failed());
    // One byte is left for a two-byte read. The reader returns 0 and remembers the failure.
    EXPECT_EQ(reader.readLE<std::uint16_t>(), 0);
    EXPECT_TRUE(reader.failed());
}

} // namespace
} // namespace vanta
