/*
 * Finds a glyph's coverage by key, or on a miss rasterises it with stb_truetype and stores it. A
 * hit ignores the width and height passed in.
 */
#include "vanta/graphics/glyph_cache.h"

#include <stb_truetype.h>

namespace vanta {

ImageRef<const L8> GlyphCache::requestGlyph(const GlyphKey& key, int width, int height) {
    if (const OwnedImage<L8>* cached = glyphs_.opBinaryRight(key))
        return *cached;

    OwnedImage<L8> glyph(width, height);
    // Taken before the image moves into the tree, since the pixel block itself stays in place.
    const ImageRef<L8> coverage = glyph;
    stbtt_MakeCodepointBitmapSubpixel(&font_, reinterpret_cast<unsigned char*>(coverage.pixels), width,
                                      height, int(coverage.pitch), key.scale, key.scale, key.xShift,
                                      key.yShift, int(key.codePoint));
    heapBytes_ += glyph.heapBytes();
    glyphs_.insert(key, std::move(glyph));
    return coverage;
}

} // namespace vanta
