#pragma once

#include "vanta/core/vec.h"
#include "vanta/vst3/abi.h"

#include <optional>

namespace vanta::vst3 {

/// What a host keeps of an instance. In its stream: a zero byte, a byte for the bypass, and then, to the end
/// of the stream, the preset bank's state chunk.
struct SavedState {
    bool bypassed = false;
    Vec<std::uint8_t> chunk;
};

/// True when the stream took every byte.
bool writeState(IBStream& stream, const SavedState& state);

/// Nothing when the stream fails, ends early or is of another version. The chunk is not looked into.
std::optional<SavedState> readState(IBStream& stream);

} // namespace vanta::vst3
