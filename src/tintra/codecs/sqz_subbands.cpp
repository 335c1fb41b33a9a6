/*
 * Works out each subband's size, place and first step from the picture's size and level count, one
 * group of planes at a time and coarse to fine; a picture with one plane leaves the second group
 * empty.
 */
#include "tintra/codecs/sqz_subbands.h"

namespace tintra {

SqzSchedule::SqzSchedule(const SQZ_image_descriptor_t& image) {
    addPlanes(image, 0, 1);
    addPlanes(image, 1, image.numPlanes());
}

void SqzSchedule::addPlanes(const SQZ_image_descriptor_t& image, int firstPlane, int endPlane) {
    const int chromaDelay = image.subsampling ? 2 : 1;
    for (int level = 0; level < image.levels; ++level) {
        // Stage 0 is the finest. A width of 100 with 3 levels starts at stage 2, where it is 25:
        // the low half takes 13 columns and the high half 12, beginning at column 13.
        const int stage = image.levels - 1 - level;
        const int width = sqzHalved(image.width, stage);
        const int height = sqzHalved(image.height, stage);
        const std::size_t stageStride = image.rowSize() << stage;

        // Bands 0 to 3 are LL, HL, LH and HH; only the coarsest level keeps its LL.
        for (int band = level == 0 ? 0 : 1; band < 4; ++band) {
            const int highAcross = band & 1;
            const int highDown = band >> 1;
            for (int plane = firstPlane; plane < endPlane; ++plane)
                subbands_[count_++] = {
                    .width = (width + 1 - highAcross) / 2,
                    .height = (height + 1 - highDown) / 2,
                    .origin = std::size_t(highDown) * stageStride +
                              std::size_t(plane * image.width + highAcross * sqzHalved(width, 1)),
                    .rowStride = 2 * stageStride,
                    .startStep = level + highAcross + highDown + (plane > 0 ? chromaDelay : 0),
                };
        }
    }
}

} // namespace tintra
