/*
 * Allocates a mip chain and derives each level from the one above it. Call size and draw level 0
 * first; generateMipmaps then goes downwards, so that a level is finished before the next one
 * reads it. For a partial update, the area that generateNextLevel returns is the area to pass for
 * the following level.
 */
#include "vanta/graphics/mipmap.h"

#include "vanta/graphics/mipmap_filters.h"

namespace vanta {
namespace {

// Only generateMipmaps switches filter past this level. A partial update of a deeper level has to
// pass cubic itself to match it.
constexpr int lastBoxLevel = 2;

template <class Pixel>
void generateLevel(MipmapQuality quality, ImageRef<Pixel> level, ImageRef<const Pixel> above,
                   const box2i& area) {
    if (quality == MipmapQuality::box)
        return generateLevelBox(level, above, area);
    if (quality == MipmapQuality::cubic)
        return generateLevelCubic(level, above, area);
    if constexpr (std::is_same_v<Pixel, RGBA>) {
        if (quality == MipmapQuality::boxAlphaCovIntoPremul)
            return generateLevelBoxAlphaCovIntoPremulRGBA(level, above, area);
    }
    fatalError("no such mipmap quality for this pixel type");
}

} // namespace

box2i impactOnNextLevel(MipmapQuality quality, const box2i& area, int width, int height) {
    const int reach = quality == MipmapQuality::cubic ? 1 : 0;
    const box2i read = area.grow(reach);
    // For columns 5 to 8, end excluded, cubic grows the range to 4 to 9 and gets 2 to 5: column 2
    // reads 3 to 6, and column 4 reads 7 to 10. Box gets 2 to 4.
    const box2i next(read.min.x / 2, read.min.y / 2, (read.max.x + 1) / 2, (read.max.y + 1) / 2);
    // An odd last column can round up to one that does not exist: width 5 gives (5 + 1) / 2 = 3,
    // cut to 2.
    const box2i whole(0, 0, width / 2, height / 2);
    return next.intersection(whole);
}

template <class Pixel>
void Mipmap<Pixel>::size(int maxLevel, int width, int height) {
    int count = 0;
    // 8 x 3 gives 8 x 3 and 4 x 1, then stops at 2 x 0. An empty size gives no levels.
    while (count <= maxLevel && (width >> count) > 0 && (height >> count) > 0)
        ++count;
    levels_.resize(count);
    for (int index = 0; index < count; ++index)
        level(index).size(width >> index, height >> index);
}

template <class Pixel>
void Mipmap<Pixel>::generateMipmaps(Quality quality) {
    for (int index = 1; index < levelCount(); ++index) {
        const bool smoother = quality == Quality::box && index > lastBoxLevel;
        generateNextLevel(smoother ? Quality::cubic : quality, level(index - 1).bounds(), index);
    }
}

template <class Pixel>
box2i Mipmap<Pixel>::generateNextLevel(Quality quality, const box2i& area, int index) {
    const OwnedImage<Pixel>& above = level(index - 1);
    const box2i impact = impactOnNextLevel(quality, area, above.width(), above.height());
    if (!impact.empty())
        generateLevel(quality, level(index).view(), above.view(), impact);
    return impact;
}

template <class Pixel>
std::size_t Mipmap<Pixel>::heapBytes() const {
    std::size_t bytes = 0;
    for (const OwnedImage<Pixel>& level : levels_)
        bytes += level.heapBytes();
    return bytes;
}

template class Mipmap<RGBA>;
template class Mipmap<RGBA16>;
template class Mipmap<L16>;

} // namespace vanta
