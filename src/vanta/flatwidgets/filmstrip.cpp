/*
 * Draws a parameter's value as one picture out of a vertical strip. Drawing turns the value into a
 * frame number and asks for that frame at the element's size; a flag per frame tells whether the
 * scaled strip already holds it. A change of size clears the flags, so reflow has to run before a
 * frame is asked for.
 */
#include "vanta/flatwidgets/filmstrip.h"

#include "vanta/core/fatal.h"
#include "vanta/gui/overlay.h"

#include <cmath>
#include <utility>

namespace vanta {
namespace {

template <class Pixel>
ImageRef<Pixel> frameOf(ImageRef<Pixel> strip, int frame, int numFrames) {
    // Rounded down, so rows left over at the bottom belong to no frame: a strip of 103 rows with
    // 10 frames has frames of 10 rows and 3 unused ones.
    const int frameHeight = strip.h / numFrames;
    return strip.cropped(box2i::rectangle(0, frame * frameHeight, strip.w, frameHeight));
}

} // namespace

UIFilmstripControl::UIFilmstripControl(UIContext& context, Parameter& parameter,
                                       SliderOrientation orientation, ImageRef<const RGBA> filmstrip,
                                       int numFrames, ResizeChannels channels)
    : UISliderControl(context, UIElementFlags::drawsRaw, parameter, orientation), filmstrip_(filmstrip),
      numFrames_(numFrames), channels_(channels) {
    // At least one row per frame keeps the division in frameOf from giving frames of height zero.
    require(numFrames >= 1 && filmstrip.h >= numFrames && filmstrip.w > 0, "a film strip needs a frame");
    sensitivity = 0.25f;
}

void UIFilmstripControl::onMouseDrag(int x, int y, int dx, int dy, MouseState state) {
    if (!disabled_)
        UISliderControl::onMouseDrag(x, y, dx, dy, state);
}

void UIFilmstripControl::reflow() {
    // An element that keeps its size keeps its resampled frames.
    if (filmstripScaled_.hasSize(width(), height() * numFrames_))
        return;
    filmstripScaled_.size(width(), height() * numFrames_);
    // Only the flags are reset here; each frame is resampled when it is next asked for.
    frameCached_.assign(std::size_t(numFrames_), false);
}

ImageRef<const RGBA> UIFilmstripControl::cacheImage(int frame) {
    const ImageRef<RGBA> scaled = frameOf(filmstripScaled_.view(), frame, numFrames_);
    // The exchange sets the flag and returns its old value, so the resampling runs once per frame
    // and size.
    if (!std::exchange(frameCached_[std::size_t(frame)], true))
        ImageResizer::resize(frameOf(filmstrip_, frame, numFrames_), scaled, channels_);
    return scaled;
}

void UIFilmstripControl::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    // The first and last frames stand for the ends of the range: with 5 frames, 0.6 gives 2.4 and
    // so frame 2, and 1 gives frame 4.
    const auto frame = int(std::lround((numFrames_ - 1) * parameter().getNormalized()));
    overlay(rawMap, dirtyRects, cacheImage(std::clamp(frame, 0, numFrames_ - 1)), {}, Alpha::straight);
}

UIFilmstripKnob::UIFilmstripKnob(UIContext& context, Parameter& parameter, ImageRef<const RGBA> filmstrip,
                                 int numFrames)
    : UIFilmstripControl(context, parameter, SliderOrientation::vertical, filmstrip, numFrames,
                         ResizeChannels::independent) {
    require(!dynamic_cast<BoolParameter*>(&parameter), "a knob needs a float or integer parameter");
}

float UIFilmstripKnob::distance(float x1, float x2, float y1, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

Click UIFilmstripKnob::onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) {
    const vec2f center = vec2f{float(width()), float(height())} * 0.5f;
    // In an element of 60 by 40 the centre is (30, 20), and a click 20 or more away from it is
    // left unhandled.
    if (distance(float(x), center.x, float(y), center.y) >= std::min(center.x, center.y))
        return Click::unhandled;
    return UIFilmstripControl::onMouseClick(x, y, button, isDoubleClick, state);
}

bool UIFilmstripKnob::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    return !isDisabled() && UIFilmstripControl::onMouseWheel(x, y, wheelDeltaX, wheelDeltaY, state);
}

} // namespace vanta
