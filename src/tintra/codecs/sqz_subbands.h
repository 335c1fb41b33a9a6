#pragma once

#include "tintra/codecs/sqz.h"

#include <array>

namespace tintra {

/// Where one subband lies among the coefficients, and when its first bits come. Within a plane the low
/// and high halves of a row stand side by side, while low and high rows stay interleaved.
struct SqzSubband {
    int width = 0;
    int height = 0;
    std::size_t origin = 0;    ///< Index of position (0, 0).
    std::size_t rowStride = 0; ///< Coefficients from one of its rows to the next.
    int startStep = 0;

    std::size_t size() const { return std::size_t(width) * std::size_t(height); }
};

/// All the subbands of a picture, in the order in which every step of the schedule visits them: the first
/// plane from coarse to fine, then the two chroma planes side by side.
class SqzSchedule {
public:
    static constexpr std::size_t maxSubbands = 3 * (1 + 3 * std::size_t(sqzMaxLevels));
    /// The last subband starts at step levels + 3, and has at most 15 bit planes.
    static constexpr int numSteps = sqzMaxLevels + 3 + 15;

    explicit SqzSchedule(const SQZ_image_descriptor_t& image);

    std::span<const SqzSubband> subbands() const { return {subbands_.data(), count_}; }

    /// Calls `visit(index, isFirstVisit)` for each started subband, step after step, until it returns false.
    template <class Visit>
    void run(Visit visit) const {
        for (int step = 0; step < numSteps; ++step)
            for (std::size_t i = 0; i < count_; ++i)
                if (subbands_[i].startStep <= step && !visit(i, subbands_[i].startStep == step))
                    return;
    }

private:
    void addPlanes(const SQZ_image_descriptor_t& image, int firstPlane, int endPlane);

    std::array<SqzSubband, maxSubbands> subbands_;
    std::size_t count_ = 0;
};

/// A side of the picture after being halved `times` times, rounding up.
constexpr int sqzHalved(int side, int times) {
    return (side + (1 << times) - 1) >> times;
}

/// Packs bits 0, 2, 4, ... together.
constexpr int sqzEvenBits(std::uint32_t bits) {
    bits &= 0x55555555;
    bits = (bits | bits >> 1) & 0x33333333;
    bits = (bits | bits >> 2) & 0x0F0F0F0F;
    bits = (bits | bits >> 4) & 0x00FF00FF;
    return int((bits | bits >> 8) & 0xFFFF);
}

struct SqzPosition {
    std::uint16_t x;
    std::uint16_t y;

    bool operator==(const SqzPosition&) const = default;
};

/// Writes the width x height positions of a subband in the order of the scan.
void SQZ_scan(SqzScan scan, int width, int height, SqzPosition* positions);

} // namespace tintra
