/*
 * Answers a plug-in's calls to its host and keeps a log of them as text. The C callbacks carry no
 * state, so each one that needs the host gets it back from `host_data` through `of`. Most requests
 * end in `note`, whose text `takeCalls` collects; a flush request sets a flag instead, and a
 * resize request goes to `onResizeRequest`.
 */
#include "tools/claphost/host.h"

#include <algorithm>
#include <map>
#include <utility>

namespace claphost {
namespace {

constexpr auto ignore = [](auto...) {};
constexpr auto refuse = [](auto...) { return false; };

} // namespace

// `options_` is declared before `record_`, so the name is read from the member after the move.
// Only the pointer is kept: the characters must outlive the host.
Host::Host(HostOptions options)
    : options_(std::move(options)),
      record_{
          .clap_version = clapVersion,
          .host_data = this,
          .name = options_.name,
          .vendor = "",
          .url = "",
          .version = "1",
          .get_extension = [](const clap_host* host,
                              const char* name) { return of(host).findExtension(name); },
          .request_restart = [](const clap_host* host) { of(host).note("restart"); },
          .request_process = ignore,
          .request_callback = ignore,
      } {}

const void* Host::findExtension(const std::string& name) {
    // The tables are static because the plug-in may keep the pointers long after this call.
    static constexpr clap_host_latency latency = {[](const clap_host* host) { of(host).note("latency"); }};
    static constexpr clap_host_tail tail = {[](const clap_host* host) { of(host).note("tail"); }};
    static constexpr clap_host_params params = {
        .rescan = [](const clap_host* host,
                     std::uint32_t what) { of(host).note("rescan " + std::to_string(what)); },
        .clear = ignore,
        .request_flush = [](const clap_host* host) { of(host).flushRequested_ = true; },
    };
    static constexpr clap_host_gui gui = {
        .resize_hints_changed = ignore,
        .request_resize = [](const clap_host* host, std::uint32_t width,
                             std::uint32_t height) { return of(host).onResizeRequest(width, height); },
        .request_show = refuse,
        .request_hide = refuse,
        .closed = ignore,
    };
    static constexpr clap_host_preset_load presetLoad = {
        .on_error = [](const clap_host* host, LocationKind, const char*, const char*, std::int32_t,
                       const char* message) { of(host).note(message); },
        .loaded = [](const clap_host* host, LocationKind, const char*,
                     const char* loadKey) { of(host).note(std::string("loaded ") + loadKey); },
    };
    const std::map<std::string, const void*> tables = {
        {id::gui, &gui},   {id::latency, &latency},       {id::params, &params},
        {id::tail, &tail}, {id::presetLoad, &presetLoad}, {id::presetLoadDraft, &presetLoad},
    };

    // Noted before the decision, so refused names show up in the log too. An extension listed in
    // the options must have a table above, or `at` throws once the plug-in asks for it.
    note("find " + name);
    return std::ranges::count(options_.extensions, name) > 0 ? tables.at(name) : nullptr;
}

void Host::note(const std::string& call) {
    const std::scoped_lock lock(callsLock_);
    calls_ += (calls_.empty() ? "" : ", ") + call;
}

std::string Host::takeCalls() {
    const std::scoped_lock lock(callsLock_);
    // Reads and empties under one lock, so a call noted meanwhile lands in the next text instead
    // of getting lost.
    return std::exchange(calls_, {});
}

} // namespace claphost
