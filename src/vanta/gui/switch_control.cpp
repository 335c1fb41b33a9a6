#include "vanta/gui/switch_control.h"

#include "vanta/core/fatal.h"
#include "vanta/gui/parameter_gestures.h"

#include <utility>

namespace vanta {

UISwitchControl::UISwitchControl(UIContext& context, UIElementFlags flags, Parameter& parameter)
    : UIParameterControl(context, flags, parameter) {
    require(parameter.isDiscrete(), "a switch needs a boolean or integer parameter");
}

Click UISwitchControl::onMouseClick(int, int, MouseButton, bool /*isDoubleClick*/, MouseState state) {
    if (!std::exchange(clickReady_, false))
        return Click::unhandled;
    parameter().beginParamEdit();
    if (state.altPressed)
        resetToDefault(parameter());
    else
        invertParamValue();
    return Click::startDrag;
}

void UISwitchControl::onStopDrag() {
    UIParameterControl::onStopDrag();
    clickReady_ = true;
}

} // namespace vanta
