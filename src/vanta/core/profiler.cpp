/*
 * Collects events as JSON text in one record per thread, and joins the records into a single array
 * when the bytes are first asked for. One lock guards the records and the output. Public calls
 * take it, while currentThread and finalize rely on their caller holding it.
 */
#include "vanta/core/profiler.h"

#include "vanta/core/clock.h"
#include "vanta/core/thread.h"

#include <string>

namespace vanta {
namespace {

void appendItem(Vec<std::uint8_t>& list, Bytes item) {
    // The separator goes only between two items, so a thread that has set a category but has no
    // events leaves no stray comma.
    if (!list.empty() && !item.empty())
        list.append(asBytes(",\n"));
    list.append(item);
}

/// The fields that end every event.
std::string phaseAndTime(const char* phase) {
    return std::string(R"("ph": ")") + phase + R"(", "pid": 0, "tid": )" + std::to_string(currentThreadId()) +
           R"(, "ts": )" + std::to_string(monotonicMicroseconds()) + " }";
}

} // namespace

IProfiler& TraceProfiler::category(const char* name) {
    const ScopedLock lock(lock_);
    currentThread().category = name;
    return *this;
}

Bytes TraceProfiler::toBytes() {
    const ScopedLock lock(lock_);
    // Even an empty recording ends as "[]", so output_ is empty only before the first call and
    // finalize runs once.
    if (output_.empty())
        finalize();
    return output_;
}

TraceProfiler::ThreadRecord& TraceProfiler::currentThread() {
    const std::uintptr_t id = currentThreadId();
    ThreadRecord* known = std::ranges::find(threads_, id, &ThreadRecord::threadId);
    // Adding a record may move the others, so the reference is for use under the same lock.
    return known != threads_.end() ? *known : threads_.pushBack({.threadId = id, .events = {}});
}

IProfiler& TraceProfiler::addEvent(const char* name, const char* phase) {
    // Taken before the lock, so that waiting for it does not delay the time stamp.
    const std::string tail = phaseAndTime(phase);
    const ScopedLock lock(lock_);
    ThreadRecord& thread = currentThread();
    appendItem(thread.events, asBytes(std::string(R"({ "name": ")") + name + R"(", "cat": ")" +
                                      thread.category + "\", " + tail));
    return *this;
}

IProfiler& TraceProfiler::addEventNoname(const char* phase) {
    const std::string event = "{ " + phaseAndTime(phase);
    const ScopedLock lock(lock_);
    appendItem(currentThread().events, asBytes(event));
    return *this;
}

void TraceProfiler::finalize() {
    for (const ThreadRecord& thread : threads_)
        appendItem(output_, thread.events);
    output_.insert(0, '[');
    output_.pushBack(']');
}

} // namespace vanta
