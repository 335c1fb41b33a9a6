#pragma once

#include "vanta/core/function_ref.h"
#include "vanta/core/mutex.h"
#include "vanta/core/thread.h"
#include "vanta/core/vec.h"

#include <optional>

namespace vanta {

/// A fixed set of workers that run one parallel loop at a time, for one caller at a time.
class ThreadPool : Pinned {
public:
    /// The body of a loop. `threadIndex` is below `numThreads()` and picks per-thread scratch memory.
    using Job = FunctionRef<void(int index, int threadIndex)>;

    /// `numThreads` 0 is one worker per processor; `maxThreads` 0 is no limit; `stackSize` 0 is the default.
    explicit ThreadPool(int numThreads = 0, int maxThreads = 0, std::size_t stackSize = 0);
    /// Lets the current loop finish.
    ~ThreadPool();

    /// Runs `job` once for each index below `count`, in any order. A single index runs on the caller.
    void parallelFor(int count, Job job);

    /// Starts a loop and returns; what `job` refers to must live until `waitForCompletion` has returned.
    void parallelForAsync(int count, Job job);
    void waitForCompletion();

    /// Lets the current loop finish and ends the workers, which the next loop starts again. An idle thread
    /// still holds its stack, and the C heap keeps an arena for each thread that lives. Not during a loop.
    void stopWorkers();

    /// Also while the workers are stopped.
    int numThreads() const { return numThreads_; }

private:
    void startWorkers();
    void work(int threadIndex);

    UncheckedMutex lock_;
    ConditionVariable workCondition_;
    ConditionVariable doneCondition_;
    std::optional<Job> job_;
    int count_ = 0;
    int nextIndex_ = 0;
    int completed_ = 0;
    bool stop_ = false;
    int numThreads_ = 0;
    std::size_t stackSize_ = 0;
    Vec<Thread> threads_;
};

} // namespace vanta
