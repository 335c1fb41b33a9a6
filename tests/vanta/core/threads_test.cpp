/*
 * Tests the mutex, the thread pool, the timed queue and the trace profiler, largely with real
 * threads. Plain counters and arrays serve as detectors, since lost updates, repeated jobs or torn
 * items leave wrong numbers in them.
 */
#include "vanta/core/profiler.h"
#include "vanta/core/thread_pool.h"
#include "vanta/core/timed_fifo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanta {
namespace {

TEST(UncheckedMutex, IsRecursiveAndExcludesOthersEvenWhenTheyRaceToCreateIt) {
    // The mutex is created by whichever worker locks it first, so the four workers race to do that
    // too.
    UncheckedMutex mutex{UncheckedMutex::OnFirstUse{}};
    int counter = 0;
    ThreadPool(4).parallelFor(4000, [&](int, int) {
        const ScopedLock outer(mutex);
        const ScopedLock inner(mutex);
        // A plain int, so two threads inside the lock at once could lose an increment.
        ++counter;
    });
    EXPECT_EQ(counter, 4000);

    const ScopedLock held(mutex);
    // Tried from another thread, because the mutex is recursive and this thread would get it
    // again.
    Thread([&] { EXPECT_FALSE(ScopedTryLock(mutex)); }).join();
}

TEST(ThreadPool, RunsEachIndexOnceOnAWorkerOfItsOwnAlsoAfterItsWorkersStopped) {
    // A thread count of 0 means one for each processor. The second argument caps the count, unless
    // it is 0.
    EXPECT_EQ(ThreadPool(0, 0).numThreads(), processorCount());
    EXPECT_EQ(ThreadPool(2, 3).numThreads(), 2);
    ThreadPool pool(8, 3, 1 << 20);
    ASSERT_EQ(pool.numThreads(), 3);

    for (const int count : {0, 1, 2, 3, 100, 0, 2, 100}) {
        // Stopping the workers before each loop makes the loop start them again, and the reported
        // count must not change meanwhile.
        pool.stopWorkers();
        EXPECT_EQ(pool.numThreads(), 3);
        std::vector<int> calls(count);
        std::array<int, 3> callsPerThread{};
        const std::uintptr_t caller = currentThreadId();
        pool.parallelFor(count, [&](int index, int thread) {
            // No lock is needed: each index belongs to one job, and each thread number to one
            // worker at a time.
            ++calls[index];
            ++callsPerThread.at(thread);
            // A loop of a single job runs on the calling thread, and longer loops leave the caller
            // out.
            EXPECT_EQ(currentThreadId() == caller, count == 1);
        });
        EXPECT_EQ(calls, std::vector<int>(count, 1));
    }
}

TEST(ThreadPool, FinishesItsLoopBeforeItDies) {
    std::atomic<int> calls = 0;
    const auto job = [&](int, int) { ++calls; };
    // The pool is a temporary that dies at the end of this statement, so its destructor has to
    // wait for the loop. The job is a named variable because it must outlive that loop.
    ThreadPool(2).parallelForAsync(500, job);
    EXPECT_EQ(calls, 500);
}

TEST(TimedFIFO, OverwritesTheOldestAndDrainsAtTheProducersPace) {
    TimedFIFO<int> fifo;
    fifo.setup(8);
    const auto read = [&](double seconds, int keep = 0) {
        int items[2] = {};
        return fifo.readOldestDataAndDropSome(items, seconds, keep) > 0 ? items[0] : -1;
    };
    // Ten items go into room for eight, so 1 and 2 are overwritten and 3 is the oldest.
    for (int item = 1; item <= 10; ++item)
        fifo.pushData(item, 24);

    // 0.404 items fall due with each tick.
    for (const int expected : {3, 3, 3, 4, 4, 5, 5, 5, 6})
        EXPECT_EQ(read(1.0 / 60), expected);
    // Ten seconds make the whole queue due, but keeping one leaves item 10 for the next read.
    EXPECT_EQ(read(10, 1), 6);
    EXPECT_EQ(read(10), 10);
    // The queue is empty, yet the 0.09 seconds still add about 2.2 due items. They explain why 11
    // and 12 are dropped together after the next read.
    EXPECT_EQ(read(0.09), -1);

    // The time spent empty still counts.
    for (int item = 11; item <= 14; ++item)
        fifo.pushData(item, 24);
    EXPECT_EQ(read(0), 11);
    EXPECT_EQ(read(0), 13);
}

TEST(TimedFIFO, NeverTearsOrReordersItemsBetweenThreads) {
    using Item = std::array<int, 64>;
    TimedFIFO<Item> fifo;
    fifo.setup(8);
    std::atomic<bool> done = false;
    const Thread producer([&] {
        Item item;
        for (int number = 1; !done; ++number) {
            item.fill(number);
            fifo.pushData(item, 24);
            yieldThread();
        }
    });
    for (int seen = 0, last = 0; seen < 300; yieldThread()) {
        Item item;
        if (fifo.readOldestDataAndDropSome({&item, 1}, 1) == 0)
            continue;
        // An item is filled with a single number, so a copy caught half-written would differ
        // between its ends.
        EXPECT_EQ(item.front(), item.back());
        // Numbers may be skipped when the queue overwrites them, but must not repeat or go back.
        EXPECT_GT(item.front(), std::exchange(last, item.front()));
        ++seen;
    }
    // Ends the producer's loop, which has no other way out.
    done = true;
}

/// The recording with every number but 0 replaced by '#'.
std::string shapeOf(IProfiler& profiler) {
    std::string shape;
    for (const char character : asText(profiler.toBytes())) {
        const bool inNumber = shape.ends_with('#');
        // Outside a number a 0 is kept, as in "pid": 0, while inside one it is swallowed. So 105
        // becomes a single #.
        if (character < (inNumber ? '0' : '1') || character > '9')
            shape += character;
        else if (!inNumber)
            shape += '#';
    }
    return shape;
}

TEST(TraceProfiler, KeepsItsOwnEventsThreadByThreadAfterTheThreadsAreGone) {
    TraceProfiler first;
    TraceProfiler second;
    first.category("ui").begin("draw");
    Thread([&] {
        first.instant("tick");
        second.instant("other");
    }).join();
    first.end();

    // Events are grouped by thread, so the end of "draw" comes before "tick", although it was
    // recorded later.
    const std::string expected = R"([{ "name": "draw", "cat": "ui", "ph": "B", "pid": 0, "tid": #, "ts": # },
{ "ph": "E", "pid": 0, "tid": #, "ts": # },
{ "name": "tick", "cat": "none", "ph": "i", "pid": 0, "tid": #, "ts": # }])";
    EXPECT_EQ(shapeOf(first), expected);
    // Once the bytes have been taken, further events are ignored.
    EXPECT_EQ(shapeOf(first.instant("too late")), expected);
    EXPECT_EQ(shapeOf(second),
              R"([{ "name": "other", "cat": "none", "ph": "i", "pid": 0, "tid": #, "ts": # }])");

    EXPECT_EQ(asText(TraceProfiler().toBytes()), "[]");
    EXPECT_TRUE(NullProfiler().begin("ignored").end().toBytes().empty());
}

} // namespace
} // namespace vanta
