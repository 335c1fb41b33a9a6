#pragma once

#include "vanta/graphics/image_ref.h"

namespace vanta {

// Each filter computes the pixels of `area` in `level` from `above`, the level of twice its size.

/// The rounded mean of 2 x 2 pixels.
void generateLevelBox(ImageRef<RGBA> level, ImageRef<const RGBA> above, const box2i& area);
void generateLevelBox(ImageRef<RGBA16> level, ImageRef<const RGBA16> above, const box2i& area);
void generateLevelBox(ImageRef<L16> level, ImageRef<const L16> above, const box2i& area);

/// 4 x 4 pixels weighted 1, 3, 3, 1 in each direction, the edges repeated.
void generateLevelCubic(ImageRef<RGBA> level, ImageRef<const RGBA> above, const box2i& area);
void generateLevelCubic(ImageRef<RGBA16> level, ImageRef<const RGBA16> above, const box2i& area);
void generateLevelCubic(ImageRef<L16> level, ImageRef<const L16> above, const box2i& area);

/// The mean of 2 x 2 pixels whose colour is first squared (gamma 2 to linear) and premultiplied by their
/// alpha.
void generateLevelBoxAlphaCovIntoPremulRGBA(ImageRef<RGBA> level, ImageRef<const RGBA> above,
                                            const box2i& area);

} // namespace vanta
