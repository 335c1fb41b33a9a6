#pragma once

#include "vanta/gui/parameter_control.h"
#include "vanta/gui/parameter_gestures.h"

namespace vanta {

enum class SliderOrientation {
    vertical,   ///< Upwards raises the value.
    horizontal, ///< Rightwards raises the value.
};

/// What a click, a drag and the wheel do to the float or integer parameter of a linear control. The owner
/// passes its events on, in its own coordinates.
class UISliderLogic {
public:
    UISliderLogic(const UIElement& owner, Parameter& parameter,
                  SliderOrientation initialOrientation = SliderOrientation::vertical)
        : orientation(initialOrientation), owner_(owner), parameter_(parameter) {}

    /// Begins the gesture, which the owner ends when its drag stops, and resets the value on a reset click.
    Click mouseClick(bool isDoubleClick, MouseState state);
    /// Moving by the owner's length changes the normalized value by `sensitivity`.
    void mouseDrag(int x, int y, int dx, int dy, MouseState state, float sensitivity);
    /// `steps` notches span the range of a float parameter. Always true.
    bool mouseWheel(int wheelDeltaY, MouseState state, float steps);
    /// Frees a value that a drag left stuck at an end of its range. Every click does.
    void clearCrosspoints() { crosspoints_.clear(); }

    SliderOrientation orientation;

private:
    const UIElement& owner_;
    Parameter& parameter_;
    Crosspoints crosspoints_;
    double remainder_ = 0; ///< What an integer parameter rounded away, so that a slow drag still moves it.
};

/// The base of a widget that is a slider and nothing else: a derived class only draws.
template <class Base = UIElement>
class UISliderControl : public UIParameterControl<Base> {
public:
    UISliderControl(UIContext& context, UIElementFlags flags, Parameter& parameter,
                    SliderOrientation orientation = SliderOrientation::vertical,
                    ParameterWatch::Redraw redraw = ParameterWatch::Redraw::onChange)
        : UIParameterControl<Base>(context, flags, parameter, redraw), logic_(*this, parameter, orientation) {
    }

    float sensitivity = 1; ///< The normalized change for a drag of the widget's length.
    float steps = 30;      ///< Wheel notches over the range of a float parameter.

    bool isVertical() const { return logic_.orientation == SliderOrientation::vertical; }
    void setOrientation(SliderOrientation orientation) { logic_.orientation = orientation; }
    void clearCrosspoints() { logic_.clearCrosspoints(); }

    Click onMouseClick(int /*x*/, int /*y*/, MouseButton /*button*/, bool isDoubleClick,
                       MouseState state) override {
        return logic_.mouseClick(isDoubleClick, state);
    }
    /// The click has begun the gesture.
    void onBeginDrag() override { this->setDirtyWhole(); }
    void onMouseDrag(int x, int y, int dx, int dy, MouseState state) override {
        logic_.mouseDrag(x, y, dx, dy, state, sensitivity);
    }
    bool onMouseWheel(int /*x*/, int /*y*/, int /*wheelDeltaX*/, int wheelDeltaY, MouseState state) override {
        return logic_.mouseWheel(wheelDeltaY, state, steps);
    }

private:
    UISliderLogic logic_;
};

} // namespace vanta
