#pragma once

#include "vanta/core/pinned.h"
#include "vanta/flp/abi.h"

#include <functional>
#include <string>
#include <vector>

/// A stand-in for FL Studio, for the tests. It shares the plug-in's declarations, so it shows that the
/// adapter behaves as intended, and not that those declarations are right.
namespace flphost {

using namespace vanta::flp;

using CreatePlugInstance = TFruityPlug*(TFruityPlugHost* host, Tag tag);

/// Keeps what one instance tells it, and ends the program when a call carries another tag.
struct Host final : TFruityPlugHost {
    static constexpr Tag tag = 0x1'0000'0007;

    struct ParamChange {
        std::int32_t index;
        std::int32_t value;
    };

    double songTicks = 0;
    std::vector<ParamChange> paramChanges;
    std::vector<std::intptr_t> midi;

    Host();
    /// The messages since the last call, each as its number and value: "13=0 30=63".
    std::string takeMessages();

    std::intptr_t Dispatcher(Tag sender, HostMessage id, std::intptr_t index, std::intptr_t value) override;
    void OnParamChanged(Tag sender, std::int32_t index, std::int32_t value) override;
    void MIDIOut(Tag sender, std::intptr_t message) override;

private:
    std::vector<std::pair<HostMessage, std::intptr_t>> messages_;
};

/// An instance with a host of its own. One thread at a time may render while the main thread does the rest.
class Instance : vanta::Pinned {
public:
    using State = std::vector<std::uint8_t>;

    /// Ends the program when the plug-in cannot be created.
    explicit Instance(const std::function<CreatePlugInstance>& create);
    ~Instance() { plug_->DestroyObject(); }

    Host host;

    TFruityPlug& plug() const { return *plug_; }
    std::intptr_t send(PluginMessage id, std::intptr_t value, std::intptr_t index = 0) const {
        return plug_->Dispatcher(id, index, value);
    }
    /// "untouched" when the plug-in writes nothing.
    std::string name(NameSection section, int index) const;
    std::int32_t value(int index) const { return plug_->ProcessParam(index, 0, getValue); }

    /// The streams move at most `bytesPerCall` at a time.
    State saveState(std::size_t bytesPerCall = SIZE_MAX) const;
    void loadState(const State& state, std::size_t bytesPerCall = SIZE_MAX) const;

private:
    TFruityPlug* plug_;
};

} // namespace flphost
