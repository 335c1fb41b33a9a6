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

/// The application, component handler and frame of one instance. It writes down what it is told, unlocked.
class Host final : public HostObject<IHostApplication, IComponentHandler, IPlugFrame> {
public:
    /// A name of 128 units or more reaches the plug-in unterminated.
    explicit Host(std::u16string name) : name_(std::move(name)) {}

    FUnknown* context() { return static_cast<IHostApplication*>(this); }

    std::vector<Edit> edits;
    std::vector<std::int32_t> restarts; ///< The flags of each.
    std::function<void()> onRestart = [] {};
    /// If so, the view gets its `onSize` from inside the request, as in most hosts.
    bool acceptsResize = true;

    Result getName(String128 name) override;
    Result createInstance(const UID*, const UID*, void**) override { return Result::notImplemented; }
    Result beginEdit(ParamID id) override { return note({Edit::Kind::begin, id}); }
    Result performEdit(ParamID id, double normalized) override {
        return note({Edit::Kind::set, id, normalized});
    }
    Result endEdit(ParamID id) override { return note({Edit::Kind::end, id}); }
    Result restartComponent(std::int32_t flags) override;
    Result resizeView(IPlugView* view, ViewRect* size) override;

private:
    Result note(Edit edit);

    std::u16string name_;
};

} // namespace vst3host
