/*
 * Opens and closes the menu, finds the tile under the mouse and writes the chosen mode to the
 * parameter. A press on a tile begins one parameter edit, a drag across other tiles continues it,
 * and the release ends it. The current and the hovered mode are remembered so that a change
 * repaints only the tiles concerned and the text. Losing the focus closes the menu.
 */
#include "quorel/gui/mode_menu.h"

#include "quorel/gui/mode_atlas.h"
#include "quorel/model/pan_mode.h"

namespace quorel {

using namespace vanta;

UIModeMenu::UIModeMenu(UIContext& context, IntegerParameter& parameter, ImageRef<const RGBA> atlas,
                       const Font& fontTitle, const Font& fontBody)
    : UIElement(context, UIElementFlags::drawsRaw | UIElementFlags::drawAloneRaw | UIElementFlags::animated),
      parameter_(parameter), atlas_(atlas), fontTitle_(fontTitle), fontBody_(fontBody),
      current_(parameter.value()) {
    setVisible(false);
}

void UIModeMenu::setOpened(bool open) {
    setVisible(open);
    if (cross)
        cross->setVisible(open);
    if (consoleHint)
        consoleHint->setVisible(!open);
    if (open) {
        // Follows setVisible because setDirtyItem ignores a hidden menu.
        followParameter();
        context().setFocused(this);
    }
}

void UIModeMenu::closeForClick() {
    setOpened(false);
    context().looseFocus();
    context().shieldDoubleClick();
}

// Geometry.

vec2i UIModeMenu::tileSize() const {
    // The width follows from the rounded height. At a height of 600 and a tileHeight of 0.1, a
    // tile is 60 tall and 23 wide.
    const int tall = int(std::lround(ofHeight(tileHeight)));
    return {int(std::lround(tall * atlas::tileAspectRatio)), tall};
}

box2i UIModeMenu::getTileRect(int mode) const {
    const int gap = int(std::lround(ofHeight(margin)));
    // The far corner of the last cell is the size of the whole grid. With tiles of 23 by 60 and a
    // gap of 60 that is 687 by 180, which a menu of 930 by 600 centres at (121, 210).
    const vec2i gridSize = atlas::tileOf(atlas::columns * atlas::rows - 1, tileSize(), gap).max;
    return atlas::tileOf(mode, tileSize(), gap).translate((position().size() - gridSize) / 2);
}

box2i UIModeMenu::glowRect(int mode) const {
    return getTileRect(mode).grow(int(std::ceil(dirtyLength * scale())));
}

box2i UIModeMenu::getTextRect() const {
    const box2i text{int(ofHeight(textXTitle) - fontSizePx), int(ofHeight(textY) - fontSizePx),
                     int(std::ceil(ofHeight(textXBody + textDirtyWidth))),
                     int(ofHeight(textYBody2) + fontSizePx)};
    // The clip matters: a textDirtyWidth of 100 means 100 menu heights, far past the right edge.
    return text.intersection({0, 0, width(), height()});
}

std::optional<int> UIModeMenu::itemAtPointAll(int x, int y) const {
    for (int mode = 0; mode < numPanModes; ++mode) {
        if (getTileRect(mode).contains(vec2i{x, y}))
            return mode;
    }
    return std::nullopt;
}

// What glows.

void UIModeMenu::setDirtyItem(std::optional<int> mode) {
    if (!mode || !visibilityStatus())
        return;
    setDirty(glowRect(*mode));
    // The text describes the hovered or current mode, so it changes along with the tiles.
    setDirty(getTextRect());
}

void UIModeMenu::setHovered(std::optional<int> mode) {
    if (mode == hovered_)
        return;
    // The exchange stores the new mode and hands back the old one, whose glow has to be erased.
    setDirtyItem(std::exchange(hovered_, mode));
    setDirtyItem(mode);
}

void UIModeMenu::followParameter() {
    if (const int mode = parameter_.value(); mode != current_) {
        setDirtyItem(std::exchange(current_, mode));
        setDirtyItem(mode);
    }
}

// Input.

void UIModeMenu::select(int mode) {
    // Remembered so that onMouseDrag sets the parameter only on reaching a different mode.
    clickedItem_ = mode;
    parameter_.setPlainFromGUI(mode);
    followParameter();
}

void UIModeMenu::onMouseMove(int x, int y, int, int, MouseState) {
    setHovered(itemAtPointAll(x, y));
}

Click UIModeMenu::onMouseClick(int x, int y, MouseButton, bool isDoubleClick, MouseState state) {
    const std::optional<int> mode = itemAtPointAll(x, y);
    if (!mode) {
        closeForClick();
        return Click::handledKeepFocus;
    }
    // A double click still selects at the press. The menu closes at the release, after the edit
    // has ended.
    closeOnRelease_ = isDoubleClick;
    // Paired with endParamEdit in onStopDrag. A click beside the tiles returns earlier and begins
    // no edit.
    parameter_.beginParamEdit();
    select(state.altPressed ? parameter_.defaultValue() : *mode);
    return Click::startDrag;
}

void UIModeMenu::onMouseDrag(int x, int y, int, int, MouseState state) {
    // With Alt held, the default mode counts as pointed at wherever the mouse is. Off the tiles
    // without Alt, the hover is cleared but the parameter keeps its last mode.
    const std::optional<int> mode = state.altPressed ? parameter_.defaultValue() : itemAtPointAll(x, y);
    setHovered(mode);
    if (mode && *mode != clickedItem_)
        select(*mode);
}

void UIModeMenu::onStopDrag() {
    parameter_.endParamEdit();
    if (closeOnRelease_)
        context().looseFocus();
}

bool UIModeMenu::onKeyDown(Key key) {
    // Keys reach hidden elements too, and an Escape that closes nothing belongs to the host.
    if (key != Key::escape || !isFocused())
        return false;
    context().looseFocus();
    return true;
}

} // namespace quorel
