#pragma once

#include "vanta/core/bytes.h"
#include "vanta/core/mutex.h"

namespace vanta {

/// Marks instants and spans on any thread. The calls chain: `profiler.category("ui").begin("draw")`.
class IProfiler : Pinned {
public:
    virtual ~IProfiler() = default;

    /// Sets the category of this thread's following events. The text must outlive the recording.
    virtual IProfiler& category(const char* name) = 0;
    virtual IProfiler& instant(const char* name) = 0;
    virtual IProfiler& begin(const char* name) = 0;
    /// Ends this thread's innermost open span.
    virtual IProfiler& end() = 0;
    /// The recording so far; later events are left out for good.
    virtual Bytes toBytes() = 0;
};

class NullProfiler final : public IProfiler {
public:
    IProfiler& category(const char*) override { return *this; }
    IProfiler& instant(const char*) override { return *this; }
    IProfiler& begin(const char*) override { return *this; }
    IProfiler& end() override { return *this; }
    Bytes toBytes() override { return {}; }
};

/// Records in the JSON array form of the trace event format, thread by thread.
class TraceProfiler final : public IProfiler {
public:
    IProfiler& category(const char* name) override;
    IProfiler& instant(const char* name) override { return addEvent(name, "i"); }
    IProfiler& begin(const char* name) override { return addEvent(name, "B"); }
    IProfiler& end() override { return addEventNoname("E"); }
    Bytes toBytes() override;

private:
    /// Belongs to the profiler, not to the thread, so it outlives the thread and no other profiler sees it.
    struct ThreadRecord {
        std::uintptr_t threadId = 0;
        const char* category = "none";
        Vec<std::uint8_t> events;
    };

    ThreadRecord& currentThread();
    IProfiler& addEvent(const char* name, const char* phase);
    IProfiler& addEventNoname(const char* phase);
    void finalize();

    UncheckedMutex lock_;
    Vec<ThreadRecord> threads_;
    Vec<std::uint8_t> output_;
};

} // namespace vanta
