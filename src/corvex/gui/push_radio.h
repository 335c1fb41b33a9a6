#pragma once

#include "corvex/gui/cond_logic.h"
#include "vanta/gui/fade.h"

namespace corvex {

/// Buttons of which one is down. They are part of the background: the widget only sinks and lights their
/// rectangles. Button b stands for the lowest value of its parameter plus b.
class UIPushRadio : public vanta::UIElement {
public:
    /// `parameter` is an integer or boolean one; without it the widget keeps its own selection.
    UIPushRadio(vanta::UIContext& context, int numButtons, vanta::Parameter* parameter = nullptr);

    std::uint8_t emissiveHovered = 20;
    std::uint8_t emissiveSelected = 60;
    /// While the conditions do not hold; 0 keeps the background's.
    std::uint8_t emissiveSelectedDisabled = 0;
    int pushDepth = -40000;            ///< Added to the depth of a button that is down.
    double animationTimeConstant = 30; ///< Per second.
    bool forceEnableOnChange = false;  ///< Choosing a button forces the conditions true.
    bool toggleTwoButtons = true;      ///< Of just two buttons, a click on the selected picks the other.
    CondLogic condLogic{this};

    /// In element coordinates. A button without a box has an empty one, and extra boxes are ignored.
    void setButtonsPositions(std::span<const vanta::box2i> boxes);
    /// The buttons as the wheel walks them; by default all, in order.
    void setVisualOrder(std::span<const int> buttons) { visualOrder_ = vanta::Vec<int>(buttons); }
    /// The buttons are enabled only while `condition` has this value.
    void addCondition(vanta::Parameter& condition, int value) { condLogic.addEqual(condition, value); }
    /// The selected button.
    int currentValue() const;
    /// Moves the hover to the button at this point, if there is one.
    void updateMouse(int x, int y);
    /// Does nothing for a number that is no button's.
    void setDirtyButton(int button);

    void onMouseEnter() override;
    void onMouseExit() override;
    void onMouseMove(int x, int y, int /*dx*/, int /*dy*/, vanta::MouseState /*state*/) override {
        updateMouse(x, y);
    }
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

protected:
    /// After a click, with the button that is now selected.
    virtual void onSelect(int /*button*/) {}

private:
    static constexpr int noButton = -1;

    struct Button {
        vanta::box2i box;
        vanta::Fade pushAnimation;
    };

    int numButtons() const { return int(buttons_.size()); }
    /// Those before the first empty box.
    int numValidButtons() const;
    int buttonAt(int x, int y) const;
    /// A whole gesture. With `reset`, a parameter takes its default instead.
    void select(int button, bool reset);
    void forceEnableIfAsked() const;
    /// Nothing where the background's glow stays.
    std::optional<std::uint8_t> emissiveOf(int button) const;

    vanta::Parameter* const parameter_;
    vanta::Vec<Button> buttons_;
    vanta::Vec<int> visualOrder_;
    int hoveredButton_ = noButton;
    int selectedButton_ = 0; ///< Counts only without a parameter.
    std::optional<vanta::ParameterWatch> watch_;
};

} // namespace corvex
