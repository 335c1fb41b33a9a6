#pragma once

#include "vanta/client/preset.h"
#include "vanta/core/bytes.h"

namespace vanta {

class Client;

struct LoadedPresets {
    Vec<Preset> presets; ///< After an error, those that were complete before it.
    bool error = false;
};

constexpr int allPresets = -1;

/// Reads up to `maxCount` programs of a bank in the VST2 bank file format, made for `client`'s plug-in.
LoadedPresets loadPresetsFromFXB(const Client& client, Bytes bank, int maxCount = allPresets);

} // namespace vanta
