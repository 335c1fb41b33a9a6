#pragma once

#include "vanta/graphics/font.h"
#include "vanta/gui/slider_logic.h"
#include "vanta/gui/value_text.h"

#include <limits>

namespace corvex {

/// A line of text: a fixed caption, or a parameter's value, which may give way to its name while nobody
/// touches it. The font and the parameter outlive the label.
class UIRawValueLabel : public vanta::UIElement {
public:
    UIRawValueLabel(vanta::UIContext& context, const vanta::Font& font, std::string_view caption);
    UIRawValueLabel(vanta::UIContext& context, const vanta::Font& font, vanta::Parameter& parameter);

    float fontSizePx = 16;
    float letterSpacing = 0;    ///< In pixels.
    vanta::RGBA color{};        ///< Of the value.
    vanta::RGBA colorHovered{}; ///< While any control of the parameter is hovered.
    vanta::RGBA colorEdited{};  ///< While any control edits it.
    vanta::RGBA colorLabel{};   ///< Of the caption or the name.
    bool showUnit = false;
    bool spaceSep = true;         ///< A space between value and unit.
    bool sliderBehaviour = false; ///< A float parameter can be dragged vertically.
    float sensitivity = 1;        ///< The normalized change for a drag of the element's height.
    bool labelBehaviour = true;   ///< The value shows only while it is edited or hovered.
    float holdDurationEdit = 2;   ///< Seconds for which the value stays after an edit.
    float holdDurationHover = 0;  ///< Likewise after a hover.
    bool isPBR = false;           ///< Draws into the diffuse map rather than the raw layer.
    bool alignBaseline = false;   ///< Centres the font's line rather than the text's own box.
    int horzAlign = int(vanta::HorizontalAlignment::center);

    /// Replaces the caption or the name.
    void setLabel(std::string_view text);

    void onMouseEnter() override;
    void onMouseExit() override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onStopDrag() override;
    void onMouseDrag(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;
    void onAnimate(double dt, double time) override;

protected:
    /// Of a parameter's label only.
    vanta::UISliderLogic& slider() { return binding_->slider; }

private:
    /// What only a parameter's label has.
    struct Binding {
        Binding(UIRawValueLabel& label, vanta::Parameter& bound)
            : parameter(bound), watch(bound, label, vanta::ParameterWatch::Redraw::onAnyEvent),
              slider(label, bound) {}

        vanta::Parameter& parameter;
        vanta::ParameterWatch watch;
        vanta::UISliderLogic slider;
    };

    vanta::RGBA valueColor(const vanta::ParameterWatch& watch) const;
    void draw(vanta::ImageRef<vanta::RGBA> map, vanta::DirtyRects dirtyRects);

    const vanta::Font& font_;
    std::string label_;
    vanta::ValueText value_;
    bool valueShown_ = false;
    double secondsSinceEdit_ = std::numeric_limits<double>::infinity();
    double secondsSinceHover_ = std::numeric_limits<double>::infinity();
    std::optional<Binding> binding_;
};

} // namespace corvex
