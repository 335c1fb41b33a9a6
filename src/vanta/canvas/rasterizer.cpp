/*
 * Turns paths into rows of coverage and paints them. Curves become lines, lines are clipped, and
 * what remains inside the clip box waits as an edge in the bucket of its first row, while parts
 * beside the box are kept as per-row sums. rasterize then walks down the rows, adding each edge's
 * share to a row of deltas whose running sum from the left is the signed cover of each pixel. Call
 * initialise first, since it sizes the buffers that the other steps index without checks.
 */
#include "vanta/canvas/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vanta {
namespace {

/// In pixels: within 24.8, and small enough for the products of `interpolate` to fit 64 bits.
constexpr float farthestCoordinate = 8e6f;

/// A curve smaller than the spacing of floats never tests flat. 4096 pieces suffice for the largest circle.
constexpr int deepestSplit = 12;

/// The cover that a line adds to the pixels on its right, per 24.8 unit of height.
constexpr int coverPerHeight = fullCover / 256;

// Each bit of the group mask stands for coverGroupSize neighbouring columns.
constexpr int columnsPerMaskWord = 64 * coverGroupSize;

/// v at `u` on the line from (u0, v0) to (u1, v1).
int interpolate(int u, int u0, int v0, int u1, int v1) {
    using Wide = std::int64_t;
    // The caller makes sure that u0 and u1 differ. The product is formed in 64 bits, as it can far
    // exceed an int.
    return int(v0 + (Wide(u) - u0) * (Wide(v1) - v0) / (Wide(u1) - u0));
}

vec2f midpoint(vec2f p, vec2f q) {
    return (p + q) * 0.5f;
}

/// Whether the distances of the control points from the chord add up to less than 1 / sqrt(2) pixel.
bool isFlat(vec2f start, vec2f control1, vec2f control2, vec2f end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const auto offChord = [&](vec2f p) { return double(std::abs((p.x - end.x) * dy - (p.y - end.y) * dx)); };
    const double off = offChord(control1) + offChord(control2);
    // offChord gives distance times chord length, so both sides carry the squared length and no
    // root or division is needed. If start and end coincide, 0 > 0 is false and the loop is split
    // further.
    return 0.5 * (double(dx) * dx + double(dy) * dy) > off * off;
}

} // namespace

void Rasterizer::initialise(const box2i& clip) {
    clip_ = {clip.min.x * fpOne, clip.min.y * fpOne, clip.max.x * fpOne, clip.max.y * fpOne};
    // Top and bottom start out swapped, so that a path without lines in the clip box leaves
    // rasterize nothing to do.
    pathTop_ = clip_.max.y;
    pathBottom_ = clip_.min.y;
    subPathStart_ = current_ = {0, 0};
    exactCurrent_ = {0, 0};

    edgePool_.reset();
    buckets_.assign(clip.max.y, nullptr);
    // A step at the bottom border of the clip box writes to row clip.max.y and the one after it,
    // hence two spare rows.
    leftSide_.assign(clip.max.y + 2, 0);
    rightSide_.assign(clip.max.y + 2, 0);
    deltas_.assign(clip.max.x + coverGroupSize, 0);
    groupMask_.resize(clip.max.x / columnsPerMaskWord + 1);
    layer_.resize(clip.max.x);
}

vec2i Rasterizer::toFixed(vec2f point) {
    const auto convert = [](float value) {
        // Clamping comes before the conversion, because a float beyond the range of int has no
        // defined result; clamp would let NaN through, so that is tested first. 1.5 becomes 384.
        return std::isnan(value) ? 0
                                 : int(std::clamp(value, -farthestCoordinate, farthestCoordinate) * fpOne);
    };
    return {convert(point.x), convert(point.y)};
}

void Rasterizer::moveTo(vec2f point) {
    closePath();
    subPathStart_ = current_ = toFixed(point);
    exactCurrent_ = point;
}

void Rasterizer::lineTo(vec2f point) {
    intLineTo(toFixed(point));
    exactCurrent_ = point;
}

void Rasterizer::flattenCubic(vec2f control1, vec2f control2, vec2f end, int depth) {
    if (control1 == end && control2 == end)
        return;
    if (depth == deepestSplit || isFlat(exactCurrent_, control1, control2, end)) {
        lineTo(end);
        return;
    }
    // De Casteljau's construction: repeated midpoints give the control points of both halves,
    // which meet at the curve's point for t = 0.5.
    const vec2f first = midpoint(exactCurrent_, control1);
    const vec2f inner = midpoint(control1, control2);
    const vec2f last = midpoint(control2, end);
    const vec2f beforeMiddle = midpoint(first, inner);
    const vec2f afterMiddle = midpoint(inner, last);
    flattenCubic(first, beforeMiddle, midpoint(beforeMiddle, afterMiddle), depth + 1);
    flattenCubic(afterMiddle, last, end, depth + 1);
    exactCurrent_ = end;
}

