/*
 * Makes, compares and prints images for pixel tests. The stream operators are in the namespace of
 * the types they print, so that argument-dependent lookup finds them from a test framework.
 */
#pragma once

#include "vanta/graphics/owned_image.h"

#include <ostream>
#include <random>

namespace vanta {

template <class Component>
std::ostream& operator<<(std::ostream& out, const RGBAPixel<Component>& pixel) {
    // Unary plus promotes a byte-sized component to int; without it, 65 would print as the
    // character A.
    return out << '(' << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ')';
}

inline std::ostream& operator<<(std::ostream& out, const box2i& box) {
    return out << '(' << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ')';
}

} // namespace vanta

namespace testing_support {

template <class Pixel>
vanta::OwnedImage<Pixel> flatImage(int width, int height, Pixel value) {
    vanta::OwnedImage<Pixel> image(width, height);
    image.view().fill(value);
    return image;
}

/// Every byte is random, and the same for the same seed.
template <class Pixel>
vanta::OwnedImage<Pixel> noiseImage(int width, int height, unsigned seed = 1) {
    vanta::OwnedImage<Pixel> image(width, height);
    // The engine is seeded afresh here, and the conversion to a byte keeps the low eight bits of
    // each number. Alpha is random too.
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (std::byte& byte : std::as_writable_bytes(image.view().scanline(y)))
            byte = std::byte(random());
    return image;
}

/// For views of the same size.
template <class A, class B>
int countDifferentPixels(vanta::ImageRef<A> a, vanta::ImageRef<B> b) {
    int count = 0;
    // The bounds come from `a` alone, so a smaller `b` would be read outside its pixels.
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            count += a.at(x, y) != b.at(x, y);
    return count;
}

/// The box around the pixels that are not `ground`.
template <class Pixel>
vanta::box2i paintedBox(const vanta::OwnedImage<Pixel>& picture, Pixel ground) {
    // Grows by a 1 x 1 rectangle for each differing pixel. With none, the result is the
    // default-constructed box.
    vanta::box2i box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y) != ground)
                box = box.expand(vanta::box2i::rectangle(x, y, 1, 1));
    return box;
}

} // namespace testing_support
