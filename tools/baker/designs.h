#pragma once

#include "tools/baker/lettering.h"
#include "tools/baker/sheet.h"

namespace baker {

// background.cpp
Sheet background(const Typefaces& faces);

// light.cpp
Sheet skybox();
Sheet vignette();

// controls.cpp: what moves
Sheet knob();
Sheet faderCap();
/// `angle` is where the chevron points.
Sheet arrowKey(vanta::vec2i pixels, float angle);

// plates.cpp: what comes and goes with the mode
Sheet faderSlot();
Sheet ruler();
Sheet knobReadout();
Sheet faderReadout();
Sheet captionTab(vanta::vec2i pixels);

// emblems.cpp
Sheet makersLogo();
/// "Quorel", from `origin` on its baseline.
Shape wordmark(const Typefaces& faces, Point origin);

// mode_atlas.cpp
Sheet modeAtlas(const Typefaces& faces);

} // namespace baker
