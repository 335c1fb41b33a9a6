/*
 * Paints the trail and then the disc with its LEDs, straight from the geometry fields and the
 * current angle, without cached images. Each shape is drawn once per dirty rectangle, into maps
 * cropped to that rectangle and with the middle made relative to it. The pressed_ fade, advanced
 * in onAnimate(), drives the sinking of the disc as well as the place and colour of the LEDs.
 */
#include "vanta/pbrwidgets/knob.h"
#include "vanta/pbrwidgets/painting.h"

#include <cmath>

namespace vanta {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float bevelWidth = 5; ///< In pixels.
constexpr float topDepth = 65535;
constexpr float pressedTopDepth = 45000;
constexpr L16 hollowDepth{38400};
constexpr float hollowRadius = 0.6f; ///< Of the disc's.
constexpr float coneTipRadius = 2;   ///< In pixels.
constexpr float solidLEDFraction =
    0.714f; ///< The part of an LED's radius over which its material is unblended.

/// Rounds to 1/256 of a pixel. Such an offset adds to a centre exactly, so a shape comes out the same
/// whichever dirty rectangle it is drawn in.
vec2f snapped(float x, float y) {
    // For example, 3.3 becomes 845 / 256, about 3.3008.
    return {std::round(x * 256) / 256, std::round(y * 256) / 256};
}

} // namespace

void UIKnob::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                       DirtyRects dirtyRects) {
    // The trail goes first, so that the disc lies on top where an offset makes them overlap. A
    // derived knob can replace either part alone.
    if (hasTrail)
        drawTrail(diffuseMap, dirtyRects);
    drawKnob(diffuseMap, depthMap, materialMap, dirtyRects);
}

void UIKnob::drawTrail(ImageRef<RGBA> diffuseMap, DirtyRects dirtyRects) {
    const float radius = halfSide() * knobRadius;
    const vec2f offset = snapped(trailOffsetX * radius, trailOffsetY * radius);
    const float value = getValueAngle();
    const float base = getBaseAngle();
    // Sorting the two angles keeps the lit arc running upwards when the value is below the base.
    // With the default base, which equals the minimum, the first unlit arc has no length.
    const float litFrom = std::min(value, base);
    const float litTo = std::max(value, base);

    RGBA lit = hasAlternateTrail && value < base ? litTrailDiffuseAlt : litTrailDiffuse;
    if (isDragged())
        lit.a = std::uint8_t(std::min(2 * lit.a, 255));

    for (const box2i& area : dirtyRects) {
        const vec2f middle = relativeTo(area, center()) + offset;
        const auto fillArc = [&](float from, float to, RGBA color) {
            aaFillSector(diffuseMap.cropped(area), middle.x, middle.y, trailRadiusMin * halfSide(),
                         trailRadiusMax * halfSide(), from, to, color);
        };
        fillArc(getMinAngle(), litFrom, unlitTrailDiffuse);
        fillArc(litFrom, litTo, lit);
        fillArc(litTo, getMaxAngle(), unlitTrailDiffuse);
    }
}

void UIKnob::drawKnob(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                      DirtyRects dirtyRects) {
    const float radius = halfSide() * knobRadius;
    const float turn = rotation();
    RGBA color = knobDiffuse;
    // The alpha of knobDiffuse is never shown. Dragging is tested last because it overrides
    // hovering, even when its level is lower.
    color.a = overDisc_ ? discEmissiveHovered : discEmissive;
    if (isDragged())
        color.a = discEmissiveDragged;

    for (const box2i& area : dirtyRects) {
        const vec2f middle = relativeTo(area, center());
        // The LEDs come last, as they are painted over the disc in all three maps.
        drawDiscDepth(depthMap.cropped(area), middle);
        softDisc(diffuseMap.cropped(area), middle, radius - 1, radius, color);
        softDisc(materialMap.cropped(area), middle, radius - bevelWidth, radius, knobMaterial);
        drawLEDs(diffuseMap.cropped(area), depthMap.cropped(area), materialMap.cropped(area), middle, turn);
    }
}

void UIKnob::drawDiscDepth(ImageRef<L16> depthMap, vec2f middle) const {
    const float radius = halfSide() * knobRadius;
    // Half pressed, this is 55267.5, rounded to 55268. The hollow style does not use it and stays
    // still when pressed.
    const L16 top{std::uint16_t(std::lround(std::lerp(topDepth, pressedTopDepth, pressed_.value())))};
    switch (style) {
    case hollow:
        // The order matters: the first disc raises the whole area, and the second sinks the inner
        // part of it, leaving a rim.
        softDisc(depthMap, middle, hollowRadius * radius, radius, L16{std::uint16_t(topDepth)});
        softDisc(depthMap, middle, 0, hollowRadius * radius, hollowDepth);
        break;
    case bevelled: softDisc(depthMap, middle, radius - bevelWidth, radius, top); break;
    case dome: softDisc(depthMap, middle, 0, radius, top); break;
    case cone: aaSoftDisc(depthMap, middle.x, middle.y, coneTipRadius, radius, top); break;
    default: break;
    }
}

void UIKnob::drawLEDs(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                      vec2f middle, float turn) const {
    const float discRadius = halfSide() * knobRadius;
    const float pressed = pressed_.value();
    // Pressing draws the LEDs inwards, by default from 0.8 to 0.7 of the disc's radius.
    const float distance =
        discRadius * std::lerp(LEDDistanceFromCenter, LEDDistanceFromCenterDragged, pressed);
    const RGBA color = mixColors(LEDDiffuseUnlit, LEDDiffuseLit, pressed);

    // With no LEDs the loop does not run, so the division by numLEDs is never by zero.
    for (int i = 0; i < numLEDs; ++i) {
        const float step = 2 * pi * float(i) / float(numLEDs);
        // Angles run clockwise from the top and y grows downwards, so an angle of 0 gives (0,
        // -distance), straight up.
        const vec2f led =
            middle + snapped(std::sin(turn + step) * distance, -std::cos(turn + step) * distance);
        // 1 at the value and -1 opposite it, so the far side's LEDs shrink beyond `LEDRadiusMin`.
        const float nearness = 2 * std::abs(step - pi) / pi - 1;
        // The interpolation runs past its lower end: opposite the value it gives twice
        // LEDRadiusMin less LEDRadiusMax. With 0.1 and 0.3 that is -0.1, which the clamp turns
        // into an LED of no size.
        const float radius = std::max(0.0f, std::lerp(LEDRadiusMin, LEDRadiusMax, nearness)) * discRadius;
        softDisc(depthMap, led, 0, radius, L16{LEDDepth});
        softDisc(diffuseMap, led, 0, radius, color);
        softDisc(materialMap, led, solidLEDFraction * radius, radius, LEDMaterial);
    }
}

} // namespace vanta
