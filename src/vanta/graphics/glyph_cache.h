#pragma once

#include "vanta/core/btree.h"
#include "vanta/graphics/owned_image.h"

#include <compare>

struct stbtt_fontinfo;

namespace vanta {

/// A character at one size and sub-pixel phase. The members are in the order in which keys compare.
struct GlyphKey {
    float scale = 0;  ///< Pixels per font unit.
    float yShift = 0; ///< The shifts are eighths of a pixel, from 0 to 1 inclusive.
    char32_t codePoint = 0;
    float xShift = 0;

    friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

/// The coverage images of a font's glyphs, each rendered once. It only grows. One thread at a time.
class GlyphCache {
public:
    explicit GlyphCache(const stbtt_fontinfo& font) : font_(font) {}

    /// `width` and `height` are those of the character's box. The view lives as long as the cache.
    ImageRef<const L8> requestGlyph(const GlyphKey& key, int width, int height);

    std::size_t size() const { return glyphs_.size(); }
    /// Of all glyphs' coverage.
    std::size_t heapBytes() const { return heapBytes_; }

private:
    const stbtt_fontinfo& font_;
    BTree<GlyphKey, OwnedImage<L8>> glyphs_;
    std::size_t heapBytes_ = 0;
};

} // namespace vanta
