/*
 * Constant tables that tell the script layer which fields of four stock widgets it can reach. Each
 * is built at compile time by describeClass, so it is ready before other globals run their
 * constructors. Scripts see the C++ field names as they are spelled here, so renaming a field
 * breaks the scripts that use it. A field's place in its list is the property index that the
 * generated accessors pass back.
 */
#include "vanta/wren/stock_exports.h"

#include "vanta/flatwidgets/window_resizer.h"
#include "vanta/pbrwidgets/image_knob.h"
#include "vanta/pbrwidgets/logo.h"

namespace vanta::exports {

constinit const ScriptExportClass windowResizer =
    describeClass<UIWindowResizer, &UIWindowResizer::color, &UIWindowResizer::colorHovered,
                  &UIWindowResizer::colorDragged, &UIWindowResizer::colorCannotResize,
                  &UIWindowResizer::failureDisplayTime>("vanta.flatwidgets.UIWindowResizer");

constinit const ScriptExportClass knob =
    describeClass<UIKnob, &UIKnob::knobRadius, &UIKnob::knobDiffuse, &UIKnob::knobMaterial, &UIKnob::style,
                  &UIKnob::numLEDs, &UIKnob::LEDRadiusMin, &UIKnob::LEDRadiusMax, &UIKnob::LEDDiffuseLit,
                  &UIKnob::LEDDiffuseUnlit, &UIKnob::LEDMaterial, &UIKnob::LEDDistanceFromCenter,
                  &UIKnob::LEDDistanceFromCenterDragged, &UIKnob::LEDDepth, &UIKnob::hasTrail,
                  &UIKnob::litTrailDiffuse, &UIKnob::unlitTrailDiffuse, &UIKnob::trailRadiusMin,
                  &UIKnob::trailRadiusMax, &UIKnob::trailOffsetX, &UIKnob::trailOffsetY,
                  &UIKnob::trailMinAngle, &UIKnob::trailBaseAngle, &UIKnob::trailMaxAngle,
                  &UIKnob::litTrailDiffuseAlt, &UIKnob::hasAlternateTrail, &UIKnob::animationTimeConstant,
                  &UIKnob::sensitivity, &UIKnob::steps>("vanta.pbrwidgets.UIKnob");

// With knob as the base, the indices run on past this list: 0 to 9 are the ten fields here, 10 is
// knobRadius and 37 is steps, the last.
constinit const ScriptExportClass imageKnob =
    describeClass<UIImageKnob, &UIImageKnob::drawToDiffuse, &UIImageKnob::drawToDepth,
                  &UIImageKnob::drawToMaterial, &UIImageKnob::emissive, &UIImageKnob::emissiveHovered,
                  &UIImageKnob::emissiveDragged, &UIImageKnob::oversampleTexture,
                  &UIImageKnob::diffuseInterpolation, &UIImageKnob::depthInterpolation,
                  &UIImageKnob::materialInterpolation>("vanta.pbrwidgets.UIImageKnob", &knob);

constinit const ScriptExportClass logo =
    describeClass<UILogo, &UILogo::animationTimeConstant, &UILogo::defaultEmissive, &UILogo::emissiveOn,
                  &UILogo::emissiveOff>("vanta.pbrwidgets.UILogo");

} // namespace vanta::exports
