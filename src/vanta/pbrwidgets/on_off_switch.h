#pragma once

#include "vanta/gui/fade.h"
#include "vanta/gui/switch_control.h"

namespace vanta {

/// The direction in which a rocker's face slopes.
enum class SwitchOrientation { vertical, horizontal };

/// A rocker that tilts the other way and lights up when its parameter is on. The wheel toggles it too.
class UIOnOffSwitch : public UISwitchControl {
public:
    UIOnOffSwitch(UIContext& context, Parameter& parameter)
        : UISwitchControl(context, UIElementFlags::drawsPBR | UIElementFlags::animated, parameter) {}

    RGBA diffuseOff{230, 80, 43, 0};
    RGBA diffuseOn{230, 80, 43, 200};
    RGBA material{192, 10, 128, 255};
    float animationTimeConstant = 10; ///< Per second.

    std::uint16_t depthLow = 0;
    std::uint16_t depthHigh = 30000;
    std::uint16_t backgroundDepth = 0; ///< Around the face.
    SwitchOrientation orientation = SwitchOrientation::vertical;

    bool drawDepth = true;
    bool drawDiffuse = true;
    bool drawMaterial = true;
    bool drawBackgroundDepth = true;
    bool drawEmissive = true; ///< Without `drawDiffuse`, lights up the colours that lie beneath.

    float marginX = 0.1f; ///< On either side of the face, as a share of the element's size.
    float marginY = 0.1f;

    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;

private:
    void paintFace(ImageRef<RGBA> diffuse) const;
    void tiltFace(ImageRef<L16> depth, const box2i& face) const;

    Fade state_;
};

} // namespace vanta
