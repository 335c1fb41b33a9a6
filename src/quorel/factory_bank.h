#pragma once

#include "vanta/client/plugin_info.h"
#include "vanta/core/bytes.h"

namespace quorel {

inline constexpr vanta::FourCharID pluginUniqueID = {'@', 's', '8', '2'};

/// The factory presets in the VST2 bank file format.
vanta::Bytes factoryBank();

} // namespace quorel
