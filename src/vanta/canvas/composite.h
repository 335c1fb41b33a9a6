#pragma once

#include "vanta/graphics/pixel.h"

#include <span>

namespace vanta {

/// How a filled shape meets what is already there. Any other number draws as `sourceOver`.
enum class CompositeOperation { sourceOver, add, subtract, lighten, darken };

/// Whether a shape has to be drawn on its own first, and then merged by `compositeRow`.
constexpr bool needsOwnLayer(CompositeOperation operation) {
    return operation >= CompositeOperation::add && operation <= CompositeOperation::darken;
}

/// Merges `layer`, which was drawn over transparent black, into `pixels` and makes them opaque. Lighten and
/// darken leave the pixels alone where the layer is still transparent.
void compositeRow(CompositeOperation operation, std::span<const RGBA> layer, RGBA* pixels);

} // namespace vanta
