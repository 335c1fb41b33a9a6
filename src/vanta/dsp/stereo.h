#pragma once

#include "vanta/math/simd.h"

#include <span>

namespace vanta {

/// A left and a right value in the two lanes of one register, so that both channels cost as much as one.
using Stereo = Double2;

/// Consecutive frames, processed in place.
using StereoBlock = std::span<Stereo>;

} // namespace vanta
