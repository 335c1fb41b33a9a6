#pragma once

#include "vanta/client/preset_bank.h"
#include "vanta/flp/abi.h"

// In the host's stream a state is:  "VFL0" | length, 32 bits little-endian | the client's state chunk
namespace vanta::flp {

void saveState(const PresetBank& bank, IStream& stream);

/// A stream that is foreign, cut short or damaged changes nothing.
void restoreState(PresetBank& bank, IStream& stream);

} // namespace vanta::flp
