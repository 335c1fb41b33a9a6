// The passes that read the depth map.

#include "vanta/gui/lighting/passes.h"

namespace vanta {
namespace {

// A Scharr-like gradient, scaled so that the full range of depth is a few pixels high.
constexpr float heightPerDepth = 1.0f / 4655;
constexpr float cornerWeight = 0.03660695f * heightPerDepth;
constexpr float sideWeight = 0.11811553f * heightPerDepth;
constexpr float normalZ = 0.38265884f;
constexpr float bendPerDepth = 1.0f / 256;

constexpr int numOcclusionLevels = 4;
/// This far below its surroundings, a pixel gets no ambient light.
constexpr float fullOcclusionDepth = 23040;

/// A neighbour this far above the ray to the light blocks all of its share.
constexpr int fullShadowHeight = 15360;

/// The shares of the light that pass over the neighbours `distance` pixels up and to either side, in 1/65536.
struct ShadowStep {
    int distance;
    int leftShare;
    int rightShare;
};

constexpr auto shadowSteps = [] {
    constexpr double falloff = 0.78;
    constexpr double leftToRight = 0.7;
    double share = 0.18100029 * 65536; // So that all the shares add up to 1.
    std::array<ShadowStep, Tile::depthMargin> steps{};
    int distance = 0;
    for (ShadowStep& step : steps) {
        share *= falloff;
        step = {++distance, int(leftToRight * share + 0.5), int(share + 0.5)};
    }
    return steps;
}();

/// For eight pixels, from 0 in full light to `fullShadowHeight`.
Short8 shadowAt(const Tile& tile, int x, int y) {
    const auto depth = [&](int dx, int dy) { return Short8(Int4::load(tile.depthAt(x + dx, y + dy))); };
    const Short8 own = depth(0, 0);
    Short8 shadow = 0;
#pragma GCC unroll 10
    for (const auto [distance, leftShare, rightShare] : shadowSteps) {
        const Short8 ray = addSaturated(own, distance);
        const auto blocked = [ray](Short8 neighbour, int share) {
            return mulHigh(min(subtractSaturated(neighbour, ray), fullShadowHeight), share);
        };
        shadow = shadow + blocked(depth(-distance, -distance), leftShare) +
                 blocked(depth(distance, -distance), rightShare);
    }
    return shadow;
}

} // namespace

void PassComputeNormal::render(int /*threadIndex*/, const CompositorPassBuffers& buffers) {
    Tile& tile = buffers.tile;
    tile.forEachQuad([&tile](Quad& quad, int x, int y) {
        const auto rowAt = [&](int row) {
            return std::array{tile.quadDepth(x - 1, row), tile.quadDepth(x, row), tile.quadDepth(x + 1, row)};
        };
        const auto [topLeft, top, topRight] = rowAt(y - 1);
        const auto [left, middle, right] = rowAt(y);
        const auto [bottomLeft, bottom, bottomRight] = rowAt(y + 1);

        const Float4 falling = bottomRight - topLeft;
        const Float4 rising = topRight - bottomLeft;
        const Float4 slopeX = cornerWeight * (falling + rising) + sideWeight * (right - left);
        const Float4 slopeY = cornerWeight * (falling - rising) + sideWeight * (bottom - top);
        quad.normal = unit({-slopeX, slopeY, normalZ});

        const Float4 diagonals = (topLeft + topRight) + (bottomLeft + bottomRight) - 2 * middle;
        const Float4 bendX = (diagonals + (left + right) - 2 * (top + bottom)) * bendPerDepth;
        const Float4 bendY = (diagonals + (top + bottom) - 2 * (left + right)) * bendPerDepth;
        quad.curvature = bendX * bendX + bendY * bendY;
    });
}

void PassAmbientOcclusion::resizeBuffers(int /*width*/, int /*height*/, int areaMaxWidth, int areaMaxHeight) {
    stretchers_.resize(std::size_t(threadCount));
    for (auto& stretcher : stretchers_)
        stretcher.reserve(areaMaxWidth, areaMaxHeight);
}

void PassAmbientOcclusion::render(int threadIndex, const CompositorPassBuffers& buffers) {
    if (ambientLight == 0)
        return;
    Tile& tile = buffers.tile;
    for (int level = 1; level <= numOcclusionLevels; ++level) {
        stretchers_[std::size_t(threadIndex)].forEachSample(
            buffers.depthMap, level, tile, [](Quad& quad, Float4 depth, int, int) {
                quad.surroundingDepth += depth * (1.0f / numOcclusionLevels);
            });
    }
    tile.forEachQuad([&tile, strength = Float4(ambientLight)](Quad& quad, int x, int y) {
        const Float4 exposure = 1 + (tile.quadDepth(x, y) - quad.surroundingDepth) * (1 / fullOcclusionDepth);
        quad.light += quad.baseColor() * (clamp(exposure, 0, 1) * strength);
    });
}

void PassObliqueShadowLight::render(int /*threadIndex*/, const CompositorPassBuffers& buffers) {
    Tile& tile = buffers.tile;
    const auto addLight = [color = inAllLanes(light1Color)](Quad& quad, Int4 shadow) {
        quad.light += quad.baseColor() * color * (1 - toFloat(shadow) * (1.0f / fullShadowHeight));
    };
    for (int y = 0; y < tile.area().height(); ++y) {
        Quad* quads = tile.row(y);
        for (int column = 0, end = tile.quadsPerRow(); column < end; column += 2) {
            const Short8 shadow = shadowAt(tile, 4 * column, y);
            addLight(quads[column], shadow.firstFour());
            addLight(quads[column + 1], shadow.lastFour());
        }
    }
}

} // namespace vanta
