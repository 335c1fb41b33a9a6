#pragma once

#include "quorel/gui/mode_menu.h"
#include "vanta/gui/parameter_control.h"

namespace quorel {

/// The current pan mode's tile. A click opens the menu, and the wheel steps through the modes.
class UIModeDisplay : public vanta::UIParameterControl<> {
public:
    /// All arguments outlive the display.
    UIModeDisplay(vanta::UIContext& context, vanta::Parameter& parameter,
                  vanta::ImageRef<const vanta::RGBA> atlas, UIModeMenu& menu)
        : UIParameterControl(context, vanta::UIElementFlags::drawsRaw, parameter), atlas_(atlas),
          menu_(menu) {}

    bool premul = false;   ///< Whether the atlas has premultiplied alpha.
    vanta::RGBA bgColor{}; ///< When transparent, there is no background in any state.
    vanta::RGBA bgColorOver{};
    vanta::RGBA bgColorDrag{};
    float borderRadius = 0; ///< Of the width.

    vanta::Click onMouseClick(int, int, vanta::MouseButton, bool, vanta::MouseState) override {
        return vanta::Click::startDrag;
    }
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    /// A press is no gesture: it changes nothing.
    void onBeginDrag() override { setDirtyWhole(); }
    void onStopDrag() override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;
    void onStopDraw() override { modeImage_ = {}; }

private:
    void updateModeImage(int mode);
    void drawBackground(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects);

    vanta::ImageRef<const vanta::RGBA> atlas_;
    UIModeMenu& menu_;
    vanta::OwnedImage<vanta::RGBA> modeImage_;
    int modeOfImage_ = 0;
    vanta::Canvas canvas_;
};

} // namespace quorel
