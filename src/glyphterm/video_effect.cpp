/*
 * Imitates a colour video signal shown on a striped tube. `reset` and `setPalette` prepare tables
 * for each column and each shade, and both must have run before `renderRow`. That method averages
 * the chroma of 2 x 2 blocks, mixes in noise, adds each pixel's own luma, and converts the sum
 * back to red, green and blue.
 */
#include "glyphterm/video_effect.h"

#include "glyphterm/noise.h"

#include <algorithm>

namespace glyphterm {
namespace {

using vanta::Float4;
using vanta::Int4;

/// The way back to red, green and blue is in fixed point. All its sums stay below 2^24, so floats are exact.
constexpr float fixedPointUnit = 1.0f / 8192;
constexpr float stripeGain = 8;

constexpr std::uint32_t packChroma(int u, int v) {
    return std::uint32_t(u & 0xFF) | std::uint32_t(v & 0xFF) << 16;
}

constexpr std::uint32_t noiseBits = packChroma(3, 3);

} // namespace

void VideoEffect::reset(const Layout& layout) {
    layout_ = layout;
    // Dividing by the scale makes the noise as coarse as the font's pixels.
    const auto noiseAt = [scale = layout.scale](int x) { return NOISE_16x16[x / scale % 256] >> 6; };
    columnNoise_.resize(layout.outputSize.x);
    for (int x = 0; x < layout.outputSize.x; ++x)
        columnNoise_[x] = packChroma(noiseAt(x), noiseAt(x + 128));
    for (vanta::Vec<Shade>& row : blockRows_)
        row.resize(layout.outputSize.x + 1);
}

void VideoEffect::setPalette(const Palette& palette) {
    for (int shade = 0; shade < shadeCount; ++shade) {
        const auto [r, g, b, a] = palette[shade % paletteSize];
        // The 4096 is 16 * 256, the offset of 16 that black has in video luma. White gives (56100
        // + 4096) >> 8 = 235.
        const int luma = 9539 * ((66 * r + 129 * g + 25 * b + 4096) >> 8);
        // The offsets take out luma's 16 and chroma's 128 beforehand: for red, 9539 * 16 + 13075 *
        // 128 = 1826224. Alpha is shifted by 13 bits to cancel the division by 8192.
        luma_[shade] =
            toFloat(Int4(luma - 1826224, luma + 1110608, luma - 2267824, a << 13)) * fixedPointUnit;
        chroma_[shade] =
            packChroma(((-38 * r - 74 * g + 112 * b) >> 8) + 128, ((127 * r - 106 * g - 21 * b) >> 8) + 128);
    }
}

void VideoEffect::renderRow(const BackBuffer& back, int left, int y, std::span<Float4> colors) {
    const int right = left + int(colors.size());

    // The 2 x 2 blocks that the pixels lie in. Where the output's size is odd, its last pixels count twice.
    const int blocksLeft = left & ~1;
    const int blocksRight = std::min((right + 1) & ~1, layout_.outputSize.x);
    for (int i = 0; i < 2; ++i) {
        const std::span<Shade> row = blockRows_[i];
        back.readRow(blocksLeft, std::min((y & ~1) + i, layout_.outputSize.y - 1),
                     row.subspan(blocksLeft, blocksRight - blocksLeft));
        // With an odd width of 5, pixel 4 also reads index 5 through `x | 1`. This is why the rows
        // have one extra element.
        row[blocksRight] = row[blocksRight - 1];
    }
    const Shade* const upper = blockRows_[0].data();
    const Shade* const lower = blockRows_[1].data();
    const Shade* const own = blockRows_[y & 1].data();

    const Float4 perU = Float4(0, -3209, 16525, 0) * fixedPointUnit;
    const Float4 perV = Float4(13075, -6660, 0, 0) * fixedPointUnit;
    // One font row in four stays free of noise.
    const Chroma noiseMask = y / layout_.scale % 4 != 0 ? noiseBits : 0;
    const Chroma signalMask = packChroma(255, 255) & ~noiseMask;
    const float gain = y % 3 != 0 ? stripeGain : 0;
    const Float4 stripes[] = {{gain, 0, 0, 0}, {0, gain, 0, 0}, {0, 0, gain, 0}};

    for (int x = left; x < right; ++x) {
        const Chroma block =
            chroma_[upper[x & ~1]] + chroma_[upper[x | 1]] + chroma_[lower[x & ~1]] + chroma_[lower[x | 1]];
        // Four values of at most 255 plus 2 make 1022, so U never carries into V. The shift moves
        // V's low bits into the upper part of U's half, where the mask removes them.
        const Chroma chroma = ((block + packChroma(2, 2)) >> 2 & signalMask) | (columnNoise_[x] & noiseMask);
        const Float4 decoded = luma_[own[x]] + perU * float(chroma & 0xFF) + perV * float(chroma >> 16);
        colors[x - left] = min(toFloat(Int4::truncated(max(decoded, 0.0f))) + stripes[x % 3], 255.0f);
    }
}

} // namespace glyphterm
