/*
 * Implements threads with pthreads: the constructor hands a heap-allocated body to the new thread,
 * and `join` frees it once that thread has ended.
 */
#include "vanta/core/fatal.h"
#include "vanta/core/thread.h"

#include <bit>
#include <cerrno>
#include <ctime>

#include <pthread.h>
#include <sched.h>

namespace vanta {
namespace {

void* posixThreadEntryPoint(void* body) {
    (*static_cast<Thread::Body*>(body))();
    return nullptr;
}

} // namespace

// The thread keeps a raw pointer to the body, whose heap address stays the same when the `Thread`
// object is moved.
Thread::Thread(Body body, std::size_t stackSize) : body_(mallocNew<Body>(std::move(body))) {
    pthread_attr_t attributes;
    pthread_t thread;
    const bool started = pthread_attr_init(&attributes) == 0 &&
                         (stackSize == 0 || pthread_attr_setstacksize(&attributes, stackSize) == 0) &&
                         pthread_create(&thread, &attributes, posixThreadEntryPoint, body_.get()) == 0;
    require(started, "cannot start a thread");
    pthread_attr_destroy(&attributes);
    handle_ = std::bit_cast<void*>(thread);
}

void Thread::join() {
    if (!body_)
        return;
    require(pthread_join(std::bit_cast<pthread_t>(handle_), nullptr) == 0, "cannot join a thread");
    // An empty `body_` marks the thread as joined, so a second call returns early.
    body_.reset();
}

std::uintptr_t currentThreadId() {
    return std::bit_cast<std::uintptr_t>(pthread_self());
}

void yieldThread() {
    sched_yield();
}

void sleepMilliseconds(int milliseconds) {
    // 1500 ms becomes 1 s and 500,000,000 ns.
    timespec left{milliseconds / 1000, milliseconds % 1000 * 1'000'000L};
    // A signal can cut the sleep short; `nanosleep` then stores the remainder in `left`, and the
    // loop sleeps only that.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

} // namespace vanta
