#pragma once

#include "vanta/client/plugin_info.h"
#include "vanta/client/preset.h"
#include "vanta/core/bytes.h"

#include <optional>

namespace vanta {

// The record in which every host format keeps a plug-in's state. After the magic, each field has 32 bits and
// is little-endian:
//
//     0B 20 BA 92 | chunk version | 0 | plug-in version | current preset
//     count | that many normalized values, as floats
//     length | that many bytes of extra state                  (not in version 0)

/// A well-formed chunk. The extra state points into the bytes that it was read from.
struct StateChunk {
    int currentPreset = 0;
    Vec<float> values;
    std::optional<Bytes> extraState;
};

/// Appends a chunk of the newest version with the values and extra state of `state`.
void appendStateChunk(Vec<std::uint8_t>& out, PluginVersion version, int currentPreset, const Preset& state);

/// Nothing when the bytes are not a chunk, are cut short, or come from a newer version. Trailing bytes are
/// ignored.
std::optional<StateChunk> parseStateChunk(Bytes bytes);

} // namespace vanta
