#pragma once

#include "tools/vst3host/host_object.h"

#include <functional>
#include <string>
#include <vector>

namespace vst3host {

/// What the editor told the host about a parameter.
struct Edit {
    enum class Kind { begin, set, end };

    Kind kind;
    ParamID id;
    double value = 0;

    bool operator==(const Edit&) const = default;
};

/// The application, component handler and frame of one instance, and the run loop of its main thread, as
/// Linux hosts lend it. It writes down what it is told, unlocked.
class Host final : public HostObject<IHostApplication, IComponentHandler, IPlugFrame, IRunLoop> {
public:
    /// A name of 128 units or more reaches the plug-in unterminated.
    explicit Host(std::u16string name) : name_(std::move(name)) {}

    FUnknown* context() { return static_cast<IHostApplication*>(this); }

    std::vector<Edit> edits;
    std::vector<std::int32_t> restarts; ///< The flags of each.
    std::function<void()> onRestart = [] {};
    /// If so, the view gets its `onSize` from inside the request, as in most hosts.
    bool acceptsResize = true;
    /// Linux hosts do, but some only to an open editor.
    bool lendsRunLoop = true;
    std::vector<ITimerHandler*> timers;

    /// What the main thread does between calls to the plug-in, for long enough that a timer runs once: on
    /// Windows it runs the thread's messages, elsewhere every timer of the run loop.
    void idle();

    Result queryInterface(const UID& wanted, void** out) override;
    Result getName(String128 name) override;
    Result createInstance(const UID*, const UID*, void**) override { return Result::notImplemented; }
    Result beginEdit(ParamID id) override { return note({Edit::Kind::begin, id}); }
    Result performEdit(ParamID id, double normalized) override {
        return note({Edit::Kind::set, id, normalized});
    }
    Result endEdit(ParamID id) override { return note({Edit::Kind::end, id}); }
    Result restartComponent(std::int32_t flags) override;
    Result resizeView(IPlugView* view, ViewRect* size) override;
    Result registerEventHandler(IEventHandler*, int) override { return Result::notImplemented; }
    Result unregisterEventHandler(IEventHandler*) override { return Result::notImplemented; }
    Result registerTimer(ITimerHandler* handler, std::uint64_t milliseconds) override;
    Result unregisterTimer(ITimerHandler* handler) override;

private:
    Result note(Edit edit);

    std::u16string name_;
};

} // namespace vst3host
