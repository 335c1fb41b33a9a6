#pragma once

#include "vanta/core/vec.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/graphics/sampling.h"

namespace vanta {

/// The filter that makes a level from the one above it; see mipmap_filters.h.
enum class MipmapQuality {
    box,
    cubic,
    boxAlphaCovIntoPremul, ///< `RGBA` only.
};

/// The area of the next level that depends on `area` of a level of `width` x `height` pixels.
box2i impactOnNextLevel(MipmapQuality quality, const box2i& area, int width, int height);

/// A chain of images of `RGBA`, `RGBA16` or `L16`, each half as wide and as high as the last, rounded down.
template <class Pixel>
class Mipmap {
public:
    using Quality = MipmapQuality;

    /// Keeps levels 0 to `maxLevel`, or fewer where one would have no pixels. The content is to be drawn
    /// again.
    void size(int maxLevel, int width, int height);

    int levelCount() const { return int(levels_.size()); }
    /// Of all levels.
    std::size_t heapBytes() const;

    /// A level may be given margins, or be replaced by an image of the same size.
    OwnedImage<Pixel>& level(int index) { return levels_[index]; }
    const OwnedImage<Pixel>& level(int index) const { return levels_[index]; }

    /// Rebuilds every level from level 0. From level 3 on, `box` gives way to the smoother `cubic`.
    void generateMipmaps(Quality quality);

    /// Rebuilds what depends, in level `index`, on `area` of the level above, and returns that part.
    box2i generateNextLevel(Quality quality, const box2i& area, int index);

    // `x` and `y` are in pixels of level 0, and a level that does not exist reads the nearest that does. The
    // result is a `vec4f` (a `float` for `L16`) in the pixel's own units. Inner loops can use sampling.h
    // directly.

    auto linearSample(int index, float x, float y) const {
        const auto [image, scale] = sampled(index);
        return fromLanes(sampleBilinear(image, x * scale, y * scale));
    }

    vec4f cubicSample(int index, float x, float y) const
        requires(!std::is_same_v<Pixel, L16>)
    {
        const auto [image, scale] = sampled(index);
        return fromLanes(sampleBicubic(image, x * scale, y * scale));
    }

private:
    std::pair<ImageRef<const Pixel>, float> sampled(int index) const {
        index = std::clamp(index, 0, levelCount() - 1);
        return {level(index).view(), 1 / float(1 << index)};
    }

    static vec4f fromLanes(Float4 lanes) { return {lanes[0], lanes[1], lanes[2], lanes[3]}; }
    static float fromLanes(float value) { return value; }

    Vec<OwnedImage<Pixel>> levels_;
};

} // namespace vanta
