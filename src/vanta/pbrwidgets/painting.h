#pragma once

#include "vanta/gui/widget_drawing.h"

#include <cmath>

namespace vanta {

// Small things that the lit widgets paint alike. The alpha of a diffuse colour is its emissive amount.

/// For a coordinate that is not negative.
constexpr int roundToPixel(float x) {
    return int(x + 0.5f);
}

constexpr RGBA withMoreEmissive(RGBA color, int amount) {
    color.a = std::uint8_t(std::clamp(color.a + amount, 0, 255));
    return color;
}

/// `from` at 0 and `to` at 1. Each channel is rounded down after adding `bias`.
inline RGBA mixColors(RGBA from, RGBA to, float t, float bias = 0) {
    const auto mix = [=](float a, float b) { return std::uint8_t(std::lerp(a, b, t) + bias); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline L16 mixDepths(std::uint16_t from, std::uint16_t to, float t) {
    return {std::uint16_t(std::lerp(float(from), float(to), t))};
}

/// Fills what the map has of `area`.
template <class Pixel>
void fillArea(ImageRef<Pixel> map, const box2i& area, Pixel value) {
    map.cropped(map.clip(area)).fill(value);
}

/// Draws the dirty parts of a text that stands in the middle of `element`.
inline void fillCenteredText(const UIElement& element, ImageRef<RGBA> map, DirtyRects dirtyRects,
                             const Font& font, std::string_view text, float sizePx, float letterSpacingPx,
                             RGBA color) {
    const vec2f middle = vec2f{float(element.width()), float(element.height())} / 2;
    fillText(map, dirtyRects, font, text, sizePx, letterSpacingPx, color, middle);
}

} // namespace vanta
