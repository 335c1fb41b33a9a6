/*
 * Builds a picture's mipmap chain and stacks the levels in one image, at the rows where
 * `footprint` looks for them.
 */
#include "vanta/gui/lighting/skybox.h"

#include "vanta/graphics/mipmap.h"

namespace vanta {

Skybox::Skybox(ImageRef<const RGBA> picture) {
    if (picture.empty())
        return;
    constexpr int maxLevel = 12;
    Mipmap<RGBA> mipmap;
    mipmap.size(maxLevel, picture.w, picture.h);
    mipmap.level(0).view().copyFrom(picture);
    mipmap.generateMipmaps(MipmapQuality::box);

    // Set before `top` is called, since `topOf` reads the height from it.
    size_ = {picture.w, picture.h};
    lastLevel_ = float(mipmap.levelCount() - 1);
    const auto top = [this](int level) { return topOf(level, powerOfTwo(-level))[0]; };
    // The row after the last level gives the total height. For a picture 256 high, level 1 starts
    // at 256 + 2 = 258 and level 2 at 384 + 4 = 388.
    levels_.size(picture.w + 1, top(mipmap.levelCount()));
    levels_.view().fill({});
    for (int index = 0; index < mipmap.levelCount(); ++index) {
        const ImageRef<const RGBA> level = mipmap.level(index);
        levels_.view().cropped(level.bounds().translate({0, top(index)})).copyFrom(level);
    }
}

} // namespace vanta
