#pragma once

#include "vanta/canvas/arena_allocator.h"
#include "vanta/canvas/blitters.h"
#include "vanta/canvas/composite.h"
#include "vanta/graphics/image_ref.h"

namespace vanta {

/// Flattens a path into lines in 24.8 fixed point, and finds the exact area that it covers of every pixel,
/// one row at a time. Its buffers only grow, so drawing allocates nothing once they have.
///
/// Points are in pixels. Those more than eight million pixels away are pulled in, and NaN counts as 0.
class Rasterizer {
public:
    /// Empties the path, moves to the origin and clips what follows to `clip`, whose corners are not
    /// negative.
    void initialise(const box2i& clip);

    /// Closes the sub-path and starts another.
    void moveTo(vec2f point);
    void lineTo(vec2f point);
    void cubicTo(vec2f control1, vec2f control2, vec2f end) { flattenCubic(control1, control2, end, 0); }
    void closePath() { intLineTo(subPathStart_); }

    /// Paints the path, which must be closed, into `target`, which must contain the clip box; then empties
    /// it.
    void rasterize(ImageRef<RGBA> target, const Blitter& blitter, FillRule rule,
                   CompositeOperation operation);

private:
    static constexpr int fpFracBits = 8;
    static constexpr int fpOne = 1 << fpFracBits;
    static constexpr int fpDXBits = 32;
    static constexpr std::int64_t fpDXScale = std::int64_t(1) << fpDXBits;

    /// What is still to scan of a line inside the clip box.
    struct Edge {
        std::int64_t x;  ///< At `y`; 24.8 times `fpDXScale`.
        std::int64_t dx; ///< Per 24.8 unit of y.
        double dy;       ///< Height per unit of width; negative for a line that was drawn upwards.
        int y, y2;       ///< Top and bottom, 24.8.
        Edge* next;
    };

    static vec2i toFixed(vec2f point);

    void flattenCubic(vec2f control1, vec2f control2, vec2f end, int depth);
    void intLineTo(vec2i point);
    void addLine(vec2i top, vec2i bottom, int sign);
    void addEdge(vec2i top, vec2i bottom, int sign);
    void addSideCover(int x, int top, int bottom, int sign);

    Edge* scanEdges(Edge* active, int row);
    void scanEdge(Edge& edge, int bottom);
    void addCover(int column, int cover);
    void markGroupOf(int column);

    ArenaAllocator<Edge, 100> edgePool_;
    Vec<Edge*> buckets_; ///< For each row, the edges that start in it.

    // Lines beside the clip box make no edges. These hold by how much their cover changes from row to row.
    Vec<std::int32_t> leftSide_, rightSide_;

    Vec<std::int32_t> deltas_;
    Vec<std::uint64_t> groupMask_;
    Vec<RGBA> layer_;

    // All 24.8.
    box2i clip_{};
    int pathTop_ = 0, pathBottom_ = 0;
    vec2i subPathStart_{}, current_{};

    vec2f exactCurrent_{}; ///< Where a curve starts.
};

} // namespace vanta
