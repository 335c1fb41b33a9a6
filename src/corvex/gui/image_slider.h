#pragma once

#include "corvex/gui/lit_picture.h"
#include "vanta/gui/slider_logic.h"

namespace corvex {

/// A linear control of a float or integer parameter. Its handle is a picture as thick as the element; behind
/// it, a trail runs from a base position to the value.
class UIImageSlider : public vanta::UISliderControl<>, public LitControlStyle {
public:
    /// `handle` is of the 16-bit kind, and outlives the slider.
    UIImageSlider(vanta::UIContext& context, const vanta::KnobImage& handle, vanta::Parameter& parameter,
                  vanta::SliderOrientation orientation)
        : UISliderControl(context, vanta::UIElementFlags::drawsPBR, parameter, orientation,
                          vanta::ParameterWatch::Redraw::onAnyEvent),
          handle_(handle) {}

    bool trailEnabled = false;
    vanta::RGBA trailDiffuse{};
    vanta::RGBA trailDiffuseDrag{};
    std::uint16_t trailDepth = 30000;
    vanta::RGBA trailMaterial{128, 128, 128, 0};
    vanta::RGBA trailMaterialDrag{128, 128, 128, 0};
    float trailWidth = 0.2f; ///< Of the element's thickness.
    float trailExtent = 1;   ///< The part of the element's length that the range covers.
    float trailBase = 0;     ///< The normalized value at which the trail starts.
    float trailOffsetX = 0;  ///< Of the element's width.
    float trailOffsetY = 0;  ///< Of the element's height.
    float trailAlpha = 1;    ///< The opacity of the trail, but not of its caps.
    bool capEnabled = false; ///< Rounds both ends of the trail.
    float capScaleX = 1;
    float capScaleY = 1;

    /// Where the handle is at a normalized value, in element coordinates.
    vanta::box2i getHandleRect(double value) const;

    /// The wheel is refused during a drag.
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;
    void onStopDraw() override { handle_.release(); }

protected:
    virtual void drawTrail(const LitMaps& maps, vanta::DirtyRects dirtyRects, double value);
    virtual void drawHandle(const LitMaps& maps, vanta::DirtyRects dirtyRects, double value);

private:
    /// Without its caps.
    vanta::box2i trailBody(double value) const;
    template <class Pixel>
    void paintTrail(vanta::ImageRef<Pixel> map, const vanta::box2i& body, Pixel color) const;

    LitPicture handle_;
};

} // namespace corvex
