#pragma once

#include "tintra/codecs/sqz.h"

namespace tintra {

// The lifting steps of the LeGall 5/3 wavelet. No intermediate leaves 16 bits, so a row takes eight at a
// time.

/// floor((a + b) / 2): the prediction of an odd row.
constexpr std::int16_t sqzMeanDown(std::int16_t a, std::int16_t b) {
    return std::int16_t((a & b) + (std::int16_t(a ^ b) >> 1));
}

/// ceil((a + b) / 2): the prediction of an odd column. The format rounds the two directions differently.
constexpr std::int16_t sqzMeanUp(std::int16_t a, std::int16_t b) {
    return std::int16_t((a | b) - (std::int16_t(a ^ b) >> 1));
}

/// floor((a + b + 2) / 4): the update of an even sample.
constexpr std::int16_t sqzUpdate(std::int16_t a, std::int16_t b) {
    const std::int16_t mean = sqzMeanDown(a, b);
    return std::int16_t(mean - (mean >> 1));
}

/// Index -1 mirrors to 1, and index `size` to `size` - 2.
constexpr int sqzMirror(int index, int size) {
    return index < 0 ? -index : index >= size ? 2 * (size - 1) - index : index;
}

/// Turns the subbands of all planes into samples, in place. `scratch` holds width + 3 values.
void SQZ_idwt(const SQZ_image_descriptor_t& image, std::int16_t* coefficients, std::int16_t* scratch);

} // namespace tintra
