/*
 * Writes one fixed value to a parameter on a click, and draws the dot or square that takes it, in
 * another colour under the mouse.
 */
#include "corvex/gui/clickable_value.h"

#include "vanta/gui/parameter_gestures.h"
#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

Click UIClickableValue::onMouseClick(int, int, MouseButton, bool /*isDoubleClick*/, MouseState) {
    // Lives until the return, so the write below falls inside the edit.
    const ScopedParamEdit edit(parameter_);
    parameter_.setPlainFromGUI(value_);
    return Click::startDrag;
}

void UIClickableValue::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16>, ImageRef<RGBA>,
                                 DirtyRects dirtyRects) {
    if (onlyWhenHovered && !isMouseOver())
        return;
    const RGBA shown = isMouseOver() ? colorHovered : color;
    for (const box2i& rect : dirtyRects) {
        // Each cropped map has its own origin, so the centre is worked out anew for each
        // rectangle; in an element 21 pixels wide it lies at 10.
        const vec2f middle = relativeTo(rect, vec2f{float(width() - 1), float(height() - 1)} / 2);
        if (shape == ClickableShape::square)
            aaFillRectFloat(diffuseMap.cropped(rect), middle.x - radius, middle.y - radius, middle.x + radius,
                            middle.y + radius, shown, opacity);
        else
            softDisc(diffuseMap.cropped(rect), middle, radius - 1, radius, shown, opacity);
    }
}

} // namespace corvex
