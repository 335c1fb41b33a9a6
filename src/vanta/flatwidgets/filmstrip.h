#pragma once

#include "vanta/client/parameters.h"
#include "vanta/graphics/image_resizer.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/gui/slider_logic.h"

namespace vanta {

/// A control that is drawn, on the raw layer, as the frame of a film strip that stands for its value. A frame
/// is resampled when it is first shown at the element's size.
class UIFilmstripControl : public UISliderControl<> {
public:
    /// For good: drags then change nothing.
    void disable() { disabled_ = true; }
    /// A frame of the strip at the element's size. The element must have been given its position.
    ImageRef<const RGBA> cacheImage(int frame);

    // The picture shows no hover.
    void onMouseEnter() override { parameter().beginParamHover(); }
    void onMouseExit() override { parameter().endParamHover(); }
    void onMouseDrag(int x, int y, int dx, int dy, MouseState state) override;
    void reflow() override;
    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override;

protected:
    /// `filmstrip` has straight alpha and outlives the control. Its frames are of one size, lowest value on
    /// top.
    UIFilmstripControl(UIContext& context, Parameter& parameter, SliderOrientation orientation,
                       ImageRef<const RGBA> filmstrip, int numFrames, ResizeChannels channels);

    bool isDisabled() const { return disabled_; }

private:
    ImageRef<const RGBA> filmstrip_;
    int numFrames_;
    ResizeChannels channels_;
    OwnedImage<RGBA> filmstripScaled_;
    Vec<bool> frameCached_;
    bool disabled_ = false;
};

class UIFilmstripSlider : public UIFilmstripControl {
public:
    UIFilmstripSlider(UIContext& context, FloatParameter& parameter, ImageRef<const RGBA> filmstrip,
                      int numFrames, SliderOrientation orientation = SliderOrientation::vertical)
        : UIFilmstripControl(context, parameter, orientation, filmstrip, numFrames, ResizeChannels::srgb) {}
};

/// Of a float or integer parameter. It is taken by the largest disc in its middle, and dragged vertically.
class UIFilmstripKnob : public UIFilmstripControl {
public:
    UIFilmstripKnob(UIContext& context, Parameter& parameter, ImageRef<const RGBA> filmstrip, int numFrames);

    static float distance(float x1, float x2, float y1, float y2);

    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) override;
};

} // namespace vanta
