/*
 * Blends a resized copy of the picture into the diffuse map, with a glow that fades in and out.
 * reflow() makes the copy at the element's size and has to run before drawing, which indexes it by
 * element coordinates. onAnimate() moves the fade and requests the redraws.
 */
#include "vanta/pbrwidgets/logo.h"

#include "vanta/graphics/image_resizer.h"
#include "vanta/window/browser.h"

#include <cmath>

namespace vanta {

void UILogo::reflow() {
    resized_.size(width(), height());
    // Starts from the untouched picture_ each time, so repeated resizing does not add up losses.
    ImageResizer::resize(picture_, resized_, ResizeChannels::independent);
}

Click UILogo::onMouseClick(int /*x*/, int /*y*/, MouseButton /*button*/, bool /*isDoubleClick*/,
                           MouseState /*state*/) {
    if (link.empty())
        return Click::unhandled;
    browseNoGC(link);
    return Click::startDrag;
}

void UILogo::onAnimate(double dt, double /*time*/) {
    // Dragging counts too, so the glow holds when the pointer leaves during a drag.
    if (glow_.advance(isDragged() || isMouseOver(), dt, animationTimeConstant))
        setDirtyWhole();
}

void UILogo::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> /*depthMap*/, ImageRef<RGBA> /*materialMap*/,
                       DirtyRects dirtyRects) {
    const auto emissive = int(std::lround(std::lerp(emissiveOff, emissiveOn, glow_.value())));
    for (const box2i& area : dirtyRects) {
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) {
                const RGBA logo = resized_.at(x, y);
                RGBA& pixel = diffuseMap.at(x, y);
                pixel = blendColor(logo, pixel, logo.a);
                // Scales the alpha left by the blend: 255 at an emissive of 40 gives (10200 + 128)
                // / 256 = 40, and defaultEmissive is added on top.
                pixel.a = std::uint8_t(std::min(defaultEmissive + (pixel.a * emissive + 128) / 256, 255));
            }
        }
    }
}

} // namespace vanta
