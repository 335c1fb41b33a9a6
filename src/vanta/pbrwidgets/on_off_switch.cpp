/*
 * Paints a parameter's on/off state as a rocker that lights up and tilts. onAnimate moves `state_`
 * towards the control's state and asks for a redraw when `advance` reports true. onDrawPBR then
 * has paintFace and tiltFace read that same `state_`, so light and tilt move in step.
 */
#include "vanta/pbrwidgets/on_off_switch.h"

#include "vanta/graphics/draw.h"
#include "vanta/gui/parameter_gestures.h"
#include "vanta/pbrwidgets/painting.h"

namespace vanta {
namespace {

constexpr int hoveredEmissive = 40;

} // namespace

// Only whether the wheel moved counts: each such event flips the value once, whatever the size or
// sign of the delta.
bool UIOnOffSwitch::onMouseWheel(int, int, int wheelDeltaX, int wheelDeltaY, MouseState) {
    if (wheelDeltaX != 0 || wheelDeltaY != 0) {
        const ScopedParamEdit edit(parameter());
        invertParamValue();
    }
    return true;
}

void UIOnOffSwitch::onAnimate(double dt, double /*time*/) {
    if (state_.advance(getState(), dt, animationTimeConstant))
        setDirtyWhole();
}

// Hovering or dragging adds 40 to the emissive alpha: by default 0 becomes 40 when off, and 200
// becomes 240 when on.
void UIOnOffSwitch::paintFace(ImageRef<RGBA> diffuse) const {
    const RGBA color = withMoreEmissive(mixColors(diffuseOff, diffuseOn, state_.value()),
                                        isMouseOver() || isDragged() ? hoveredEmissive : 0);
    if (drawDiffuse)
        diffuse.fill(color);
    else if (drawEmissive)
        fillEmissive(diffuse, color.a);
}

void UIOnOffSwitch::tiltFace(ImageRef<L16> depth, const box2i& face) const {
    if (drawBackgroundDepth)
        depth.fill({backgroundDepth});
    const auto slope = orientation == SwitchOrientation::vertical ? verticalSlope : horizontalSlope;
    // The two ends swap depths as the state goes from 0 to 1. At 0.5, with the default depths,
    // both are 15000 and the face is flat.
    slope(depth, face, mixDepths(depthHigh, depthLow, state_.value()),
          mixDepths(depthLow, depthHigh, state_.value()));
}

void UIOnOffSwitch::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                              DirtyRects dirtyRects) {
    const auto w = float(width());
    const auto h = float(height());
    const box2i face{roundToPixel(marginX * w), roundToPixel(marginY * h), roundToPixel((1 - marginX) * w),
                     roundToPixel((1 - marginY) * h)};
    for (const box2i& rect : dirtyRects) {
        if (const box2i part = rect.intersection(face); !part.empty()) {
            paintFace(diffuseMap.cropped(part));
            if (drawMaterial)
                materialMap.cropped(part).fill(material);
        }
        // The face is shifted into the cropped map's coordinates but not clipped, so a small dirty
        // rectangle gets its part of the full slope.
        if (drawDepth)
            tiltFace(depthMap.cropped(rect), {face.min - rect.min, face.max - rect.min});
    }
}

} // namespace vanta
