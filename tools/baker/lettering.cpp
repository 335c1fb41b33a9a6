/*
 * Lays out a line of text as one shape from the glyph outlines that stb_truetype reads. A pen
 * moves right letter by letter while the contours gather in one list, and the polygon is moved to
 * its origin last, once the width is known.
 */
#include "tools/baker/lettering.h"

#include "vanta/core/fatal.h"
#include "vanta/core/text.h"

#include <span>

namespace baker {

Typeface::Typeface(const std::uint8_t* trueType) {
    vanta::require(stbtt_InitFont(&font_, trueType, 0) != 0, "not a TrueType font");
}

Shape Typeface::text(std::string_view utf8, Point origin, const TextStyle& style) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&font_, style.size);
    std::vector<Points> contours;
    float pen = 0;
    for (int previous = 0; !utf8.empty();) {
        const int codePoint = int(vanta::popCodePoint(utf8));
        // Kerning and tracking go only between two letters, so the pen ends at the width that
        // centring needs: a width of 30 shifts the text 15 to the left.
        if (previous != 0)
            pen += scale * float(stbtt_GetCodepointKernAdvance(&font_, previous, codePoint)) + style.tracking;
        appendGlyph(contours, codePoint, pen, scale);
        int advance = 0;
        stbtt_GetCodepointHMetrics(&font_, codePoint, &advance, nullptr);
        pen += scale * float(advance);
        previous = codePoint;
    }
    return polygon(std::move(contours))
        .moved(origin - Point{style.anchor == Anchor::center ? pen / 2 : 0, 0});
}

void Typeface::appendGlyph(std::vector<Points>& contours, int codePoint, float pen, float scale) const {
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font_, codePoint, &vertices);
    // Font units count upwards and the picture's y counts downwards, hence the minus.
    const auto place = [&](float x, float y) { return Point{pen + x * scale, -y * scale}; };
    std::vector<Path> paths;
    for (const stbtt_vertex& vertex : std::span(vertices, std::size_t(count))) {
        const Point to = place(vertex.x, vertex.y);
        // A move opens a new contour, and the lines and curves after it extend the latest one. A
        // space has no vertices and adds nothing.
        if (vertex.type == STBTT_vmove)
            paths.emplace_back(to);
        else if (vertex.type == STBTT_vline)
            paths.back().line(to);
        else
            paths.back().curve(place(vertex.cx, vertex.cy), to);
    }
    stbtt_FreeShape(&font_, vertices);
    for (const Path& path : paths)
        contours.push_back(path.points());
}

} // namespace baker
