#pragma once

#include "corvex/gui/lit_picture.h"
#include "vanta/client/parameter.h"

namespace quorel {

/// A raised button that steps the pan mode when it is released, or resets it after an Alt click.
class UIQuorelModeArrow : public vanta::UIElement, public corvex::LitControlStyle {
public:
    /// `direction` is +1 or -1. The image and the parameter outlive the arrow.
    UIQuorelModeArrow(vanta::UIContext& context, const vanta::KnobImage& image, vanta::Parameter& parameter,
                      int direction)
        : UIElement(context, vanta::UIElementFlags::drawsPBR), picture_(image), parameter_(parameter),
          direction_(direction) {}

    void onMouseEnter() override { setDirtyWhole(); }
    void onMouseExit() override { setDirtyWhole(); }
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onStopDrag() override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;
    void onStopDraw() override { picture_.release(); }

private:
    corvex::LitPicture picture_;
    vanta::Parameter& parameter_;
    int direction_;
    bool altAtClick_ = false;
};

} // namespace quorel
