/*
 * Handles an arrow button's press, release and drawing. The press only records the Alt key, and
 * the release changes the parameter.
 */
#include "quorel/gui/mode_arrow.h"

#include "vanta/gui/parameter_gestures.h"

namespace quorel {

using namespace vanta;

Click UIQuorelModeArrow::onMouseClick(int, int, MouseButton, bool, MouseState state) {
    // Kept for onStopDrag, which receives no mouse state.
    altAtClick_ = state.altPressed;
    setDirtyWhole();
    return Click::startDrag;
}

void UIQuorelModeArrow::onStopDrag() {
    setDirtyWhole();
    if (altAtClick_) {
        const ScopedParamEdit edit(parameter_);
        resetToDefault(parameter_);
    } else {
        cycleValue(parameter_, direction_);
    }
}

void UIQuorelModeArrow::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                  ImageRef<RGBA> materialMap, DirtyRects dirtyRects) {
    corvex::LitStyle style = styleFor(*this);
    // Changes only this draw's local style, so the control's own drawsToDepth setting survives the
    // press.
    style.drawsToDepth = drawsToDepth && !isDragged(); // Pressed, it is flush with the panel.
    picture_.draw({diffuseMap, depthMap, materialMap}, dirtyRects, {0, 0, width(), height()}, style);
}

} // namespace quorel
