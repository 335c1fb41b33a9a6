#pragma once

#include "quorel/model/parameter_index.h"
#include "vanta/client/parameters.h"
#include "vanta/core/memory.h"
#include "vanta/core/vec.h"

namespace quorel {

/// The plug-in's parameters at their defaults, in index order.
vanta::Vec<vanta::Owned<vanta::Parameter>> makeParameters();

} // namespace quorel
