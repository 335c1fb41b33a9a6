/*
 * Lays out UTF-8 text with stb_truetype and blends the cached glyph coverage into an image.
 * `iterateCharacterPositions` is the one place where the pen moves; measuring and drawing both run
 * through it, so they agree on spacing. `fillText` runs it twice, first to find the box for the
 * alignment, then to draw. Each position is split into a whole pixel, which places the box, and a
 * rounded shift, which is part of the glyph's cache key.
 */
#include "vanta/graphics/font.h"

#include "vanta/core/fatal.h"
#include "vanta/core/text.h"

#include <cmath>

#include <stb_truetype.h>

namespace vanta {
namespace {

/// Glyphs are rendered at this many positions within a pixel, in each direction.
constexpr float subPixelSteps = 8;

/// The reader looks at this much before it can tell whether the data is a font.
constexpr std::size_t fontHeaderBytes = 12;

// Rounding to eighths lets nearby positions share a cached glyph: 2.3 gives 0.25. The result can
// be 1, as for 2.95, which goes with the pixel that `pixelOf` gives, here 2.
float subPixelShift(float position) {
    return std::round((position - std::floor(position)) * subPixelSteps) / subPixelSteps;
}

vec2i pixelOf(float x, float y) {
    // Rounds down, not towards zero, to match `subPixelShift`: -0.5 lies in pixel -1.
    return {int(std::floor(x)), int(std::floor(y))};
}

/// A shift stands in for the division by 255, so white comes out as 254.
std::uint8_t blendInk(int ink, int paper, int coverage) {
    return std::uint8_t((paper * (255 - coverage) + ink * coverage + 128) >> 8);
}

// Both views must have the same size, since only the target's is looked at.
void blendGlyph(ImageRef<RGBA> target, ImageRef<const L8> coverage, RGBA color) {
    for (int y = 0; y < target.h; ++y) {
        const L8* covered = coverage.row(y);
        for (RGBA& pixel : target.scanline(y)) {
            const int c = (covered++)->l;
            // Blending at coverage 0 would still darken a paper of 255 to 254, so such pixels keep
            // their colour.
            if (c != 0)
                pixel = {blendInk(color.r, pixel.r, c), blendInk(color.g, pixel.g, c),
                         blendInk(color.b, pixel.b, c), 0};
            // Follows the assignment above, which stores 0 here.
            pixel.a = color.a;
        }
    }
}

} // namespace

Font::Font(std::span<const std::uint8_t> trueType) : reader_(mallocNew<stbtt_fontinfo>()), cache_(*reader_) {
    // Data too short for a header is turned into a failure before the reader sees it.
    const int offset =
        trueType.size() < fontHeaderBytes ? -1 : stbtt_GetFontOffsetForIndex(trueType.data(), 0);
    require(offset >= 0 && stbtt_InitFont(reader_.get(), trueType.data(), offset), "not a TrueType font");
    stbtt_GetFontVMetrics(reader_.get(), &ascent_, &descent_, &lineGap_);
}

Font::~Font() = default;

float Font::xHeight(float sizePx) const {
    box2i outline;
    stbtt_GetCodepointBox(reader_.get(), 'x', &outline.min.x, &outline.min.y, &outline.max.x, &outline.max.y);
    return float(outline.height()) * scaleForSize(sizePx);
}

void Font::iterateCharacterPositions(std::string_view text, float sizePx, float letterSpacingPx, float x,
                                     float y, FunctionRef<void(const CharacterPosition&)> visit) const {
    const stbtt_fontinfo* reader = reader_.get();
    const float scale = scaleForSize(sizePx);
    // The baseline is level, so one vertical shift serves the whole text.
    const float yShift = subPixelShift(y);
    int previousGlyph = 0;
    for (int index = 0; !text.empty(); ++index) {
        const char32_t codePoint = popCodePoint(text);
        const int glyph = stbtt_FindGlyphIndex(reader, int(codePoint));
        // Kerning moves the pen before the shift and box are taken from it, and needs a previous
        // glyph.
        if (index > 0)
            x += float(stbtt_GetGlyphKernAdvance(reader, previousGlyph, glyph)) * scale;

        const float xShift = subPixelShift(x);
        box2i box;
        stbtt_GetGlyphBitmapBoxSubpixel(reader, glyph, scale, scale, xShift, yShift, &box.min.x, &box.min.y,
                                        &box.max.x, &box.max.y);
        // The box is relative to the pen's pixel until it is moved there. The key carries the same
        // shifts that the box was computed with, so the box has the size of the glyph rendered for
        // it.
        visit({index, box.translate(pixelOf(x, y)), {scale, yShift, codePoint, xShift}});

        int advance = 0;
        stbtt_GetGlyphHMetrics(reader, glyph, &advance, nullptr);
        // The pen keeps its fraction; only the shifts are rounded, so errors do not add up along
        // the text.
        x += float(advance) * scale + letterSpacingPx;
        previousGlyph = glyph;
    }
}

box2i Font::measureText(std::string_view text, float sizePx, float letterSpacingPx) const {
    box2i area;
    iterateCharacterPositions(text, sizePx, letterSpacingPx, 0, 0, [&](const CharacterPosition& character) {
        // Not `expand`, which would pass over the empty box of a space.
        const box2i& box = character.box;
        // The first box replaces the initial one, which would otherwise pull the area towards it.
        // An empty text has no visits and returns the initial box.
        area = character.index == 0 ? box
                                    : box2i(std::min(area.min.x, box.min.x), std::min(area.min.y, box.min.y),
                                            std::max(area.max.x, box.max.x), std::max(area.max.y, box.max.y));
    });
    return area;
}

ImageRef<const L8> Font::coverageOf(const CharacterPosition& character) const {
    // Held for the lookup alone; the caller reads the returned pixels after it is released.
    const ScopedLock lock(cacheMutex_);
    return cache_.requestGlyph(character.glyph, character.box.width(), character.box.height());
}

std::pair<std::size_t, std::size_t> Font::cachedGlyphs() const {
    const ScopedLock lock(cacheMutex_);
    return {cache_.size(), cache_.heapBytes()};
}

void fillText(ImageRef<RGBA> image, const Font& font, std::string_view text, float sizePx,
              float letterSpacingPx, RGBA color, float x, float y, HorizontalAlignment horizontal,
              VerticalAlignment vertical) {
    const box2i area = font.measureText(text, sizePx, letterSpacingPx);
    const vec2i middle = (area.min + area.max) / 2;
    // The origin takes the whole pixels and the layout below starts at the fraction: x of 10.75 is
    // origin 10 and pen 0.75. Alignment thus moves the text by whole pixels and leaves its glyph
    // shifts alone.
    vec2i origin = pixelOf(x, y);
    if (horizontal == HorizontalAlignment::center)
        origin.x -= middle.x;
    if (vertical == VerticalAlignment::center)
        origin.y -= middle.y;
    else if (vertical == VerticalAlignment::top)
        origin.y -= area.min.y;

    const auto drawCharacter = [&](const CharacterPosition& character) {
        const box2i box = character.box.translate(origin);
        const box2i visible = image.clip(box);
        // Characters outside the image never reach the glyph cache. For a box that starts at -3,
        // the visible part starts at column 3 of the coverage.
        if (!visible.empty())
            blendGlyph(image.cropped(visible),
                       font.coverageOf(character).cropped(visible.translate(-box.min)), color);
    };
    font.iterateCharacterPositions(text, sizePx, letterSpacingPx, x - std::floor(x), y - std::floor(y),
                                   drawCharacter);
}

} // namespace vanta
