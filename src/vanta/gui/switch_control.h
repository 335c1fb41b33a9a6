#pragma once

#include "vanta/gui/parameter_control.h"

namespace vanta {

/// The base of a switch of a boolean or integer parameter. A click toggles it, or with Alt resets it, in a
/// gesture that lasts until the button is released.
class UISwitchControl : public UIParameterControl<> {
public:
    UISwitchControl(UIContext& context, UIElementFlags flags, Parameter& parameter);

    /// Any value but 0 is on.
    bool getState() const { return parameter().getPlain() != 0; }
    /// To 0 or 1, as far as the range allows. To be called inside a gesture.
    void invertParamValue() { parameter().setPlainFromGUI(getState() ? 0 : 1); }

    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    /// The click has begun the gesture.
    void onBeginDrag() override {}
    void onStopDrag() override;

private:
    bool clickReady_ = true;
};

} // namespace vanta
