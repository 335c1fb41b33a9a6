/*
 * Copies the lighting fields to the compositor under one common gain, and leaves the three maps
 * untouched.
 */
#include "corvex/gui/pbr_tuning.h"

namespace corvex {

using namespace vanta;

void UIPBRTuning::onDrawPBR(ImageRef<RGBA>, ImageRef<L16>, ImageRef<RGBA>, DirtyRects) {
    constexpr float exposure = 1.4f;
    // With globalIntensity at 1, an ambientLight of 0.03 reaches the compositor as 0.042.
    const float gain = exposure * globalIntensity;
    compositor_.light1Color(gain * light1Intensity * light1Color);
    compositor_.light2Dir(normalized(light2Dir));
    compositor_.light2Color(gain * light2Intensity * light2Color);
    compositor_.light3Dir(normalized(light3Dir));
    compositor_.light3Color(gain * light3Intensity * light3Color);
    compositor_.ambientLight(gain * ambientLight);
    compositor_.skyboxAmount(gain * skyboxAmount);
}

} // namespace corvex
