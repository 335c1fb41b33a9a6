/*
 * Draws a vertical slider as a hole, a lit trail and a handle, all placed from the parameter's
 * normalized value. onAnimate moves `pushed_` while the handle is dragged or let go, and
 * handleArea turns it into a slightly smaller handle. onDrawBufferedPBR works out the areas first,
 * then paints from the bottom up, and finally makes the hole and the handle opaque.
 */
#include "vanta/pbrwidgets/slider.h"

#include "vanta/client/parameters.h"
#include "vanta/core/fatal.h"
#include "vanta/graphics/draw.h"
#include "vanta/pbrwidgets/painting.h"

namespace vanta {
namespace {

constexpr L8 opaque{255};
constexpr int hoveredEmissive = 50;
/// How far the trail reaches beyond the travel of the handle's middle, in pixels at each end.
constexpr float trailOvershoot = 2;

// Neighbouring ramps share their boundary row and the depth there, so the profile has no gaps or
// jumps. For a handle from row 0 to 40 the boundaries are 10, 20 and 30; the added 2 rounds the
// quarters to the nearest row.
void drawHandleDepth(ImageRef<L16> depthMap, const box2i& handle, HandleStyle style) {
    const auto ramp = [&](int from, int to, std::uint16_t fromDepth, std::uint16_t toDepth) {
        verticalSlope(depthMap, {handle.min.x, from, handle.max.x, to}, {fromDepth}, {toDepth});
    };
    const int top = handle.min.y;
    const int bottom = handle.max.y;
    const int middle = (top + bottom) / 2;
    const int upperQuarter = (3 * top + bottom + 2) / 4;
    const int lowerQuarter = (top + 3 * bottom + 2) / 4;
    switch (style) {
    case HandleStyle::doubleBump:
        ramp(top, upperQuarter, 15000, 65535);
        ramp(upperQuarter, middle, 65535, 51400);
        ramp(middle, lowerQuarter, 51400, 65535);
        ramp(lowerQuarter, bottom, 65535, 15000);
        break;
    case HandleStyle::bump:
        ramp(top, middle, 20000, 50000);
        ramp(middle, bottom, 50000, 20000);
        break;
    case HandleStyle::dip:
        ramp(top, middle, 50000, 20000);
        ramp(middle, bottom, 20000, 50000);
        break;
    case HandleStyle::flat: fillArea(depthMap, handle, L16{50000}); break;
    }
}

} // namespace

UISlider::UISlider(UIContext& context, Parameter& parameter)
    : UISliderControl(context, UIElementFlags::drawsPBR | UIElementFlags::animated, parameter) {
    // BoolParameter is turned away here, at construction, and not at the first drag.
    require(!dynamic_cast<BoolParameter*>(&parameter), "a slider needs a float or integer parameter");
}

void UISlider::onAnimate(double dt, double /*time*/) {
    if (pushed_.advance(isDragged(), dt, animationTimeConstant))
        setDirtyWhole();
}

// The margin lets the hole reach half its own width beyond the travel of the handle's middle. In
// an element of 40 by 200 the hole is 8 wide and the handle 50 high, so the hole runs from row 21
// to 179 while the middle travels from 25 to 175. It uses the handle's size at rest, so a drag
// does not move the hole.
box2i UISlider::holeArea() const {
    const int across = roundToPixel(holeWidth * float(width()));
    const int left = roundToPixel(float(width() - across) / 2);
    const int handleHeight = roundToPixel(handleHeightRatio * float(height()));
    // A hole wider than the handle is high would give a negative margin; it then fills the full
    // height.
    const int margin = std::max(0, roundToPixel(float(handleHeight - across) / 2));
    return {left, margin, left + across, height() - margin};
}

// Rows count downwards, so a value of 1 puts the handle at the top. At a height of 200 and a
// handle of 50, a value of 0.5 puts its top at row 75.
box2i UISlider::handleArea(float value) const {
    const float pushed = pushed_.value();
    const int w = roundToPixel(float(width()) * handleWidthRatio * (1 - pushed * pushedWidthShrink));
    const int h = roundToPixel(handleHeightRatio * float(height()) * (1 - pushed * pushedHeightShrink));
    return box2i::rectangle(roundToPixel(float(width() - w) / 2),
                            roundToPixel(float(height() - h) * (1 - value)), w, h);
}

void UISlider::drawTrail(ImageRef<RGBA> diffuseMap, const box2i& hole, int handleHeight, float value) const {
    // A handle of 50 gives a margin of 23, so in a height of 200 the trail's range runs from row
    // 177 at 0 up to row 23 at 1.
    const float margin = trailFollowsHandle ? float(handleHeight) / 2 - trailOvershoot : float(hole.min.y);
    const auto rowOf = [&](float normalized) {
        return roundToPixel(std::lerp(float(height()) - margin, margin, std::clamp(normalized, 0.0f, 1.0f)));
    };
    const auto fillBetween = [&](float low, float high, RGBA color) {
        // The higher value has the smaller row, so it gives the top of the area.
        fillArea(diffuseMap, {hole.min.x, rowOf(high), hole.max.x, rowOf(low)}, color);
    };
    // The whole range is painted unlit first, which the lit part then covers.
    fillBetween(0, 1, holeDiffuse);

    const RGBA lit = trailBase <= value ? litTrailDiffuse : litTrailDiffuseAlt;
    // The trail runs both ways from the base: with a base of 0.5, a value of 0.3 lights 0.3 to 0.5
    // in the alternative colour. Dragging adds half the emissive amount, so 130 becomes 195.
    fillBetween(std::min(value, trailBase), std::max(value, trailBase),
                withMoreEmissive(lit, isDragged() ? lit.a / 2 : 0));
}

// Dragging is tested before hovering, so a dragged handle does not get the hover glow.
RGBA UISlider::handleColor() const {
    if (isDragged())
        return trailFollowsHandle ? handleDiffuse : handleDraggedDiffuse;
    if (isMouseOver())
        return trailFollowsHandle ? withMoreEmissive(handleDiffuse, hoveredEmissive) : handleHoveredDiffuse;
    return handleDiffuse;
}

void UISlider::onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                 ImageRef<RGBA> materialMap, ImageRef<L8> diffuseOpacity,
                                 ImageRef<L8> depthOpacity, ImageRef<L8> materialOpacity) {
    // Read once, so that the trail and the handle agree even if the parameter changes during the
    // draw.
    const auto value = float(parameter().getNormalized());
    const box2i hole = holeArea();
    const box2i handle = handleArea(value);

    fillArea(depthMap, hole, L16{holeDepth});
    drawTrail(diffuseMap, hole, handle.height(), value);

    // The handle overlaps the hole and the trail, so it has to come after them.
    fillArea(diffuseMap, handle, handleColor());
    drawHandleDepth(depthMap, handle, handleStyle);
    fillArea(materialMap, handle, handleMaterial);
    // Only the handle gets material opacity; the hole sets no material of its own.
    fillArea(materialOpacity, handle, opaque);

    // The trail gets no opacity of its own, so it shows only where it lies within these two areas.
    for (const box2i& area : {hole, handle}) {
        fillArea(diffuseOpacity, area, opaque);
        fillArea(depthOpacity, area, opaque);
    }
}

} // namespace vanta
