/*
 * Workers share one loop, described by a job, a count and two progress counters under a single
 * mutex. Starting a loop resets these and wakes workers; a worker claims an index, runs the job
 * unlocked, and the one that completes the last index wakes the waiting caller.
 */
#include "vanta/core/thread_pool.h"

namespace vanta {

ThreadPool::ThreadPool(int numThreads, int maxThreads, std::size_t stackSize) : stackSize_(stackSize) {
    numThreads_ = numThreads > 0 ? numThreads : processorCount();
    if (maxThreads > 0)
        numThreads_ = std::min(numThreads_, maxThreads);
    startWorkers();
}

ThreadPool::~ThreadPool() {
    stopWorkers();
}

void ThreadPool::startWorkers() {
    stop_ = false;
    for (int index = 0; index < numThreads_; ++index)
        threads_.pushBack(Thread([this, index] { work(index); }, stackSize_));
}

void ThreadPool::stopWorkers() {
    {
        const ScopedLock lock(lock_);
        stop_ = true;
    }
    workCondition_.broadcast();
    // Destroying the threads joins them, so the lock must be free by now: workers need it to see
    // `stop_` and leave.
    threads_.clear();
}

void ThreadPool::parallelFor(int count, Job job) {
    if (count == 1)
        return job(0, 0);
    parallelForAsync(count, job);
    waitForCompletion();
}

void ThreadPool::parallelForAsync(int count, Job job) {
    if (count <= 0)
        return;
    if (threads_.empty())
        startWorkers();
    {
        const ScopedLock lock(lock_);
        job_ = job;
        count_ = count;
        nextIndex_ = 0;
        completed_ = 0;
    }
    if (count >= numThreads_)
        return workCondition_.broadcast();
    // A busy worker needs no signal, since it rechecks `nextIndex_` before it waits.
    for (int woken = 0; woken < count; ++woken)
        workCondition_.signal();
}

void ThreadPool::waitForCompletion() {
    const ScopedLock lock(lock_);
    while (completed_ < count_)
        doneCondition_.wait(lock_);
}

void ThreadPool::work(int threadIndex) {
    const ScopedLock lock(lock_);
    // Unclaimed indices outrank `stop_`, so a stopping pool still finishes its loop.
    while (nextIndex_ < count_ || !stop_) {
        if (nextIndex_ == count_) {
            workCondition_.wait(lock_);
            continue;
        }
        const int index = nextIndex_++;
        const Job job = *job_;
        lock_.unlock();
        job(index, threadIndex);
        lock_.lock();
        if (++completed_ == count_)
            doneCondition_.signal();
    }
}

} // namespace vanta
