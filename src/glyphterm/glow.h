#pragma once

#include "glyphterm/back_buffer.h"
#include "vanta/math/simd.h"

#include <array>
#include <span>

namespace glyphterm {

/// `size` taps, an odd number, of a Gaussian that is cut at four standard deviations. They sum to 1.
vanta::Vec<float> makeGaussianKernel(int size);

/// How far the glow spreads, in output pixels.
int glowRadius(const Layout& layout, const GT_Options& options);

/// The light that emitting pixels spread around them. Squared colours are blurred, which is close to blurring
/// the light itself. There are no buffers until something emits.
class Glow {
public:
    /// Puts out all light.
    void reset(const Layout& layout, const GT_Options& options);

    /// Brings the light up to date after the emission inside `area` has changed.
    void applyBlur(vanta::box2i area, const BackBuffer& back, const Palette& palette);

    /// The light on one row of the output; null while there is none anywhere.
    const vanta::Float4* row(int y) const { return light_.empty() ? nullptr : &light_[indexOf(0, y)]; }

private:
    using Squared = std::array<std::uint16_t, 4>;

    std::size_t indexOf(int x, int y) const { return std::size_t(y) * layout_.outputSize.x + x; }
    void blurRows(vanta::box2i area, const BackBuffer& back, const Palette& palette);
    void blurColumns(vanta::box2i area);

    Layout layout_;
    int radius_ = 0;
    float noiseAmount_ = 0;
    vanta::Vec<float> kernel_;
    vanta::Vec<Shade> shades_;       ///< One row, with `radius_` dark pixels at either end.
    vanta::Vec<Squared> rowBlurred_; ///< Kept: a change of some rows is blurred with their neighbours.
    vanta::Vec<vanta::Float4> light_;
};

} // namespace glyphterm
