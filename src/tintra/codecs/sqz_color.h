#pragma once

#include "tintra/codecs/sqz.h"

#include <array>

namespace tintra {

using SqzMatrix = std::array<std::array<int, 3>, 3>;

// The colour modes are defined by these integer matrices, in which 65536 stands for 1.

/// Oklab (L, a, b), in units of 1/4096 and with 1/2 taken off L, to the cube roots of the cone responses.
constexpr SqzMatrix sqzOklabToCones = {
    {{65536, 25974, 14143}, {65536, -6918, -4185}, {65536, -5864, -84638}}};
constexpr int sqzOklabOffset = 2048;
/// Cone responses to linear red, green and blue.
constexpr SqzMatrix sqzConesToRGB = {
    {{267169, -216771, 15137}, {-83127, 171030, -22368}, {-275, -46099, 111909}}};
/// The log-L1 planes, with an offset added to the first, to bytes of red, green and blue.
constexpr SqzMatrix sqzLogL1ToRGB = {{{33779, -52830, 19051}, {41184, 8188, -50317}, {38182, 37906, 37420}}};
constexpr int sqzLogL1Offset = 221;

/// Turns rows of samples into adjacent rows of grey or RGB bytes, from the top: the output may follow them in
/// one block.
void SQZ_color_process(const SQZ_image_descriptor_t& image, const std::int16_t* samples,
                       std::uint8_t* output);

} // namespace tintra
