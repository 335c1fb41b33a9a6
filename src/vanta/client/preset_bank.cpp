/*
 * Carries parameter values and extra state between the live client, the stored presets and state
 * chunks. Edits live in the client until capturePresentState copies them into a slot, which
 * happens when the host selects a preset. State chunks hold a fresh capture, while preset chunks
 * hold a stored slot as it stands. Both load through loadStateChunk, which changes the client and
 * current_ but not the stored presets.
 */
#include "vanta/client/preset_bank.h"

#include "vanta/client/client.h"
#include "vanta/client/state_chunk.h"

#include <algorithm>

namespace vanta {

PresetBank::PresetBank(Client& client, Vec<Preset> presets) : client_(client), presets_(std::move(presets)) {
    // Room for every parameter up front lets later captures refill the values without growing the
    // list.
    for (Preset& preset : presets_)
        preset.values.reserve(std::size_t(client_.numParams()));
}

std::string PresetBank::name(int index) const {
    const ScopedLock lock(lock_);
    return presets_[std::size_t(index)].name;
}

void PresetBank::setName(int index, std::string_view name) {
    const ScopedLock lock(lock_);
    presets_[std::size_t(index)].setName(name);
}

void PresetBank::loadPresetFromHost(int index) {
    const ScopedLock lock(lock_);
    // Must come before applyPreset, which overwrites the live edits, and before current_ changes,
    // which names the slot they belong to. applyPreset takes lock_ again, so lock_ must let its
    // owner re-enter.
    capturePresentState(presets_[std::size_t(current())]);
    applyPreset(index);
    current_ = index;
}

void PresetBank::applyPreset(int index) {
    const ScopedLock lock(lock_);
    const Preset& preset = presets_[std::size_t(index)];
    for (int i = 0; i < client_.numParams(); ++i) {
        Parameter& parameter = client_.param(i);
        // A preset with 3 values for 5 parameters puts parameters 3 and 4 at their defaults.
        const bool stored = std::size_t(i) < preset.values.size();
        parameter.setFromHost(stored ? preset.values[std::size_t(i)] : parameter.getNormalizedDefault());
    }
    client_.loadState(preset.extraState);
}

void PresetBank::writeStateChunk(Vec<std::uint8_t>& out) const {
    Preset state;
    // Before the lock, which the audio thread may want.
    state.values.reserve(std::size_t(client_.numParams()));
    int selected = 0;
    {
        const ScopedLock lock(lock_);
        capturePresentState(state);
        selected = current();
    }
    appendStateChunk(out, client_.info().publicVersion, selected, state);
}

void PresetBank::writePresetChunk(Vec<std::uint8_t>& out, int index) const {
    const ScopedLock lock(lock_);
    appendStateChunk(out, client_.info().publicVersion, index, presets_[std::size_t(index)]);
}

bool PresetBank::loadStateChunk(Bytes bytes) {
    const std::optional<StateChunk> chunk = parseStateChunk(bytes);
    // An empty bank saves its state with preset 0 too.
    if (!chunk || (chunk->currentPreset != 0 && !contains(chunk->currentPreset)))
        return false;

    const ScopedLock lock(lock_);
    // The extra state goes first, because it is the last thing that can still be refused.
    if (chunk->extraState && !client_.loadState(*chunk->extraState))
        return false;
    current_ = chunk->currentPreset;
    // Surplus values are dropped; parameters beyond the chunk's values are not set here, unlike in
    // applyPreset.
    const std::size_t known = std::min(chunk->values.size(), std::size_t(client_.numParams()));
    for (std::size_t i = 0; i < known; ++i)
        client_.setParameterFromHost(int(i), chunk->values[i]);
    return true;
}

void PresetBank::capturePresentState(Preset& preset) const {
    preset.values.clear();
    for (int i = 0; i < client_.numParams(); ++i)
        preset.values.pushBack(float(client_.param(i).getNormalized()));
    preset.extraState.clear();
    client_.saveState(preset.extraState);
}

} // namespace vanta
