/*
 * Draws the current mode's tile over an optional background and passes the mouse on to the
 * parameter or the menu. The tile is resized from the atlas when the mode or the size has changed,
 * and otherwise reused from modeImage_.
 */
#include "quorel/gui/mode_display.h"

#include "quorel/gui/mode_atlas.h"
#include "vanta/canvas/round_rect.h"
#include "vanta/gui/overlay.h"
#include "vanta/gui/parameter_gestures.h"

namespace quorel {

using namespace vanta;
using vanta::Alpha;

bool UIModeDisplay::onMouseWheel(int, int, int, int wheelDeltaY, MouseState) {
    // With the button held, the wheel changes nothing and is reported as unhandled.
    if (isDragged())
        return false;
    cycleValue(parameter(), wheelDeltaY);
    return true;
}

void UIModeDisplay::onStopDrag() {
    setDirtyWhole();
    menu_.setOpened(true);
}

void UIModeDisplay::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    updateModeImage(int(parameter().getPlain()));
    if (bgColor.a != 0)
        drawBackground(rawMap, dirtyRects);
    overlay(rawMap, dirtyRects, modeImage_, {}, premul ? Alpha::premultiplied : Alpha::straight);
}

void UIModeDisplay::updateModeImage(int mode) {
    // Both must match. After onStopDraw the image is empty, so the size test makes the next draw
    // rebuild it.
    if (modeImage_.hasSize(width(), height()) && mode == modeOfImage_)
        return;
    modeImage_.size(width(), height());
    modeOfImage_ = mode;
    // Mode 5 is in column 2, row 1, so its tile starts two tile widths across and one tile height
    // down.
    const box2i tile = atlas::tileOf(mode, {atlas_.w / atlas::columns, atlas_.h / atlas::rows});
    ImageResizer::resize(atlas_.cropped(tile), modeImage_,
                         resizeChannelsFor(premul ? Alpha::premultiplied : Alpha::straight));
}

void UIModeDisplay::drawBackground(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const RGBA unpressed = isMouseOver() ? bgColorOver : bgColor;
    for (const box2i& rect : dirtyRects) {
        canvas_.initialize(rawMap, rect);
        canvas_.fillStyle(isDragged() ? bgColorDrag : unpressed);
        roundRect(canvas_, 0, 0, float(width()), float(height()), borderRadius * float(width()));
        canvas_.fill();
    }
}

} // namespace quorel
