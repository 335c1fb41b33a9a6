#pragma once

#include "vanta/gui/fade.h"
#include "vanta/gui/parameter_control.h"
#include "vanta/gui/parameter_gestures.h"

#include <numbers>

namespace vanta {

/// A rotary control of a float or integer parameter, dragged vertically: a disc with LEDs, and a trail around
/// it. It fills the largest square centred in the element.
///
/// The alpha of a diffuse colour is its emissive amount. The fields' angles are radians, clockwise from the
/// top.
class UIKnob : public UIParameterControl<> {
public:
    /// The depth profiles that `style` chooses from; any other value draws no depth.
    enum Style { hollow, bevelled, dome, cone };

    UIKnob(UIContext& context, Parameter& parameter);

    float knobRadius = 0.75f;           ///< Of half the square's side.
    RGBA knobDiffuse{233, 235, 236, 0}; ///< One of the three levels below takes the place of its alpha.
    RGBA knobMaterial{0, 255, 128, 255};
    int style = hollow;
    std::uint8_t discEmissive = 0;
    std::uint8_t discEmissiveHovered = 30;
    std::uint8_t discEmissiveDragged = 0;

    // The LEDs' lengths are fractions of the disc's radius.
    int numLEDs = 7;
    float LEDRadiusMin = 0.127f;
    float LEDRadiusMax = 0.127f; ///< Of the LED that points at the value.
    RGBA LEDDiffuseLit{255, 140, 220, 215};
    RGBA LEDDiffuseUnlit{255, 140, 220, 40};
    RGBA LEDMaterial{128, 128, 255, 255};
    float LEDDistanceFromCenter = 0.8f;
    float LEDDistanceFromCenterDragged = 0.7f;
    std::uint16_t LEDDepth = 65000;

    bool hasTrail = true;
    RGBA litTrailDiffuse{230, 80, 43, 192}; ///< From the base angle to the value.
    RGBA unlitTrailDiffuse{150, 40, 20, 8};
    float trailRadiusMin = 0.85f; ///< Of half the square's side.
    float trailRadiusMax = 0.97f;
    float trailOffsetX = 0; ///< Of the disc's radius.
    float trailOffsetY = 0;
    float trailMinAngle = -0.75f * std::numbers::pi_v<float>;
    float trailBaseAngle = -0.75f * std::numbers::pi_v<float>;
    float trailMaxAngle = 0.75f * std::numbers::pi_v<float>;
    RGBA litTrailDiffuseAlt{43, 80, 230, 192}; ///< Below the base angle, with `hasAlternateTrail`.
    bool hasAlternateTrail = false;

    float animationTimeConstant = 40; ///< Per second.
    float sensitivity = 0.25f;        ///< The normalized change for a drag of the element's height.
    float steps = 30;                 ///< Wheel notches over the range of a float parameter.

    // These angles are as the drawing routines take them: clockwise from the +x axis.
    float getMinAngle() const { return trailMinAngle + upwards; }
    float getMaxAngle() const { return trailMaxAngle + upwards; }
    float getBaseAngle() const { return trailBaseAngle + upwards; }
    float getValueAngle() const;

    void onMouseExit() override;
    void onMouseMove(int x, int y, int dx, int dy, MouseState state) override;
    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    void onStopDrag() override;
    void onMouseDrag(int x, int y, int dx, int dy, MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;

protected:
    virtual void drawTrail(ImageRef<RGBA> diffuseMap, DirtyRects dirtyRects);
    virtual void drawKnob(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                          DirtyRects dirtyRects);
    /// Lets a derived knob quantize the normalized value of a drag.
    virtual double roundParamValue(double normalized, MouseState /*state*/) { return normalized; }
    void clearCrosspoints() { crosspoints_.clear(); }

    /// The middle of the square, in element coordinates.
    vec2f center() const;
    /// How far the knob is turned, clockwise from the top.
    float rotation() const { return getValueAngle() - upwards; }

private:
    static constexpr float upwards = 1.5f * std::numbers::pi_v<float>;

    float halfSide() const { return float(std::min(width(), height())) / 2; }
    bool isOnDisc(int x, int y) const;
    void restartDragFrom(double normalized);

    void drawDiscDepth(ImageRef<L16> depthMap, vec2f middle) const;
    void drawLEDs(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap, vec2f middle,
                  float turn) const;

    Fade pressed_;
    bool overDisc_ = false;
    Crosspoints crosspoints_;
    double dragValue_ = 0;        ///< Unrounded, so that small motions add up on an integer parameter.
    double dragDisplacement_ = 0; ///< Downwards, in element heights, since `dragValue_` last changed.
};

} // namespace vanta
