/*
 * Declares a corner button that holds a reference to the mode menu and closes it when a press
 * ends.
 */
#pragma once

#include "corvex/os/corner_button.h"
#include "quorel/gui/mode_menu.h"

namespace quorel {

/// The button that closes the mode menu.
class UIQuorelCross : public corvex::UICornerButton {
public:
    UIQuorelCross(vanta::UIContext& context, UIModeMenu& menu);

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onStopDrag() override;

private:
    void drawIcon(vanta::Canvas& canvas) override;

    // Borrowed: the menu must outlive any click on this button.
    UIModeMenu& menu_;
};

} // namespace quorel
