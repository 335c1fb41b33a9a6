/*
 * Undoes the wavelet transform in place, stage by stage from the coarsest, since the output of
 * each stage is the low band of the next. Within a stage the vertical steps on a row come before
 * its horizontal one, and one scratch row serves all planes.
 */
#include "tintra/codecs/sqz_wavelet.h"

#include "tintra/codecs/sqz_subbands.h"

#include <algorithm>

namespace tintra {
namespace {

void undoUpdate(std::int16_t* __restrict even, const std::int16_t* before, const std::int16_t* after,
                std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        even[i] = std::int16_t(even[i] - sqzUpdate(before[i], after[i]));
}

void undoPrediction(std::int16_t* __restrict odd, const std::int16_t* above, const std::int16_t* below,
                    std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        odd[i] = std::int16_t(odd[i] + sqzMeanDown(above[i], below[i]));
}

void inverseRow(std::int16_t* __restrict row, std::size_t width, std::int16_t* __restrict scratch) {
    const std::size_t numEven = (width + 1) / 2;
    const std::size_t numOdd = width / 2;
    // The two halves, each with its mirrored ends beside it.
    std::int16_t* const even = scratch;
    // The scratch row holds the evens, one mirrored even, one mirrored high value, the high values
    // and another mirrored one: for a width of 5 that is 3 + 1 + 1 + 2 + 1 = 8, or width + 3.
    std::int16_t* const high = scratch + numEven + 2;
    std::copy_n(row, numEven, even);
    std::copy_n(row + numEven, numOdd, high);
    high[-1] = high[0];
    high[numOdd] = high[numOdd - 1];
    // The evens must be restored first, because the predictions below average them.
    undoUpdate(even, high - 1, high, numEven);
    even[numEven] = even[numEven - 1];

    for (std::size_t n = 0; n < numOdd; ++n) {
        row[2 * n] = even[n];
        row[2 * n + 1] = std::int16_t(high[n] + sqzMeanUp(even[n], even[n + 1]));
    }
    if (numEven > numOdd)
        row[width - 1] = even[numOdd];
}

/// One sweep down the region: each row is finished as soon as its neighbours have read it, while it is in
/// cache.
void inverseStage(std::int16_t* plane, std::size_t stride, std::size_t width, int height,
                  std::int16_t* scratch) {
    const auto row = [=](int y) { return plane + std::size_t(sqzMirror(y, height)) * stride; };
    undoUpdate(row(0), row(-1), row(1), width);
    for (int y = 0; y < height; y += 2) {
        // The prediction of row y + 1 needs both even neighbours updated, and this update needs
        // the high rows y + 1 and y + 3 as they were stored. Rows y + 1 and y may go through
        // inverseRow only afterwards.
        if (y + 2 < height)
            undoUpdate(row(y + 2), row(y + 1), row(y + 3), width);
        if (y + 1 < height) {
            undoPrediction(row(y + 1), row(y), row(y + 2), width);
            inverseRow(row(y + 1), width, scratch);
        }
        inverseRow(row(y), width, scratch);
    }
}

} // namespace

void SQZ_idwt(const SQZ_image_descriptor_t& image, std::int16_t* coefficients, std::int16_t* scratch) {
    for (int stage = image.levels - 1; stage >= 0; --stage)
        for (int plane = 0; plane < image.numPlanes(); ++plane)
            inverseStage(coefficients + plane * image.width, image.rowSize() << stage,
                         std::size_t(sqzHalved(image.width, stage)), sqzHalved(image.height, stage), scratch);
}

} // namespace tintra
