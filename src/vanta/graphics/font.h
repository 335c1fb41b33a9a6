#pragma once

#include "vanta/core/function_ref.h"
#include "vanta/core/mutex.h"
#include "vanta/graphics/glyph_cache.h"

#include <span>
#include <string_view>
#include <utility>

namespace vanta {

/// What of a text lies on the x that it is drawn at.
enum class HorizontalAlignment {
    left,   ///< The origin of its first character.
    center, ///< The middle of its measured box.
};

/// What of a text lies on the y that it is drawn at.
enum class VerticalAlignment {
    baseline,
    center, ///< The middle of its measured box.
    top,    ///< The top of its measured box.
};

struct CharacterPosition {
    int index; ///< Counts code points.
    box2i box; ///< Empty, at the pen, for a character without an outline.
    GlyphKey glyph;
};

/// A TrueType face with a cache of rendered glyphs, which any number of drawing threads may share.
/// Texts are UTF-8. A size is the distance in pixels from the face's ascent to its descent.
class Font : Pinned {
public:
    /// The bytes are trusted and borrowed for the life of the font. Data that is no font ends the process.
    explicit Font(std::span<const std::uint8_t> trueType);
    ~Font();

    // In font units, upwards from the baseline: the descent is negative.
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }

    /// Pixels per font unit.
    float scaleForSize(float sizePx) const { return sizePx / float(ascent_ - descent_); }
    /// The height in pixels of the outline of "x".
    float xHeight(float sizePx) const;

    /// Lays the text out, with kerning, from a pen at (x, y) on the baseline.
    void iterateCharacterPositions(std::string_view text, float sizePx, float letterSpacingPx, float x,
                                   float y, FunctionRef<void(const CharacterPosition&)> visit) const;

    /// The box around all characters, spaces included, of a text laid out from (0, 0).
    box2i measureText(std::string_view text, float sizePx, float letterSpacingPx) const;

    /// The coverage of a laid-out character, as large as its box. The view lives as long as the font.
    ImageRef<const L8> coverageOf(const CharacterPosition& character) const;

    /// How many glyphs are cached, and their bytes. Any thread.
    std::pair<std::size_t, std::size_t> cachedGlyphs() const;

private:
    Owned<stbtt_fontinfo> reader_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
    mutable UncheckedMutex cacheMutex_;
    mutable GlyphCache cache_;
};

/// Draws a text, clipped to the image. The colour's alpha is not an opacity: it is stored into every pixel of
/// each character's box.
void fillText(ImageRef<RGBA> image, const Font& font, std::string_view text, float sizePx,
              float letterSpacingPx, RGBA color, float x, float y,
              HorizontalAlignment horizontal = HorizontalAlignment::center,
              VerticalAlignment vertical = VerticalAlignment::center);

} // namespace vanta
