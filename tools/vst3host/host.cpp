/*
 * Answers the plug-in's calls to its host and keeps a record for whoever drives the instance.
 * Edits, restarts and timers are appended to public lists in order of arrival. Settings such as
 * `acceptsResize` and `lendsRunLoop` are read at each call, so they can change in between.
 */
#include "tools/vst3host/host.h"

#include <algorithm>

namespace vst3host {

Result Host::queryInterface(const UID& wanted, void** out) {
    // Checked before the base, which would find the run loop among its interfaces and lend it
    // regardless.
    if (wanted == IRunLoop::iid && !lendsRunLoop) {
        *out = nullptr;
        return Result::noInterface;
    }
    return HostObject::queryInterface(wanted, out);
}

Result Host::getName(String128 name) {
    constexpr std::size_t capacity = std::extent_v<String128>;
    if (const std::size_t length = name_.copy(name, capacity); length < capacity)
        name[length] = 0;
    return Result::ok;
}

Result Host::restartComponent(std::int32_t flags) {
    // Recorded first, so that `onRestart` already finds the flags in `restarts`.
    restarts.push_back(flags);
    onRestart();
    return Result::ok;
}

Result Host::resizeView(IPlugView* view, ViewRect* size) {
    return acceptsResize ? view->onSize(size) : Result::no;
}

Result Host::registerTimer(ITimerHandler* handler, std::uint64_t /*milliseconds*/) {
    timers.push_back(handler);
    handler->addRef();
    return Result::ok;
}

Result Host::unregisterTimer(ITimerHandler* handler) {
    const auto found = std::ranges::find(timers, handler);
    if (found == timers.end())
        return Result::invalidArgument;
    // Off the list before the release, which may destroy the handler. A handler registered twice
    // loses one entry and one reference per call.
    timers.erase(found);
    handler->release();
    return Result::ok;
}

Result Host::note(Edit edit) {
    edits.push_back(edit);
    return Result::ok;
}

} // namespace vst3host
