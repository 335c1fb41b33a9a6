#pragma once

#include "corvex/os/console.h"
#include "corvex/os/corner_button.h"

namespace corvex {

/// The button that opens and closes a console. It shows a prompt or, while the console is open, a cross.
class UICorvexConsoleHint : public UICornerButton {
public:
    UICorvexConsoleHint(vanta::UIContext& context, UICorvexConsole& console)
        : UICornerButton(context, vanta::UIElementFlags::drawsRaw | vanta::UIElementFlags::animated),
          console_(console) {}

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;

private:
    void drawIcon(vanta::Canvas& canvas) override;

    UICorvexConsole& console_;
};

} // namespace corvex
