#pragma once

#include "vanta/graphics/draw.h"
#include "vanta/graphics/font.h"
#include "vanta/gui/element.h"

namespace vanta {

/// A point of an element, as seen by a map that is cropped to `area`.
inline vec2f relativeTo(const box2i& area, vec2f point) {
    return {point.x - float(area.min.x), point.y - float(area.min.y)};
}

/// Solid within `innerRadius`, and gone at `outerRadius`.
template <class Pixel>
void softDisc(ImageRef<Pixel> map, vec2f middle, float innerRadius, float outerRadius, Pixel value,
              float alpha = 1) {
    aaSoftEllipse(map, middle.x, middle.y, std::max(innerRadius, 0.0f), outerRadius, 1, 1, value, alpha);
}

/// Sets the emissive amount of a diffuse map, and leaves its colour.
inline void fillEmissive(ImageRef<RGBA> diffuseMap, std::uint8_t emissive) {
    for (int y = 0; y < diffuseMap.h; ++y) {
        for (RGBA& pixel : diffuseMap.scanline(y))
            pixel.a = emissive;
    }
}

/// `fillText` on the dirty parts of an element's map.
inline void fillText(ImageRef<RGBA> map, DirtyRects dirtyRects, const Font& font, std::string_view text,
                     float sizePx, float letterSpacingPx, RGBA color, vec2f anchor,
                     HorizontalAlignment horizontal = HorizontalAlignment::center,
                     VerticalAlignment vertical = VerticalAlignment::center) {
    for (const box2i& rect : dirtyRects) {
        const vec2f at = relativeTo(rect, anchor);
        fillText(map.cropped(rect), font, text, sizePx, letterSpacingPx, color, at.x, at.y, horizontal,
                 vertical);
    }
}

} // namespace vanta
