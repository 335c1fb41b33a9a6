#pragma once

#include "vanta/graphics/image_resizer.h"
#include "vanta/gui/element.h"

namespace vanta {

enum class Alpha { straight, premultiplied };

/// Lays `picture`, with its top left corner at `origin`, over the dirty parts of `rawMap`.
void overlay(ImageRef<RGBA> rawMap, DirtyRects dirtyRects, ImageRef<const RGBA> picture, vec2i origin,
             Alpha alpha);

/// Turns straight alpha into premultiplied alpha.
void premultiply(ImageRef<RGBA> picture);

/// How the resampler is to read a colour picture.
constexpr ResizeChannels resizeChannelsFor(Alpha alpha) {
    return alpha == Alpha::straight ? ResizeChannels::srgb : ResizeChannels::srgbPremultiplied;
}

} // namespace vanta
