/*
 * Shows a cross that closes the mode menu when the mouse button is let go, and starts out hidden.
 */
#include "quorel/gui/close_cross.h"

namespace quorel {

using namespace vanta;

UIQuorelCross::UIQuorelCross(UIContext& context, UIModeMenu& menu)
    : UICornerButton(context, UIElementFlags::drawsRaw), menu_(menu) {
    setVisible(false);
}

// The press only starts a drag, so that its end reaches onStopDrag, where the menu is closed.
Click UIQuorelCross::onMouseClick(int, int, MouseButton, bool, MouseState) {
    return Click::startDrag;
}

void UIQuorelCross::onStopDrag() {
    menu_.closeForClick();
}

void UIQuorelCross::drawIcon(Canvas& canvas) {
    static constexpr vec2f corners[] = {{6.5f, 8},      {10, 11.5f}, {6.5f, 15},  {8, 16.5f},
                                        {11.5f, 13.5f}, {15, 16.5f}, {16.5f, 15}, {13, 11.5f},
                                        {16.5f, 8},     {15, 6.5f},  {11.5f, 10}, {8, 6.5f}};
    fillPolygon(canvas, corners);
}

} // namespace quorel
