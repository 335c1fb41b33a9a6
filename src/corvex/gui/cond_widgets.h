#pragma once

#include "corvex/gui/cond_logic.h"
#include "vanta/pbrwidgets/knob.h"
#include "vanta/pbrwidgets/on_off_switch.h"
#include "vanta/pbrwidgets/slider.h"

namespace corvex {

// Widgets that look disabled while conditions on other parameters do not hold. That look lasts for one
// drawing: the colours of the base class stay as they were set.

constexpr vanta::RGBA disabledGrey{128, 128, 128, 0};

/// A switch that depends on up to two integer or boolean parameters.
class UICondSwitch : public vanta::UIOnOffSwitch {
public:
    using UIOnOffSwitch::UIOnOffSwitch;

    bool enableConditionsOnClick = false; ///< And on the wheel.
    vanta::RGBA disabledDiffuseOn = disabledGrey;
    vanta::RGBA disabledDiffuseOff = disabledGrey;

    /// The switch is enabled only while `condition` has this value. A third one ends the process.
    void addCondition(vanta::Parameter& condition, int value);
    /// Gives each of those parameters its value.
    void enableAllConditions() { condLogic_.forceEnable(); }
    /// While the switch is disabled, the mouse reaches what lies under it.
    void blockClicksUnlessEnabled() { blockClicks_ = true; }

    bool contains(int x, int y) const override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    bool blockClicks_ = false;
    CondLogic condLogic_{this};
};

/// A slider that forces its conditions true when it is clicked or wheeled.
class UICondSlider : public vanta::UISlider {
public:
    using UISlider::UISlider;

    bool greyOut = true; ///< Darkens the slider's own colours rather than using those below.
    vanta::RGBA disabledHandleDiffuse = disabledGrey;
    vanta::RGBA disabledTrailDiffuse = disabledGrey;
    vanta::RGBA disabledHoleDiffuse = disabledGrey;
    vanta::RGBA disabledTrailDiffuseAlt = disabledGrey;
    CondLogic condLogic{this};

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;

protected:
    void onDrawBufferedPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                           vanta::ImageRef<vanta::RGBA> materialMap,
                           vanta::ImageRef<vanta::L8> diffuseOpacity, vanta::ImageRef<vanta::L8> depthOpacity,
                           vanta::ImageRef<vanta::L8> materialOpacity) override;
};

/// A rectangle that glows while its conditions hold.
class UICondLED : public vanta::UIElement {
public:
    explicit UICondLED(vanta::UIContext& context) : UIElement(context, vanta::UIElementFlags::drawsPBR) {}

    CondLogic condLogic{this};
    vanta::RGBA colorOn{255, 140, 220, 215};
    vanta::RGBA colorOff{255, 140, 220, 40};

    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;
};

/// A knob that may force its conditions true when it is used, or ignore the mouse until they are.
class UICondKnob : public vanta::UIKnob {
public:
    using UIKnob::UIKnob;

    bool greyOut = true; ///< Darkens the knob's own colours rather than using those below.
    bool forceEnableOnInput = false;
    vanta::RGBA disabledLEDDiffuse = disabledGrey;
    vanta::RGBA disabledLitTrailDiffuse = disabledGrey;
    vanta::RGBA disabledUnlitTrailDiffuse = disabledGrey;
    vanta::RGBA disabledLitTrailDiffuseAlt = disabledGrey;
    vanta::RGBA disabledKnobDiffuse = disabledGrey;
    CondLogic condLogic{this};

    /// The knob is enabled only while `condition` has this value.
    void addCondition(vanta::Parameter& condition, int value) { condLogic.addEqual(condition, value); }
    /// While the knob is disabled, the mouse reaches what lies under it.
    void blockClicksUnlessEnabled() { blockClicks_ = true; }

    bool contains(int x, int y) const override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;

protected:
    void drawTrail(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::DirtyRects dirtyRects) override;
    void drawKnob(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                  vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    bool blockClicks_ = false;
};

} // namespace corvex
