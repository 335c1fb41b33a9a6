#pragma once

#include "tools/claphost/module.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace claphost {

struct HostOptions {
    const char* name = "claphost";
    /// The extensions that the host offers.
    std::vector<std::string> extensions = {id::gui, id::latency, id::params, id::tail, id::presetLoad};
};

/// The host's side of one instance. It writes down what the plug-in asks of it, from any thread.
class Host : vanta::Pinned {
public:
    explicit Host(HostOptions options = {});

    const clap_host& record() const { return record_; }

    /// The calls since the last time, such as "find clap.gui, latency, loaded 2, rescan 1".
    std::string takeCalls();
    /// Whether the plug-in has asked for a flush since the last time.
    bool takeFlushRequest() { return flushRequested_.exchange(false); }

    /// Answers the editor's request for a size, on the editor's thread. Set it while the editor is closed.
    std::function<bool(std::uint32_t width, std::uint32_t height)> onResizeRequest = [](auto...) {
        return true;
    };

private:
    static Host& of(const clap_host* record) { return *static_cast<Host*>(record->host_data); }

    const void* findExtension(const std::string& name);
    void note(const std::string& call);

    HostOptions options_;
    clap_host record_;
    std::mutex callsLock_;
    std::string calls_;
    std::atomic<bool> flushRequested_ = false;
};

} // namespace claphost
