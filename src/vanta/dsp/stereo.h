#pragma once

#include "vanta/math/simd.h"

#include <cstddef>
#include <span>

namespace vanta {

/// A left and a right value in the two lanes of one register, so that both channels cost as much as one.
using Stereo = Double2;

/// Consecutive frames, processed in place.
using StereoBlock = std::span<Stereo>;

/// The frames of `left` and `right`, `frames` of each, to `out`. In AVX registers where `wide` allows them
/// and the processor has them, with the same result.
void joinChannels(const float* left, const float* right, std::size_t frames, Stereo* out, bool wide);

} // namespace vanta
