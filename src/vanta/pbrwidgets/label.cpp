/*
 * Draws the text with an emissive amount that depends on the pointer, and opens targetURL on a
 * click. The pointer events only request a redraw, and glow() reads the state when drawing.
 */
#include "vanta/pbrwidgets/label.h"

#include "vanta/pbrwidgets/painting.h"
#include "vanta/window/browser.h"

namespace vanta {

Click UILabel::onMouseClick(int, int, MouseButton, bool /*isDoubleClick*/, MouseState) {
    if (!clickable)
        return Click::unhandled;
    // An empty address opens nothing, but the click still starts a drag and so shows the dragged
    // glow.
    if (!targetURL.empty())
        browseNoGC(targetURL);
    return Click::startDrag;
}

void UILabel::redrawGlow() {
    // A label that is not clickable looks the same in every pointer state, so it is spared the
    // redraw.
    if (clickable)
        setDirtyWhole();
}

int UILabel::glow() const {
    if (!clickable)
        return 0;
    if (isDragged()) // First, as a dragged label is also hovered.
        return emissiveDragged;
    return isMouseOver() ? emissiveHovered : 0;
}

void UILabel::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> /*depthMap*/, ImageRef<RGBA> /*materialMap*/,
                        DirtyRects dirtyRects) {
    fillCenteredText(*this, diffuseMap, dirtyRects, *font_, text_, textSize_, letterSpacing_,
                     withMoreEmissive(textColor_, glow()));
}

} // namespace vanta
