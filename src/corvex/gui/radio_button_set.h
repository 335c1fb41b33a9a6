#pragma once

#include "vanta/client/parameters.h"
#include "vanta/gui/fade.h"
#include "vanta/gui/parameter_watch.h"

namespace corvex {

/// One LED for each value of an integer parameter, from the lowest at the top. The row beside an LED is
/// clickable too, and is left to the background for a caption.
class UIRadioButtonSet : public vanta::UIElement {
public:
    UIRadioButtonSet(vanta::UIContext& context, vanta::IntegerParameter& parameter);

    vanta::RGBPixel<std::uint8_t> ledColor{200, 230, 255};
    float ledRadius = 5; ///< In pixels.
    vanta::RGBA rimColor{120, 135, 148, 0};

    int getHeightByItem() const { return height() / numItems(); }

    void onMouseExit() override { setDirtyWhole(); }
    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    int numItems() const { return parameter_.maxValue() - parameter_.minValue() + 1; }
    int selectedItem() const { return parameter_.value() - parameter_.minValue(); }
    vanta::RGBA lightColor(int item) const;

    vanta::IntegerParameter& parameter_;
    int mouseY_ = 0;
    vanta::Vec<vanta::Fade> lights_;
    vanta::ParameterWatch watch_{parameter_, *this};
};

} // namespace corvex
