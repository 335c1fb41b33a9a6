/*
 * Draws one line of text, in the raw pass or in the PBR pass as isPBR chooses. onAnimate turns the
 * edits and hovers that the watch reports into two timers and valueShown_, and draw reads that
 * flag to pick the value or the label. A caption has no binding_, so the methods here that need a
 * parameter test for it first.
 */
#include "corvex/gui/raw_value_label.h"

#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

UIRawValueLabel::UIRawValueLabel(UIContext& context, const Font& font, std::string_view caption)
    : UIElement(context, UIElementFlags::drawsRaw | UIElementFlags::drawsPBR | UIElementFlags::animated),
      font_(font), label_(caption) {}

UIRawValueLabel::UIRawValueLabel(UIContext& context, const Font& font, Parameter& parameter)
    : UIRawValueLabel(context, font, parameter.name()) {
    binding_.emplace(*this, parameter);
}

void UIRawValueLabel::setLabel(std::string_view text) {
    if (text == label_)
        return;
    label_ = text;
    setDirtyWhole();
}

void UIRawValueLabel::onMouseEnter() {
    if (binding_ && sliderBehaviour)
        binding_->parameter.beginParamHover();
}

void UIRawValueLabel::onMouseExit() {
    if (binding_ && sliderBehaviour)
        binding_->parameter.endParamHover();
}

Click UIRawValueLabel::onMouseClick(int, int, MouseButton, bool isDoubleClick, MouseState state) {
    if (!binding_ || !sliderBehaviour)
        return Click::unhandled;
    // A discrete parameter gets a plain click, without the double-click or the modifier keys, and
    // onMouseDrag then leaves it alone.
    return binding_->parameter.isDiscrete() ? binding_->slider.mouseClick(false, {})
                                            : binding_->slider.mouseClick(isDoubleClick, state);
}

void UIRawValueLabel::onMouseDrag(int x, int y, int dx, int dy, MouseState state) {
    if (binding_ && !binding_->parameter.isDiscrete())
        binding_->slider.mouseDrag(x, y, dx, dy, state, sensitivity);
}

void UIRawValueLabel::onStopDrag() {
    // Ends the edit that the slider logic's click began.
    if (binding_)
        binding_->parameter.endParamEdit();
}

void UIRawValueLabel::onAnimate(double dt, double /*time*/) {
    if (!binding_ || !labelBehaviour)
        return;
    if (binding_->watch.isEdited())
        secondsSinceEdit_ = 0;
    if (binding_->watch.isHovered())
        secondsSinceHover_ = 0;
    // The timers are zeroed before this test and advanced after it, so even a hold of 0 shows the
    // value during a hover, as 0 <= 0, and hides it on the first tick after. They start at
    // infinity, which keeps the label up until the first touch.
    const bool show = secondsSinceEdit_ <= holdDurationEdit || secondsSinceHover_ <= holdDurationHover;
    if (std::exchange(valueShown_, show) != show)
        setDirtyWhole();
    secondsSinceEdit_ += dt;
    secondsSinceHover_ += dt;
}

void UIRawValueLabel::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    if (!isPBR)
        draw(rawMap, dirtyRects);
}

void UIRawValueLabel::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16>, ImageRef<RGBA>,
                                DirtyRects dirtyRects) {
    if (isPBR)
        draw(diffuseMap, dirtyRects);
}

RGBA UIRawValueLabel::valueColor(const ParameterWatch& watch) const {
    if (watch.isEdited())
        return colorEdited;
    return watch.isHovered() ? colorHovered : color;
}

void UIRawValueLabel::draw(ImageRef<RGBA> map, DirtyRects dirtyRects) {
    std::string_view text = label_;
    RGBA textColor = colorLabel;
    if (valueShown_ || !labelBehaviour) {
        // A caption with labelBehaviour off draws nothing.
        if (!binding_)
            return;
        text = value_.computeString(binding_->parameter, showUnit, spaceSep);
        textColor = valueColor(binding_->watch);
    }

    const float x = float(width()) / 2;
    // The top of the centred line plus the ascent: a height of 40, a font size of 16 and a scaled
    // ascent of 12 give 12 + 12 = 24.
    const float baseline =
        (float(height()) - fontSizePx) / 2 + float(font_.ascent()) * font_.scaleForSize(fontSizePx);
    const float y = alignBaseline ? baseline : float(height()) / 2;
    fillText(map, dirtyRects, font_, text, fontSizePx, letterSpacing, textColor, {x, y},
             HorizontalAlignment(horzAlign),
             alignBaseline ? VerticalAlignment::baseline : VerticalAlignment::center);
}

} // namespace corvex
