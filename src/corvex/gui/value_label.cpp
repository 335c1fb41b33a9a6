/*
 * Presets the raw label to show value and unit in the diffuse map, and passes the mouse to its
 * slider logic. slider() needs a binding, which the base constructor used here creates.
 */
#include "corvex/gui/value_label.h"

namespace corvex {

using namespace vanta;

UIValueLabel::UIValueLabel(UIContext& context, const Font& font, Parameter& parameter)
    : UIRawValueLabel(context, font, parameter) {
    isPBR = true;
    labelBehaviour = false;
    showUnit = true;
}

Click UIValueLabel::onMouseClick(int, int, MouseButton, bool isDoubleClick, MouseState state) {
    // Unlike in the base class, a discrete parameter also receives the double-click and the
    // modifier keys.
    return sliderBehaviour ? slider().mouseClick(isDoubleClick, state) : Click::unhandled;
}

void UIValueLabel::onMouseDrag(int x, int y, int dx, int dy, MouseState state) {
    slider().mouseDrag(x, y, dx, dy, state, sensitivity);
}

bool UIValueLabel::onMouseWheel(int, int, int, int wheelDeltaY, MouseState state) {
    return sliderBehaviour && slider().mouseWheel(wheelDeltaY, state, steps);
}

} // namespace corvex
