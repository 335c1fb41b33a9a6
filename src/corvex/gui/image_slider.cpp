/*
 * Draws a slider as a picture of its handle over an optional painted trail. Both are placed from
 * one normalized value, read once for each drawing, and the trail comes first so that the handle
 * covers it. Vertical sliders have their highest value at the top.
 */
#include "corvex/gui/image_slider.h"

#include "vanta/graphics/draw.h"

namespace corvex {

using namespace vanta;

namespace {

int toPixel(double coordinate) {
    return int(std::lround(coordinate));
}

} // namespace

box2i UIImageSlider::getHandleRect(double value) const {
    if (isVertical()) {
        const int length = toPixel(width() / handle_.aspectRatio());
        const int travel = height() - length;
        // With a height of 200 and a handle 20 long, travel is 180 and a value of 0.25 puts the
        // top at 135. If the handle is longer than the slider, travel is negative and `min` pins
        // the handle there for every value.
        return box2i::rectangle(0, std::min(travel, toPixel(travel * (1 - value))), width(), length);
    }
    const int length = toPixel(height() * handle_.aspectRatio());
    const int travel = width() - length;
    return box2i::rectangle(std::min(travel, toPixel(travel * value)), 0, length, height());
}

bool UIImageSlider::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    return !isDragged() && UISliderControl::onMouseWheel(x, y, wheelDeltaX, wheelDeltaY, state);
}

void UIImageSlider::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                              DirtyRects dirtyRects) {
    const LitMaps maps{diffuseMap, depthMap, materialMap};
    const double value = parameter().getNormalized();
    if (trailEnabled)
        drawTrail(maps, dirtyRects, value);
    drawHandle(maps, dirtyRects, value);
}

void UIImageSlider::drawHandle(const LitMaps& maps, DirtyRects dirtyRects, double value) {
    handle_.draw(maps, dirtyRects, getHandleRect(value), styleFor(*this));
}

box2i UIImageSlider::trailBody(double value) const {
    // `trailExtent` shrinks the trail about the middle: at 0.8 and a width of 200, it runs from 20
    // to 180.
    const auto along = [this](double normalized) {
        const double fromMiddle = trailExtent * (normalized - 0.5);
        return toPixel(isVertical() ? (0.5 - fromMiddle) * height() : (0.5 + fromMiddle) * width());
    };
    const auto across = [this](double side) {
        return toPixel((0.5 + side * trailWidth / 2) * (isVertical() ? width() : height()));
    };
    // The base may lie on either side of the value, hence the sorting. The braces matter: the list
    // form of `std::minmax` returns values, while the form with two arguments would return
    // references to temporaries already gone.
    const auto [from, to] = std::minmax({along(std::clamp(trailBase, 0.0f, 1.0f)), along(value)});
    const box2i centred =
        isVertical() ? box2i{across(-1), from, across(1), to} : box2i{from, across(-1), to, across(1)};
    const vec2i offset{int(trailOffsetX * float(width())), int(trailOffsetY * float(height()))};
    return centred.translate(offset).intersection({0, 0, width(), height()});
}

template <class Pixel>
void UIImageSlider::paintTrail(ImageRef<Pixel> map, const box2i& body, Pixel color) const {
    if (capEnabled) {
        const float radius = float((isVertical() ? body.width() : body.height()) - 1) / 2;
        const vec2f toMiddle = isVertical() ? vec2f{radius, 0} : vec2f{0, radius};
        const vec2f firstEnd = vec2f{float(body.min.x), float(body.min.y)} + toMiddle;
        // `max` is exclusive, so the last pixel is one before it. Each cap is centred on an end of
        // the body, and half of it stands out beyond.
        const vec2f lastEnd = vec2f{float(body.max.x - 1), float(body.max.y - 1)} - toMiddle;
        for (const vec2f end : {firstEnd, lastEnd})
            aaSoftEllipse(map, end.x, end.y, radius, radius + 1, capScaleX, capScaleY, color);
    }
    fillRectFloat(map, body.min.x, body.min.y, body.max.x, body.max.y, color, trailAlpha);
}

void UIImageSlider::drawTrail(const LitMaps& maps, DirtyRects dirtyRects, double value) {
    const box2i wholeBody = trailBody(value);
    for (const box2i& rect : dirtyRects) {
        // Moved into the cropped map's coordinates but not clipped to it; clipping would put the
        // caps at the edges of the dirty rectangle instead of the trail's ends.
        const box2i body = wholeBody.translate(-rect.min);
        if (drawsToDiffuse)
            paintTrail(maps.diffuse.cropped(rect), body, isDragged() ? trailDiffuseDrag : trailDiffuse);
        if (drawsToDepth)
            paintTrail(maps.depth.cropped(rect), body, L16{trailDepth});
        if (drawsToMaterial)
            paintTrail(maps.material.cropped(rect), body, isDragged() ? trailMaterialDrag : trailMaterial);
    }
}

} // namespace corvex
