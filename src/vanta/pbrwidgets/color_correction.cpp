/*
 * Colour grading by lookup: the curve settings are worked out once into a table of 256 levels per
 * channel, and drawing only replaces each pixel's channels with table entries. Every setter ends
 * in the one that takes a `Matrix`, which refills all three tables and marks the element dirty.
 */
#include "vanta/pbrwidgets/color_correction.h"

#include <cmath>

namespace vanta {
namespace {

// Lift, gain, gamma and contrast apply in that order. With lift 0.2, gamma 2 and the other
// defaults, level 0 becomes 0.2, then its square root 0.447, and is stored as 114.
std::uint8_t graded(std::size_t level, const UIColorCorrection::Curve& curve) {
    const float input = float(level) / 255;
    // Clamped before the power, since a negative base with a fractional exponent would give NaN.
    const double lifted = std::clamp((curve.lift * (1 - input) + input) * curve.gain, 0.0f, 1.0f);
    const double bent = std::min(std::pow(lifted, 1.0 / curve.gamma), 1.0);
    const double smoothStep = bent * bent * (3 - 2 * bent);
    // Contrast 1 takes 0.25 down to 0.156 and 0.75 up to 0.844. A contrast outside 0 to 1 can
    // overshoot, so the clamp keeps the result within a byte.
    return std::uint8_t(std::lround(255 * std::clamp(std::lerp(bent, smoothStep, curve.contrast), 0.0, 1.0)));
}

} // namespace

UIColorCorrection::UIColorCorrection(UIContext& context) : UIElement(context, UIElementFlags::drawsRaw) {
    // The tables start as zeros, which would turn everything black; default curves map each level
    // to itself.
    setLiftGammaGainContrastRGB(Matrix{});
}

void UIColorCorrection::setLiftGammaGainContrastRGB(const Matrix& curves) {
    for (std::size_t channel = 0; channel < tables_.size(); ++channel) {
        for (std::size_t level = 0; level < tables_[channel].size(); ++level)
            tables_[channel][level] = graded(level, curves[channel]);
    }
    setDirtyWhole();
}

void UIColorCorrection::setLiftGammaGainContrastRGB(float liftR, float gammaR, float gainR, float contrastR,
                                                    float liftG, float gammaG, float gainG, float contrastG,
                                                    float liftB, float gammaB, float gainB, float contrastB) {
    setLiftGammaGainContrastRGB({{{liftR, gammaR, gainR, contrastR},
                                  {liftG, gammaG, gainG, contrastG},
                                  {liftB, gammaB, gainB, contrastB}}});
}

void UIColorCorrection::setLiftGammaGainRGB(float liftR, float gammaR, float gainR, float liftG, float gammaG,
                                            float gainG, float liftB, float gammaB, float gainB) {
    // Contrast is left at its default of 0, so this also clears one set earlier.
    setLiftGammaGainContrastRGB({{{liftR, gammaR, gainR}, {liftG, gammaG, gainG}, {liftB, gammaB, gainB}}});
}

void UIColorCorrection::setLiftGammaGainContrast(float lift, float gamma, float gain, float contrast) {
    const Curve curve{lift, gamma, gain, contrast};
    setLiftGammaGainContrastRGB({curve, curve, curve});
}

// Pixels are read and written in place, so one covered by two areas would be graded twice. Alpha
// passes through unchanged.
void UIColorCorrection::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const auto& [red, green, blue] = tables_;
    for (const box2i& area : dirtyRects) {
        const ImageRef<RGBA> pixels = rawMap.cropped(area);
        for (int y = 0; y < pixels.h; ++y) {
            for (RGBA& pixel : pixels.scanline(y))
                pixel = {red[pixel.r], green[pixel.g], blue[pixel.b], pixel.a};
        }
    }
}

} // namespace vanta
