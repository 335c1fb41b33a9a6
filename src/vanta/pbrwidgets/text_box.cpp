/*
 * Edits a short text with the keyboard and draws it centred on a plain background. A click sets
 * `active_` and the pointer's exit clears it; onKeyDown refuses keys in between those times and
 * otherwise changes `text_` and asks for a redraw.
 */
#include "vanta/pbrwidgets/text_box.h"

#include "vanta/pbrwidgets/painting.h"

namespace vanta {
namespace {

constexpr float letterSpacingPx = 0.5f;

} // namespace

void UITextBox::setActive(bool active) {
    active_ = active;
    setDirtyWhole();
}

Click UITextBox::onMouseClick(int, int, MouseButton, bool /*isDoubleClick*/, MouseState) {
    setActive(true);
    return Click::startDrag;
}

bool UITextBox::onKeyDown(Key key) {
    if (!active_)
        return false;
    const char32_t character = getCharFromKey(key);
    if (character == backspaceCharacter) {
        // Backspace in an empty box changes nothing, but the key still counts as handled.
        if (!text_.empty())
            text_.popBack();
    } else if (character != 0 && character != deleteCharacter) {
        text_.pushBack(char(character));
    }
    // Reached for keys without a character too, so an active box keeps them all from going
    // further.
    setDirtyWhole();
    return true;
}

void UITextBox::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> /*depthMap*/,
                          ImageRef<RGBA> /*materialMap*/, DirtyRects dirtyRects) {
    for (const box2i& rect : dirtyRects)
        diffuseMap.cropped(rect).fill(backgroundColor_);
    fillCenteredText(*this, diffuseMap, dirtyRects, font_, getText(), float(textSize_), letterSpacingPx,
                     textColor_);
}

} // namespace vanta