void Rasterizer::intLineTo(vec2i point) {
    // A horizontal line covers no height and adds nothing, but the current point still has to
    // move.
    const vec2i from = std::exchange(current_, point);
    if (from.y < point.y)
        addLine(from, point, 1);
    else if (from.y > point.y)
        addLine(point, from, -1);
}

void Rasterizer::addLine(vec2i top, vec2i bottom, int sign) {
    if (top.y >= clip_.max.y || bottom.y <= clip_.min.y)
        return;
    // Lines above or below the box are dropped, but those to its left or right must still count:
    // the cover of a pixel depends on what passes beside it.
    const auto atY = [&](int y) { return vec2i{interpolate(y, top.y, top.x, bottom.y, bottom.x), y}; };
    if (top.y < clip_.min.y)
        top = atY(clip_.min.y);
    if (bottom.y > clip_.max.y)
        bottom = atY(clip_.max.y);
    pathTop_ = std::min(pathTop_, top.y);
    pathBottom_ = std::max(pathBottom_, bottom.y);

    if (std::max(top.x, bottom.x) < clip_.min.x || std::min(top.x, bottom.x) > clip_.max.x) {
        addSideCover(top.x, top.y, bottom.y, sign);
        return;
    }
    const auto pulledInside = [&](vec2i end) {
        const int x = std::clamp(end.x, clip_.min.x, clip_.max.x);
        return x == end.x ? end : vec2i{x, interpolate(x, top.x, top.y, bottom.x, bottom.y)};
    };
    const vec2i entry = pulledInside(top);
    const vec2i exit = pulledInside(bottom);
    // Splits the line into up to three parts. With the box from x = 0 to 100, a line from (-50, 0)
    // to (50, 100) gives left side cover for y from 0 to 50 and an edge from (0, 50) to (50, 100);
    // the last part has no height.
    addSideCover(top.x, top.y, entry.y, sign);
    addEdge(entry, exit, sign);
    addSideCover(bottom.x, exit.y, bottom.y, sign);
}

void Rasterizer::addEdge(vec2i top, vec2i bottom, int sign) {
    // Pulling the ends inside can round them to the same height, and the slope below divides by
    // it.
    if (top.y == bottom.y)
        return;
    const double width = bottom.x - top.x;
    const double height = bottom.y - top.y;
    Edge*& bucket = buckets_[top.y >> fpFracBits];
    Edge& edge = edgePool_.allocate();
    // For a width of 256, a height of 512 and sign -1, dx is half of fpDXScale and dy is -2. The
    // lower limit of 1 on the width keeps dy finite for vertical lines.
    edge = {.x = top.x * fpDXScale,
            .dx = std::int64_t(fpDXScale * width / height),
            .dy = sign * height / std::max(std::abs(width), 1.0),
            .y = top.y,
            .y2 = bottom.y,
            .next = bucket};
    bucket = &edge;
}

void Rasterizer::addSideCover(int x, int top, int bottom, int sign) {
    if (top == bottom)
        return;
    Vec<std::int32_t>& side = x < clip_.min.x ? leftSide_ : rightSide_;
    const auto addStep = [&](int y, int direction) {
        // A line that starts at y = 2.25 is at 576, 64 units into row 2. That row gets three
        // quarters of the cover and row 3 the other quarter, so the running sum is full from row 3
        // on; the bottom end takes it away in the same manner.
        const int lateShare = (y % fpOne) * coverPerHeight;
        side[y / fpOne] += direction * (fullCover - lateShare);
        side[y / fpOne + 1] += direction * lateShare;
    };
    addStep(top, sign);
    addStep(bottom, -sign);
}

