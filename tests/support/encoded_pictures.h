#pragma once

#include "tools/encoders/encoders.h"
#include "vanta/graphics/owned_image.h"

namespace testing_support {

/// A view for the encoders, valid while `picture` is.
template <class Pixel>
tintra::Image encoderView(const vanta::OwnedImage<Pixel>& picture, tintra::PixelType type) {
    tintra::Image view;
    view.makeView(type, const_cast<Pixel*>(picture.row(0)), picture.width(), picture.height(),
                  int(picture.pitch()));
    return view;
}

/// The picture as a file without loss.
template <class Pixel>
encoders::ByteVector asPNG(const vanta::OwnedImage<Pixel>& picture) {
    using enum tintra::PixelType;
    const tintra::PixelType byPixelSize[] = {l8, l16, unknown, rgba8, unknown, unknown, unknown, rgba16};
    return encoders::encodePNG(encoderView(picture, byPixelSize[sizeof(Pixel) - 1]));
}

} // namespace testing_support
