/*
 * Declares an accessor for each embedded file, grouped into background maps, widget strips, other
 * pictures, and fonts with the script; callers get the file's bytes and decode them themselves.
 */
#pragma once

#include "vanta/core/bytes.h"

/// The editor's embedded files; room.cmake says which each is.
namespace quorel::assets {

vanta::Bytes baseColor();
vanta::Bytes emissive();
vanta::Bytes material();
vanta::Bytes depth();
vanta::Bytes skybox();

vanta::Bytes sliderHandle();
vanta::Bytes knob();
vanta::Bytes subslider();
vanta::Bytes sublabel();
vanta::Bytes sublabelTitle();
vanta::Bytes arrowUp();
vanta::Bytes arrowDown();
vanta::Bytes strips();
vanta::Bytes tabSide();
vanta::Bytes tabMiddle();

vanta::Bytes modeAtlas();
// Premultiplied by its loader after decoding, unlike the mode atlas.
vanta::Bytes rawLayer();
vanta::Bytes logo();

vanta::Bytes fontSemibold();
vanta::Bytes fontBold();
vanta::Bytes pluginScript();

} // namespace quorel::assets