void Rasterizer::rasterize(ImageRef<RGBA> target, const Blitter& blitter, FillRule rule,
                           CompositeOperation operation) {
    const int firstRow = pathTop_ / fpOne;
    const int endRow = (pathBottom_ + fpOne - 1) / fpOne;
    if (firstRow >= endRow)
        return;
    const int left = clip_.min.x / fpOne;
    const int right = clip_.max.x / fpOne;

    Edge* active = nullptr;
    int leftCover = 0;
    int rightCover = 0;
    for (int y = firstRow; y < endRow; ++y) {
        std::ranges::fill(groupMask_, 0);
        // Reading a step also clears it, which leaves the row ready for the next path.
        leftCover += std::exchange(leftSide_[y], 0);
        rightCover += std::exchange(rightSide_[y], 0);
        addCover(left, leftCover);
        addCover(right, rightCover);
        active = scanEdges(active, y);

        const CoverageRow row{deltas_.data(), groupMask_.data(), left, right, y};
        if (needsOwnLayer(operation)) {
            const std::span<RGBA> layer(layer_.data() + left, right - left);
            std::ranges::fill(layer, RGBA{});
            // blitRow gets the address of column 0, as it does for the target, though only the
            // part from `left` to `right` was cleared.
            blitRow(blitter, rule, row, layer_.data());
            compositeRow(operation, layer, target.row(y) + left);
        } else {
            blitRow(blitter, rule, row, target.row(y));
        }
        // Edges on the right border of the box add to this column, one past the painted pixels. It
        // must not carry over into the next row.
        deltas_[right] = 0;
    }
    // The steps of lines that end in or at the bottom of the last row can reach endRow, which the
    // loop never reads.
    leftSide_[endRow] = rightSide_[endRow] = 0;
    edgePool_.reset();
}

/// Adds the cover that `row` gets from the active edges and from those that start in it; returns those that
/// go on.
Rasterizer::Edge* Rasterizer::scanEdges(Edge* active, int row) {
    const int rowBottom = (row + 1) * fpOne;
    Edge* goingOn = nullptr;
    for (Edge* list : {active, std::exchange(buckets_[row], nullptr)}) {
        while (list) {
            // The list moves on before the edge is handled, because `next` may be rewritten when
            // the edge joins the other list. The order of edges does not matter, as their deltas
            // only add up.
            Edge& edge = *std::exchange(list, list->next);
            scanEdge(edge, std::min(edge.y2, rowBottom));
            if (edge.y2 > rowBottom)
                edge.next = std::exchange(goingOn, &edge);
        }
    }
    return goingOn;
}

void Rasterizer::scanEdge(Edge& edge, int bottom) {
    const int height = bottom - std::exchange(edge.y, bottom);
    const std::int64_t topX = edge.x;
    edge.x += edge.dx * height;
    const std::int64_t leftX = std::min(topX, edge.x);
    const std::int64_t rightX = std::max(topX, edge.x);
    const int first = int(leftX >> (fpDXBits + fpFracBits));
    const int last = int(rightX >> (fpDXBits + fpFracBits));
    const int signedHeight = edge.dy < 0 ? -height : height;
    const int cover = signedHeight * coverPerHeight;

    markGroupOf(first);
    if (first == last) {
        // Within one column the edge cuts off a trapezoid. A full-height downward edge at x = 0.5
        // has fractions 128 + 128, so its column gets (512 - 256) * 256 / 4 = 16384 and the next
        // column the rest.
        const int fractions = int(leftX >> fpDXBits) % fpOne + int(rightX >> fpDXBits) % fpOne;
        const int trapezoid = ((2 * fpOne - fractions) * signedHeight) >> 2;
        deltas_[first] += trapezoid;
        deltas_[first + 1] += cover - trapezoid;
        return;
    }

    // A triangle at each end, and a steady ramp between them. Their widths are not rounded to 24.8: times the
    // slope of a nearly vertical edge, that error would amount to a whole pixel.
    const double firstWidth = (first + 1) * fpOne - double(leftX) / fpDXScale;
    const double lastWidth = double(rightX) / fpDXScale - last * fpOne;
    const int lastTriangle = int(edge.dy * lastWidth * lastWidth / 4);
    int reached = int(edge.dy * firstWidth * firstWidth / 4);
    deltas_[first] += reached;
    for (int column = first + 1; column < last; ++column) {
        const double toCentre = firstWidth + (column - first - 0.5) * fpOne;
        // The ramp is the total cover at the column's centre; only its growth since the previous
        // column is stored.
        const int ramp = int(edge.dy * toCentre * coverPerHeight);
        addCover(column, ramp - std::exchange(reached, ramp));
    }
    markGroupOf(last);
    // Whatever rounding did before, the deltas of the edge add up to exactly `cover`, so pixels
    // further right see no error.
    deltas_[last] += cover - reached - lastTriangle;
    deltas_[last + 1] += lastTriangle;
}

void Rasterizer::addCover(int column, int cover) {
    if (cover == 0)
        return;
    markGroupOf(column);
    deltas_[column] += cover;
}

void Rasterizer::markGroupOf(int column) {
    const unsigned group = unsigned(column) / coverGroupSize;
    // Group 70, for example, is bit 6 of word 1.
    groupMask_[group / 64] |= std::uint64_t(1) << (group % 64);
}

} // namespace vanta
