/*
 * Paints a picture, scaled to the element and cached until the size changes, into the diffuse map.
 */
#include "corvex/gui/diffuse_layer.h"

#include "vanta/gui/overlay.h"
#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

void UIDiffuseLayer::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16>, ImageRef<RGBA>,
                               DirtyRects dirtyRects) {
    if (!imageScaled_.hasSize(width(), height())) {
        imageScaled_.size(width(), height());
        ImageResizer::resize(image_, imageScaled_, ResizeChannels::independent);
    }
    overlay(diffuseMap, dirtyRects, imageScaled_, {}, Alpha::straight);
    // Covers each dirty rectangle whole, so the glow beneath is removed even where the picture is
    // transparent.
    for (const box2i& rect : dirtyRects)
        fillEmissive(diffuseMap.cropped(rect), 0);
}

} // namespace corvex
