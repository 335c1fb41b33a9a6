#pragma once

#include "vanta/gui/element.h"

#include <array>

namespace vanta {

/// Grades the finished picture under it, each colour channel through a curve of its own. It never takes the
/// mouse.
class UIColorCorrection : public UIElement {
public:
    /// One channel's curve. The defaults change nothing.
    struct Curve {
        float lift = 0; ///< What black becomes.
        float gamma = 1;
        float gain = 1;
        float contrast = 0; ///< From 0 to 1: how far the result is bent towards a smooth step.
    };
    /// Red, green and blue.
    using Matrix = std::array<Curve, 3>;

    explicit UIColorCorrection(UIContext& context);

    void setLiftGammaGainContrastRGB(const Matrix& curves);
    void setLiftGammaGainContrastRGB(float liftR, float gammaR, float gainR, float contrastR, float liftG,
                                     float gammaG, float gainG, float contrastG, float liftB, float gammaB,
                                     float gainB, float contrastB);
    void setLiftGammaGainRGB(float liftR, float gammaR, float gainR, float liftG, float gammaG, float gainG,
                             float liftB, float gammaB, float gainB);
    /// The same curve for all three channels.
    void setLiftGammaGainContrast(float lift, float gamma, float gain, float contrast);

    bool contains(int /*x*/, int /*y*/) const override { return false; }
    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override;

private:
    std::array<std::array<std::uint8_t, 256>, 3> tables_{};
};

} // namespace vanta
