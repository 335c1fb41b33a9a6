#include "vanta/gui/slider_logic.h"

namespace vanta {

Click UISliderLogic::mouseClick(bool isDoubleClick, MouseState state) {
    clearCrosspoints();
    remainder_ = 0;
    parameter_.beginParamEdit();
    if (isResetClick(isDoubleClick, state))
        resetToDefault(parameter_);
    return Click::startDrag;
}

void UISliderLogic::mouseDrag(int x, int y, int dx, int dy, MouseState state, float sensitivity) {
    const bool vertical = orientation == SliderOrientation::vertical;
    const double travel = vertical ? -double(dy) / owner_.height() : double(dx) / owner_.width();
    const double value = parameter_.getNormalized() + remainder_;
    const auto target = crosspoints_.drag(parameter_, value, sensitivity * travel, vertical ? y : -x, state);
    if (!target || *target == value)
        return;
    parameter_.setFromGUINormalized(*target);
    if (parameter_.isDiscrete())
        remainder_ = *target - parameter_.getNormalized();
}

bool UISliderLogic::mouseWheel(int wheelDeltaY, MouseState state, float steps) {
    stepByWheel(parameter_, wheelDeltaY, state, steps);
    remainder_ = 0;
    return true;
}

} // namespace vanta
