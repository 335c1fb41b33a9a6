#pragma once

#include "corvex/gui/raw_value_label.h"

namespace corvex {

/// A parameter's value and unit, always shown, and lit with the rest. With `sliderBehaviour` it is a vertical
/// slider of a float or integer parameter, wheel included.
class UIValueLabel : public UIRawValueLabel {
public:
    UIValueLabel(vanta::UIContext& context, const vanta::Font& font, vanta::Parameter& parameter);

    float steps = 30; ///< Wheel notches over the range of a float parameter.

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onMouseDrag(int x, int y, int dx, int dy, vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
};

} // namespace corvex
