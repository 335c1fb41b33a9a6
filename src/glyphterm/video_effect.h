#pragma once

#include "glyphterm/back_buffer.h"
#include "vanta/math/simd.h"

#include <array>
#include <span>

namespace glyphterm {

/// Takes the picture through a video signal and a tube: chroma at half the resolution with noise in its
/// lowest bits, then a mask of red, green and blue stripes.
class VideoEffect {
public:
    void reset(const Layout& layout);
    void setPalette(const Palette& palette);

    /// The colours, from 0 to 255, of the output pixels of row `y` from column `left` on.
    void renderRow(const BackBuffer& back, int left, int y, std::span<vanta::Float4> colors);

private:
    /// U in the low half and V in the high half, so that one addition serves both.
    using Chroma = std::uint32_t;

    Layout layout_;
    std::array<vanta::Float4, shadeCount> luma_{}; ///< What Y and the offsets add to each channel; and alpha.
    std::array<Chroma, shadeCount> chroma_{};
    vanta::Vec<Chroma> columnNoise_;
    std::array<vanta::Vec<Shade>, 2> blockRows_;
};

} // namespace glyphterm
