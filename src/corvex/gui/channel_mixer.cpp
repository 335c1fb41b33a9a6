/*
 * Runs the pixels of each dirty rectangle through a colour matrix and an offset, and writes them
 * back in place.
 */
#include "corvex/gui/channel_mixer.h"

namespace corvex {

using namespace vanta;

void UIChannelMixer::applyColorMatrix(ImageRef<RGBA> image) const {
    for (int y = 0; y < image.h; ++y) {
        for (RGBA& pixel : image.scanline(y)) {
            const vec3f input{float(pixel.r), float(pixel.g), float(pixel.b)};
            const auto mixed = [input](vec3f row, float added) {
                // The 0.5 makes the cast's truncation round, so 99.6 gives 100. The clamp must
                // come first, as converting a float outside the byte's range is undefined.
                return std::uint8_t(std::clamp(dot(row, input) + added + 0.5f, 0.0f, 255.0f));
            };
            pixel = {mixed(matrix[0], offset.x), mixed(matrix[1], offset.y), mixed(matrix[2], offset.z),
                     pixel.a};
        }
    }
}

void UIChannelMixer::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    if (!enabled)
        return;
    for (const box2i& rect : dirtyRects)
        applyColorMatrix(rawMap.cropped(rect));
}

} // namespace corvex
