/*
 * Makes the finished picture one row at a time, in floating point. `applyEffects` fills a shared
 * line buffer from the video effect or from `readPlain`, then passes it through glow, vignette and
 * tone mapping to `store`. Glow may lift channels above 255, so tone mapping has to run before
 * `store` cuts them off. `reset` sizes the buffers and has to come first.
 */
#include "glyphterm/effects.h"

#include <algorithm>
#include <cmath>

namespace glyphterm {
namespace {

using vanta::Float4;
using vanta::Int4;

Float4 channelsOf(Color color) {
    return toFloat(Int4(color.r, color.g, color.b, color.a));
}

} // namespace

void Effects::reset(const Layout& layout, const GT_Options& options) {
    size_ = layout.outputSize;
    options_ = options;
    video_.reset(layout);
    shades_.resize(size_.x);
    colors_.resize(size_.x);
    picture_ = {}; // Or it would keep the block of the largest output there has been.
    picture_.resize(std::size_t(size_.x) * size_.y);
}

void Effects::applyEffects(vanta::box2i area, const BackBuffer& back, const Glow& glow,
                           const Palette& palette) {
    if (area.empty())
        return;
    video_.setPalette(palette);
    for (int y = area.min.y; y < area.max.y; ++y) {
        // The buffer holds just the wanted part of the row: element 0 is the pixel in column
        // `area.min.x`.
        const Line line = {area.min.x, y, colors_.span().first(area.width())};
        if (options_.crtEffect)
            video_.renderRow(back, line.left, y, line.colors);
        else
            readPlain(line, back, palette);
        addGlow(line, glow);
        if (options_.vignette)
            applyVignette(line);
        if (options_.tonemap)
            applyToneMap(line);
        store(line);
    }
}

void Effects::readPlain(Line line, const BackBuffer& back, const Palette& palette) {
    const std::span<Shade> shades = shades_.span().first(line.colors.size());
    back.readRow(line.left, line.y, shades);
    // The remainder drops the `emits` bit: shade 27 shows palette entry 11. Its light comes from
    // `addGlow`.
    std::ranges::transform(shades, line.colors.begin(),
                           [&palette](Shade shade) { return channelsOf(palette[shade % paletteSize]); });
}

void Effects::addGlow(Line line, const Glow& glow) const {
    const Float4* light = glow.row(line.y);
    if (light == nullptr)
        return;
    const Float4 amount = options_.glowAmount;
    // `light` starts at column 0 of the output but the line at `left`, hence the offset.
    for (std::size_t i = 0; i < line.colors.size(); ++i)
        line.colors[i] += amount * light[line.left + i];
}

void Effects::applyVignette(Line line) const {
    // Half the diagonal, scaled: an output of 800 x 600 with `vignetteRadius` 1 gives 500, so from
    // a central position the full effect is reached about at the corners.
    const float radius = 0.5f * options_.vignetteRadius * std::hypot(float(size_.x), float(size_.y));
    const Float4 perPixel = 1 / radius;
    const Float4 centerX = float(size_.x - 1) * options_.vignetteCenterX;
    const Float4 dy = float(line.y) - float(size_.y - 1) * options_.vignetteCenterY;
    const Float4 amount = options_.vignetteAmount;
    const Float4 target = channelsOf(options_.vignetteColor);

    Float4 x = float(line.left);
    for (Float4& color : line.colors) {
        const Float4 dx = x - centerX;
        // Blends towards the target, in proportion to the distance: 250 pixels out of a radius of
        // 500, at amount 0.4, move the colour 0.2 of the way.
        color += min(sqrt(dx * dx + dy * dy) * perPixel, 1.0f) * amount * (target - color);
        x += 1.0f;
    }
}

void Effects::applyToneMap(Line line) const {
    const Float4 colorChannels(1, 1, 1, 0);
    // Spreads what exceeds 255 over red, green and blue, so very bright colours turn paler. At
    // ratio 1, (355, 100, 100) has an excess of 100 and gains about 33 in each of them. The zero
    // keeps alpha out of both the sum and the gain.
    const Float4 share = colorChannels * (options_.tonemapRatio * 0.3333f);
    for (Float4& color : line.colors)
        color += share * sum(max(color - 255.0f, 0.0f) * colorChannels);
}

void Effects::store(Line line) {
    Color* target = &picture_[std::size_t(line.y) * size_.x + line.left];
    // The limit has to come before the conversion to bytes, as glow and tone mapping can leave
    // channels above 255.
    for (const Float4 color : line.colors)
        Int4::truncated(min(color, 255.0f)).storeAsBytes(target++);
}

} // namespace glyphterm
