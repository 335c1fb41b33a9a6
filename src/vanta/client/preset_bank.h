#pragma once

#include "vanta/client/preset.h"
#include "vanta/core/bytes.h"
#include "vanta/core/mutex.h"

#include <atomic>

namespace vanta {

class Client;

/// A client's presets and the choice among them; also the writer and reader of its saved state.
///
/// Any thread may call it. One lock keeps the operations apart, so that a saved state is never half of two
/// presets. Parameter listeners and the client's `saveState` and `loadState` run under that lock; the host is
/// never called under it. An `index` must be one for which `contains` holds.
class PresetBank {
public:
    PresetBank(Client& client, Vec<Preset> presets);

    int count() const { return int(presets_.size()); }
    bool contains(std::int64_t index) const { return index >= 0 && index < count(); }
    int current() const { return current_; }
    /// A copy, because a host may rename a preset at any time.
    std::string name(int index) const;
    void setName(int index, std::string_view name);

    /// Makes a preset the current one. The preset that is left keeps the edits made on top of it.
    /// Makes no heap call, unless the extra state has grown.
    void loadPresetFromHost(int index);
    /// Only sets the parameters and the extra state; the bank does not change.
    void applyPreset(int index);

    /// Appends the present state, as hosts keep it in their projects.
    void writeStateChunk(Vec<std::uint8_t>& out) const;
    /// Appends a state chunk that selects and holds one stored preset.
    void writePresetChunk(Vec<std::uint8_t>& out, int index) const;
    /// True on success. A chunk that is refused changes nothing.
    [[nodiscard]] bool loadStateChunk(Bytes bytes);

private:
    void capturePresentState(Preset& preset) const;

    Client& client_;
    Vec<Preset> presets_;
    std::atomic<int> current_ = 0;
    mutable UncheckedMutex lock_;
};

} // namespace vanta
