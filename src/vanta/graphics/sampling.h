#pragma once

#include "vanta/graphics/image_ref.h"
#include "vanta/graphics/pixel_lanes.h"

#include <array>

namespace vanta {

// Reading an image, which must not be empty, between its pixels. The centre of pixel (0, 0) is at (0.5, 0.5)
// and the edges repeat. The result is `Float4` for four channels and `float` for one, in the pixel's own
// units.

template <class Pixel>
auto sampleBilinear(const ImageRef<Pixel>& image, float x, float y) {
    const float u = std::max(0.0f, x - 0.5f);
    const float v = std::max(0.0f, y - 0.5f);
    const int column = int(u);
    const int row = int(v);
    const float fx = u - float(column);
    const float fy = v - float(row);
    const int left = std::min(column, image.w - 1);
    const int right = std::min(left + 1, image.w - 1);
    const auto alongRow = [&](int index) {
        const Pixel* pixels = image.row(std::min(index, image.h - 1));
        return toLanes(pixels[left]) * (1 - fx) + toLanes(pixels[right]) * fx;
    };
    return alongRow(row) * (1 - fy) + alongRow(row + 1) * fy;
}

/// The Catmull-Rom weights of four neighbours, at `t` between the middle two.
inline Float4 catmullRomWeights(Float4 t) {
    const Float4 cubic(-0.5f, 1.5f, -1.5f, 0.5f);
    const Float4 square(1, -2.5f, 2, -0.5f);
    const Float4 linear(-0.5f, 0, 0.5f, 0);
    return ((cubic * t + square) * t + linear) * t + Float4(0, 1, 0, 0);
}

/// Catmull-Rom, for four channels. It overshoots at edges, so the result is limited to 0 ... 65535.
template <class Pixel>
Float4 sampleBicubic(const ImageRef<Pixel>& image, float x, float y) {
    struct Taps {
        std::array<int, 4> index;
        Float4 weights;
    };
    const auto tapsAround = [](float position, int size) {
        const float shifted = std::max(-1.0f, position + 0.5f);
        const int third = int(shifted);
        const auto inside = [&](int offset) { return std::clamp(third + offset, 0, size - 1); };
        return Taps{{inside(-2), inside(-1), inside(0), inside(1)},
                    catmullRomWeights(shifted - float(third))};
    };
    // Written around the second neighbour, so that a flat image gives its value exactly.
    const auto interpolate = [](const Taps& taps, auto valueAt) {
        const Float4 second = valueAt(taps.index[1]);
        return second + (valueAt(taps.index[0]) - second) * taps.weights[0] +
               (valueAt(taps.index[2]) - second) * taps.weights[2] +
               (valueAt(taps.index[3]) - second) * taps.weights[3];
    };
    const Taps columns = tapsAround(x, image.w);
    const Float4 value = interpolate(tapsAround(y, image.h), [&](int row) {
        return interpolate(columns,
                           [pixels = image.row(row)](int column) { return toLanes(pixels[column]); });
    });
    return clamp(value, 0.0f, 65535.0f);
}

} // namespace vanta
