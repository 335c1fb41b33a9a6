#include "glyphterm/font.h"

#include "glyphterm/cp437.h"
#include "glyphterm/drawn_glyphs.h"

#include <SDL_gfxPrimitives_font.h>

#include <algorithm>
#include <string_view>

namespace glyphterm {
namespace {

/// Both ends are inclusive.
struct Range {
    char32_t first;
    char32_t last;

    constexpr bool contains(char32_t codePoint) const { return first <= codePoint && codePoint <= last; }
};

constexpr Range fullWidthForms = {0xFF00, 0xFF5E};

/// What the font covers. A character in these ranges that has no drawing is one that has no shape.
constexpr Range coverage[] = {
    {0x0000, 0x001F}, // controls
    {0x0020, 0x007F}, // ASCII
    {0x0080, 0x009F}, // controls
    {0x00A0, 0x00FF}, // Latin-1
    {0x0390, 0x03CF}, // Greek
    {0x2020, 0x202F}, // punctuation
    {0x2122, 0x2122}, // trade mark sign
    {0x2190, 0x2199}, // arrows
    {0x2200, 0x226F}, // mathematical operators
    {0x2300, 0x2321}, // technical symbols
    {0x23CE, 0x23CF}, // return and eject
    {0x2500, 0x257F}, // box drawing
    {0x2580, 0x259F}, // block elements
    {0x25A0, 0x25FF}, // geometric shapes
    {0x2630, 0x263F}, // miscellaneous symbols
    {0x2660, 0x266F}, // card suits and notes
    {0x3000, 0x3000}, // ideographic space
    fullWidthForms,
};

static_assert(std::ranges::is_sorted(drawnGlyphs, {}, &DrawnGlyph::codePoint));

/// The ASCII character that has the same shape, or the character itself.
char32_t foldToAscii(char32_t codePoint) {
    constexpr std::u32string_view greek = U"ΒΕΖΗΙΚΜΝΟΡΤΥΧο";
    constexpr std::u32string_view latin = U"BEZHIKMNOPTYXo";
    if (fullWidthForms.contains(codePoint))
        return codePoint - fullWidthForms.first + U' ';
    const std::size_t twin = greek.find(codePoint);
    return twin == std::u32string_view::npos ? codePoint : latin[twin];
}

} // namespace

Glyph getGlyphData(char32_t codePoint) {
    if (std::ranges::none_of(coverage, [codePoint](Range range) { return range.contains(codePoint); }))
        return NOT_DEF;
    const char32_t shape = foldToAscii(codePoint);

    Glyph glyph{};
    const auto* drawn = std::ranges::lower_bound(drawnGlyphs, shape, {}, &DrawnGlyph::codePoint);
    if (drawn != std::end(drawnGlyphs) && drawn->codePoint == shape) {
        for (int row = 0; row < glyphSize; ++row)
            glyph[row] = std::uint8_t(drawn->rows >> 8 * (glyphSize - 1 - row));
    } else if (const auto index = CP437_TO_UNICODE.find(char16_t(shape)); index < CP437_TO_UNICODE.size()) {
        std::copy_n(&gfxPrimitivesFontdata[index * glyphSize], glyphSize, glyph.begin());
    }
    return glyph;
}

} // namespace glyphterm
