#pragma once

#include "vanta/canvas/transform2d.h"
#include "vanta/graphics/pixel.h"

#include <cstdint>
#include <span>
#include <variant>

namespace vanta {

enum class FillRule { nonZero, evenOdd };

/// The cover of a pixel that lies wholly inside one contour; its sign follows the winding.
constexpr int fullCover = 32768;

/// Columns are marked, and scanned, in groups of this many.
constexpr int coverGroupSize = 4;

/// One pixel row of a path. The cover of a column is the sum of the deltas up to and including its own.
struct CoverageRow {
    /// Readable for one whole group beyond `right`.
    std::int32_t* deltas;
    /// A bit for each group in which deltas start. They may run on into the unmarked groups that follow.
    const std::uint64_t* groupMask;
    int left, right;
    int y;
};

struct ColorBlit {
    RGBA color;
};

/// What the gradient writers share: a table of colours, and the map from a pixel's column and row to the
/// point (u, v) that picks one of them. Positions beyond the table take its nearest end.
struct GradientLookup {
    std::span<const RGBA> table;
    Transform2D toGradient;
};

struct LinearBlit : GradientLookup {};     ///< The table position is u.
struct EllipticalBlit : GradientLookup {}; ///< The table position is the length of (u, v).
struct AngularBlit : GradientLookup {};    ///< The table spans one turn of (u, v), from +u towards +v.

using Blitter = std::variant<ColorBlit, LinearBlit, EllipticalBlit, AngularBlit>;

/// Blends the blitter's colours into columns `row.left` to `row.right` - 1 of `pixels`, touching no others,
/// and clears their deltas.
void blitRow(const Blitter& blitter, FillRule rule, const CoverageRow& row, RGBA* pixels);

} // namespace vanta
