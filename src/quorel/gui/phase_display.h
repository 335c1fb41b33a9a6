#pragma once

#include "vanta/canvas/canvas.h"
#include "vanta/gui/element.h"

namespace quorel {

/// A goniometer: recent sample pairs as a trace of side (across) against mid (down), scaled to its own peak.
class UIQuorelPhaseDisplay : public vanta::UIElement {
public:
    using Samples = std::span<const float>;

    explicit UIQuorelPhaseDisplay(vanta::UIContext& context)
        : UIElement(context, vanta::UIElementFlags::drawsRaw) {}

    // Lengths are fractions of the width.
    vanta::RGBA backgroundColor{};
    float borderRadius = 0;
    vanta::RGBA axisColor{255, 255, 255, 255};
    float axisWidth = 0.022f;
    vanta::RGBA lineColor{255, 255, 255, 255};
    float lineWidth = 0.022f;
    float extentAmount = 0.45f; ///< From the centre to the peak.
    int compositeOp = 0;        ///< The trace's `vanta::CompositeOperation`.

    /// Replaces the trace by two runs of pairs, oldest first. A sample that is not finite counts as 0.
    void setLRContent(Samples left1, Samples right1, Samples left2, Samples right2);

    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    void appendPoints(Samples left, Samples right);
    bool hasTrace() const;
    void drawGraticule();
    void drawTrace();

    vanta::Canvas canvas_;
    vanta::Vec<vanta::vec2f> points_;
    float squaredPeak_ = 0;
};

} // namespace quorel
