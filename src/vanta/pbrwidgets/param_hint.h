#pragma once

#include "vanta/graphics/font.h"
#include "vanta/gui/buffered_element.h"
#include "vanta/gui/parameter_watch.h"

#include <array>
#include <limits>

namespace vanta {

/// A panel that rises out of the surface with a parameter's value while the user edits it, and for a moment
/// afterwards. Automation does not bring it up. In the first half of the fade a recess opens from the bottom,
/// and in the second the panel grows out of it.
class UIParamHint : public UIBufferedElementPBR {
public:
    /// Both outlive the hint.
    UIParamHint(UIContext& context, Parameter& parameter, const Font& font);

    // In seconds.
    double fadeInTime = 0.15;
    double fadeOutTime = 0.3;
    double holdTime = 0.85; ///< After the last change.

    float textSize = 9.5f;
    RGBA lowerDiffuse{90, 90, 90, 0}; ///< Of the recess.
    RGBA textColorHidden{90, 90, 90, 0};
    RGBA textColorShown{42, 42, 42, 0};
    RGBA boxDiffuseHidden{90, 90, 90, 0};
    RGBA boxDiffuseShown{245, 245, 245, 30};
    RGBA boxMaterial{0, 255, 192, 255};
    RGBA upperMaterial{155, 240, 69, 255}; ///< Over what the recess has not reached yet.
    float upperMaterialAlpha = 0.05f;
    std::uint16_t boxDepthHidden = 0;
    std::uint16_t boxDepthShown = 50000;

    /// Brings the hint's text up to date, and returns it: the value, a space and the unit, which may be
    /// empty.
    std::string_view paramString();

    void onAnimate(double dt, double time) override;

protected:
    void onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                           ImageRef<L8> diffuseOpacity, ImageRef<L8> depthOpacity,
                           ImageRef<L8> materialOpacity) override;

private:
    void drawBox(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                 float recessTop) const;

    const Font& font_;
    float visibility_ = 0;
    double timeSinceChange_ = std::numeric_limits<double>::infinity();
    std::array<char, 256> textBuffer_{};
    std::string_view text_;
    std::atomic<bool> changedInEdit_{false};
    ParameterWatch watch_;
};

} // namespace vanta
