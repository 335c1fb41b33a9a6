#pragma once

#include "corvex/gui/section_switch.h"
#include "vanta/canvas/canvas.h"
#include "vanta/gui/fade.h"
#include "vanta/gui/slider_logic.h"

namespace corvex {

enum class RawSliderHandle { round, rectangle };

/// A flat slider: a track, a trail and a handle. A click away from the handle makes it jump there, and a
/// ghost of the handle shows this beforehand. Sizes are fractions of the element's extent across the track.
class UIRawSlider : public vanta::UIParameterControl<> {
public:
    /// A click turns `sectionParam` on, and the slider looks disabled while it is off.
    UIRawSlider(vanta::UIContext& context, vanta::FloatParameter& parameter,
                vanta::BoolParameter* sectionParam = nullptr)
        : UIParameterControl(context, vanta::UIElementFlags::drawsRaw | vanta::UIElementFlags::animated,
                             parameter),
          logic_(*this, parameter), section_(*this, sectionParam) {}

    RawSliderHandle handleStyle = RawSliderHandle::round;
    bool vertical = true;
    vanta::RGBA trackColor{90, 90, 90, 255};
    vanta::RGBA trailColor{90, 90, 120, 255}; ///< This and the next three are also the handle's.
    vanta::RGBA trailColorDragged{255, 255, 0, 255};
    vanta::RGBA trailColorHovered{255, 255, 255, 255};
    vanta::RGBA trailColorDisabled{65, 65, 65, 255};
    vanta::RGBA ghostColor{65, 65, 65, 255};
    float trailBase = 0;   ///< The normalized value at which the trail starts.
    float sensitivity = 1; ///< The normalized change for a drag of the element's length.
    float trackWidth = 0.1f;
    float handleSize = 0.3f;   ///< From its middle to its side.
    float handleAspect = 1.7f; ///< A rectangular handle's length over its width.
    float stripeRatio = 0;     ///< The part of that width which a stripe covers.
    vanta::RGBA stripeColor{255, 255, 255, 255};
    vanta::RGBA stripeColorDragged{255, 255, 255, 255};
    float ghostDistance = 0.6f; ///< A click nearer to the handle than this keeps the value.
    float handleSizeHovered = 0.3f;
    float animationTimeConstant = 8; ///< Per second.
    float steps = 30;                ///< Wheel notches over the range.

    /// A gesture of its own.
    void enableSectionIfDisabled() { section_.enableSectionIfDisabled(); }

    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    /// The click has begun the gesture.
    void onBeginDrag() override { setDirtyWhole(); }
    void onMouseDrag(int x, int y, int dx, int dy, vanta::MouseState state) override;
    /// Upwards lowers the value of a horizontal slider, as it scrolls a page to the left.
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    // A place on the track is its distance in pixels from the element's left or bottom edge.
    float length() const { return float(vertical ? height() : width()); }
    float crossSize() const { return float(vertical ? width() : height()); }
    float trackInset() const;
    float placeOf(double value) const;
    vanta::vec2f pointAt(float place) const;
    /// The value that a click at the mouse would jump to; nothing near the handle.
    std::optional<double> jumpTarget() const;

    vanta::RGBA stateColor() const;
    void fillAlongTrack(float from, float to, float halfThickness, vanta::RGBA color);
    void drawHandle(float place, float size, vanta::RGBA color, bool skipStripe);

    vanta::UISliderLogic logic_;
    SectionSwitch section_;
    vanta::vec2i mouse_;
    vanta::Fade hoverAnimation_;
    vanta::Canvas canvas_;
};

} // namespace corvex
