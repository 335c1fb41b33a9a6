#pragma once

#include "corvex/gui/section_switch.h"

namespace corvex {

/// A pad whose point stands for two parameters, which grow to the right and upwards.
class UIXYController : public vanta::UIElement {
public:
    /// A click turns `enableParam` on, and the point is hidden while it is off.
    UIXYController(vanta::UIContext& context, vanta::FloatParameter& paramX, vanta::FloatParameter& paramY,
                   vanta::BoolParameter* enableParam = nullptr)
        : UIElement(context, vanta::UIElementFlags::drawsRaw), paramX_(paramX), paramY_(paramY),
          section_(*this, enableParam) {}

    float margin = 4; ///< Pixels between the edge and the point's range.
    vanta::RGBA pointColor{220, 220, 255, 0};
    float pointRadius = 3; ///< In pixels.
    float pointOpacity = 0.75f;
    bool drawPoint = true;
    /// A drag with the right button leaves x as it is, or y when it begins with Ctrl, and shows a guide line.
    bool axisLock = false;
    vanta::RGBA lineColor{220, 220, 255, 0};
    float lineOpacity = 1;
    float lineWidth = 0.01f; ///< Of the height.
    float lineInset = 0.1f;  ///< At both ends; also of the height.

    /// Unlike `contains`, this includes the right and the bottom edge.
    bool containsPoint(int x, int y) const { return x >= 0 && x <= width() && y >= 0 && y <= height(); }

    void onMouseEnter() override { paramX_.beginParamHover(); }
    void onMouseExit() override;
    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    void onMouseDrag(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onStopDrag() override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    /// Both normalized.
    using Values = vanta::Vector2<double>;

    Values values() const { return {paramX_.getNormalized(), paramY_.getNormalized()}; }
    Values valuesAt(vanta::vec2i point) const;
    vanta::vec2f pointOf(Values values) const;
    /// The size of the point's range, in pixels.
    Values travel() const;
    void setUnlocked(Values values);

    void drawGuides(vanta::ImageRef<vanta::RGBA> rawMap, const vanta::box2i& rect, vanta::vec2f point) const;
    void drawDot(vanta::ImageRef<vanta::RGBA> map, vanta::vec2f point, float opacity) const;

    vanta::FloatParameter& paramX_;
    vanta::FloatParameter& paramY_;
    SectionSwitch section_;
    vanta::vec2i mouse_;
    bool lockX_ = false;
    bool lockY_ = false;
    vanta::ParameterWatch watchX_{paramX_, *this};
    vanta::ParameterWatch watchY_{paramY_, *this};
};

} // namespace corvex
