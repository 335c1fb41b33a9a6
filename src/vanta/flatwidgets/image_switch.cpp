/*
 * Keeps a copy of both pictures at the element's size, made in reflow, so that drawing only picks
 * one by the switch's state and overlays it.
 */
#include "vanta/flatwidgets/image_switch.h"

#include "vanta/gui/overlay.h"

namespace vanta {

void UIImageSwitch::reflow() {
    // Both copies are sized together, so the size of one tells for both.
    if (onImageScaled_.hasSize(width(), height()))
        return;
    onImageScaled_.size(width(), height());
    offImageScaled_.size(width(), height());
    ImageResizer::resize(onImage_, onImageScaled_, ResizeChannels::srgb);
    ImageResizer::resize(offImage_, offImageScaled_, ResizeChannels::srgb);
}

void UIImageSwitch::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    overlay(rawMap, dirtyRects, getState() ? onImageScaled_ : offImageScaled_, {}, Alpha::straight);
}

} // namespace vanta
