/*
 * Counts heap calls to show that a Vec which has grown once, and a queue after its setup, can be
 * filled without allocating.
 */
#include "tests/support/heap_counter.h"
#include "vanta/core/timed_fifo.h"

#include <gtest/gtest.h>

namespace vanta {
namespace {

using testing_support::countHeapCalls;

TEST(RealTime, AWarmVecAndAFreshQueueMakeNoHeapCall) {
    Vec<int> numbers;
    const auto refill = [&] {
        numbers.clear();
        numbers.pushBack(1);
    };
    EXPECT_EQ(countHeapCalls(refill), 1);
    EXPECT_EQ(countHeapCalls(refill), 0);

    TimedFIFO<int> fifo;
    fifo.setup(2);
    EXPECT_EQ(countHeapCalls([&] { fifo.pushData(1, 24); }), 0);
}

} // namespace
} // namespace vanta
