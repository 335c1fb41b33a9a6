// The passes that follow the lights: the glow and the conversion to pixels.

#include "vanta/gui/lighting/blue_noise.h"
#include "vanta/gui/lighting/passes.h"

namespace vanta {
namespace {

/// The light for each unit of a blurred level's 0 to 255.
constexpr float glowGain = 0.00134f;

constexpr int noisePeriod = 16;

/// The gain of the widest blur, whose slow slopes would band without a dither. Indexed by y and then by x; a
/// row runs on for three more pixels, so that a quad can start anywhere.
constexpr auto ditheredGlowGain = [] {
    constexpr float ditherDepth = 0.003f;
    std::array<std::array<float, noisePeriod + 3>, noisePeriod> gains{};
    for (std::size_t y = 0; y < gains.size(); ++y)
        for (std::size_t x = 0; x < gains[y].size(); ++x)
            gains[y][x] =
                glowGain * (1 + ditherDepth * (float(BLUE_NOISE_16x16[x % noisePeriod][y]) - 127.5f));
    return gains;
}();

constexpr vec3f lumaWeights{0.212655f, 0.715158f, 0.072187f};

Vector3x4 positivePart(const Vector3x4& v) {
    return {max(v.x, 0), max(v.y, 0), max(v.z, 0)};
}

Int4 opaquePixels(const Vector3x4& color) {
    const auto byteOf = [](Float4 channel) { return Int4::truncated(clamp(channel * 255.99f, 0, 255)); };
    return byteOf(color.x) | byteOf(color.y) << 8 | byteOf(color.z) << 16 | Int4(255) << 24;
}

/// Leaves out the pixels from `end` on, which belong to another tile or do not exist.
void storePixels(Int4 quad, RGBA* row, int x, int end) {
    if (x + 4 <= end) {
        quad.store(row + x);
        return;
    }
    for (int lane = 0; x + lane < end; ++lane)
        row[x + lane] = std::bit_cast<RGBA>(quad[lane]);
}

} // namespace

void PassEmissiveContribution::resizeBuffers(int /*width*/, int /*height*/, int areaMaxWidth,
                                             int areaMaxHeight) {
    stretchers_.resize(std::size_t(threadCount));
    for (auto& [narrow, wide] : stretchers_) {
        narrow.reserve(areaMaxWidth, areaMaxHeight);
        wide.reserve(areaMaxWidth, areaMaxHeight);
    }
}

void PassEmissiveContribution::render(int threadIndex, const CompositorPassBuffers& buffers) {
    auto& [narrow, wide] = stretchers_[std::size_t(threadIndex)];
    const Mipmap<RGBA>& blurs = buffers.diffuseMap;
    Tile& tile = buffers.tile;

    for (const int level : {1, 2, 3}) {
        narrow.forEachSample(blurs, level, tile, [](Quad& quad, const Vector3x4& glow, int, int) {
            quad.light += glow * glowGain;
        });
    }
    // The bicubic filter undershoots beside a bright texel.
    wide.forEachSample(blurs, 4, tile, [](Quad& quad, const Vector3x4& glow, int, int) {
        quad.light += positivePart(glow) * glowGain;
    });
    wide.forEachSample(
        blurs, 5, tile, [origin = tile.area().min](Quad& quad, const Vector3x4& glow, int x, int y) {
            const auto& gains = ditheredGlowGain[unsigned(origin.y + y) % noisePeriod];
            quad.light += positivePart(glow) * Float4::load(&gains[unsigned(origin.x + x) % noisePeriod]);
        });
}

void PassClampAndConvertTo8bit::render(int /*threadIndex*/, const CompositorPassBuffers& buffers) {
    const ImageRef<RGBA> output = buffers.outputBuf.cropped(buffers.tile.area());
    const Vector3x4 threshold = inAllLanes({tonemapThreshold, tonemapThreshold, tonemapThreshold});
    const Vector3x4 spillWeights = inAllLanes(lumaWeights * (tonemapRatio / 3));
    buffers.tile.forEachQuad([=](const Quad& quad, int x, int y) {
        const Float4 spill = dot(positivePart(quad.light - threshold), spillWeights);
        storePixels(opaquePixels(quad.light + Vector3x4{spill, spill, spill}), output.row(y), x, output.w);
    });
}

} // namespace vanta
