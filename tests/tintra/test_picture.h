#pragma once

#include "tintra/image.h"

#include <random>

namespace tintra {

/// Flat stretches, and steps of every size in colour and in alpha, so that an encoder needs all its ops.
inline Image restlessPicture(PixelType type, int width, int height) {
    std::mt19937 random(1);
    const auto step = [&random](unsigned sizes) { return int(random() % 65536 - 32768) >> random() % sizes; };
    Image image;
    image.create(PixelType::rgba16, width, height);
    std::array<std::uint16_t, 4> pixel{};
    for (int i = 0, repeats = 0; i < width * height; ++i) {
        if (repeats-- <= 0) {
            const int shared = step(12);
            const int spread = int(random() % 16);
            for (std::size_t c = 0; c < 3; ++c)
                pixel[c] = std::uint16_t(spread == 15 ? pixel[0] : pixel[c] + shared + (step(1) >> spread));
            pixel[3] = std::uint16_t(pixel[3] + (random() % 3 == 0 ? step(10) : 0));
            repeats = random() % 20 == 0 ? std::abs(step(12)) / 16 % (width * height / 4) : 0;
        }
        std::memcpy(image.data() + i * sizeof pixel, pixel.data(), sizeof pixel);
    }
    image.convertTo(type);
    return image;
}

} // namespace tintra
