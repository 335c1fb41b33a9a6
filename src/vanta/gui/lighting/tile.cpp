/*
 * Fills a worker's tile with the part of the maps that it is about to light. Room is made once for
 * the largest area, and each load then overwrites the quads and the depth for its own area. The
 * colour maps are read only inside the area, while the depth is also read around it, with the
 * map's edges repeated.
 */
#include "vanta/gui/lighting/tile.h"

#include <array>

namespace vanta {
namespace {

/// Zeros stand in for the pixels from `end` on, which may not exist.
Int4 loadPixels(const RGBA* row, int x, int end) {
    // With an area 10 wide from x = 0, the quad at 8 takes the slow path for two pixels and two
    // zeros, and the padding quad at 12 is all zeros.
    if (x + 4 <= end)
        return Int4::load(row + x);
    std::array<RGBA, 4> pixels{};
    for (int lane = 0; x + lane < end; ++lane)
        pixels[std::size_t(lane)] = row[x + lane];
    return Int4::load(pixels.data());
}

} // namespace

void Tile::reserve(int maxWidth, int maxHeight) {
    if (maxWidth == 0 || maxHeight == 0) {
        quads_ = {};
        depth_ = {};
        return;
    }
    // Rows are packed by the current area's width, not by this largest one, so a smaller area uses
    // only the front of the room.
    quads_.resize(std::size_t(quadsFor(maxWidth)) * std::size_t(maxHeight));
    depth_.size(4 * quadsFor(maxWidth), maxHeight, depthMargin, depthMargin);
}

void Tile::load(const box2i& area, ImageRef<const RGBA> diffuse, ImageRef<const RGBA> material,
                ImageRef<const L16> depth) {
    // The writes below go through plain pointers with no further check of the size.
    require(depth_.bounds().contains(box2i({}, area.size())),
            "an area is larger than the compositor's tiles");
    // Set first, because `forEachQuad` and `loadDepth` take their extent from it.
    area_ = area;
    const vec2f perPixel{1 / float(diffuse.w), 1 / float(diffuse.h)};
    forEachQuad([=](Quad& quad, int x, int y) {
        // The viewer is in front of the UI's middle, as far away as the UI is wide and high.
        const Float4 across = toFloat(area.min.x + x + Int4(0, 1, 2, 3)) * perPixel.x;
        const float down = float(area.min.y + y) * perPixel.y;
        quad = {.diffuse = loadPixels(diffuse.row(area.min.y + y), area.min.x + x, area.max.x),
                .material = loadPixels(material.row(area.min.y + y), area.min.x + x, area.max.x),
                .toViewer = unit({0.5f - across, down - 0.5f, 1}),
                .normal = inAllLanes({0, 0, 1}),
                .curvature = 0,
                .surroundingDepth = 0,
                .light = {}};
    });
    loadDepth(depth);
}

void Tile::loadDepth(ImageRef<const L16> depth) {
    // For example, an area 10 wide at x = 0 is padded to 16 and spans -10 to 26. In a map 20 wide,
    // each row gets 10 copies of its first pixel, the 20 real ones and 6 copies of the last.
    const int left = area_.min.x - depthMargin;
    const int right = area_.min.x + 4 * quadsPerRow() + depthMargin;
    const int firstInside = std::max(left, 0);
    const int endInside = std::min(right, depth.w);
    for (int y = -depthMargin; y < area_.height() + depthMargin; ++y) {
        const L16* source = depth.row(std::clamp(area_.min.y + y, 0, depth.h - 1));
        L16* target = std::fill_n(depth_.row(y) - depthMargin, firstInside - left, source[0]);
        target = std::copy(source + firstInside, source + endInside, target);
        std::fill_n(target, right - endInside, source[depth.w - 1]);
    }
}

} // namespace vanta
