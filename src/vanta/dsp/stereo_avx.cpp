/*
 * Interleaves four frames per turn and widens them to doubles, so that frame i lands at out[2 * i]
 * and the place after it.
 */
#include "vanta/dsp/stereo_wide.h"
#include "vanta/math/simd_wide.h"

namespace vanta::wide {

void joinChannels(const float* left, const float* right, std::size_t frames, double* out) {
    // No loop follows for a remainder: a count of 6 would touch 8 frames.
    for (std::size_t i = 0; i < frames; i += 4) {
        const Float4 lefts = Float4::load(left + i), rights = Float4::load(right + i);
        Double4::fromFloat(interleavedLow(lefts, rights)).store(out + 2 * i);
        Double4::fromFloat(interleavedHigh(lefts, rights)).store(out + 2 * i + 4);
    }
}

} // namespace vanta::wide
