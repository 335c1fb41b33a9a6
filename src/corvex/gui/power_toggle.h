#pragma once

#include "vanta/canvas/canvas.h"
#include "vanta/gui/parameter_control.h"

namespace corvex {

/// A power symbol that a click or the wheel toggles. Its parameter is a boolean one, or a float one that is
/// off at its minimum.
class UIPowerToggle : public vanta::UIParameterControl<> {
public:
    UIPowerToggle(vanta::UIContext& context, vanta::Parameter& parameter)
        : UIParameterControl(context, vanta::UIElementFlags::drawsRaw, parameter) {}

    vanta::RGBA colorOn{90, 90, 90, 200};
    vanta::RGBA colorOff{65, 65, 65, 200};
    vanta::RGBA colorOnHovered{255, 255, 255, 255};
    vanta::RGBA colorOffHovered{255, 255, 255, 255};

    bool getParamValueAsBool() const { return parameter().getPlain() != parameter().getPlainMin(); }

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    /// To be called inside a gesture.
    void setParamValueAsBool(bool on);
    vanta::RGBA currentColor() const;

    vanta::Canvas canvas_;
};

} // namespace corvex
