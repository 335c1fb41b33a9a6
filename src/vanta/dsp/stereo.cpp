/*
 * Pairs two channels of floats into frames of doubles: in the wide kernel, then four at a time,
 * then singly. One index runs through all three stages, so each starts where the last stopped.
 */
#include "vanta/dsp/stereo.h"

#include "vanta/dsp/stereo_wide.h"
#include "vanta/math/cpu.h"

namespace vanta {

void joinChannels(const float* left, const float* right, std::size_t frames, Stereo* out, bool wide) {
    std::size_t i = 0;
    if (wide && hasWideRegisters()) {
        // Rounded down to a multiple of four: of 11 frames the kernel takes 8, and the last loop
        // joins the other 3.
        i = frames / 4 * 4;
        wide::joinChannels(left, right, i, reinterpret_cast<double*>(out));
    }
    for (; i + 4 <= frames; i += 4) {
        const Float4 lefts = Float4::load(left + i), rights = Float4::load(right + i);
        const Float4 first = interleavedLow(lefts, rights), second = interleavedHigh(lefts, rights);
        out[i] = Stereo::fromLowLanes(first);
        out[i + 1] = Stereo::fromHighLanes(first);
        out[i + 2] = Stereo::fromLowLanes(second);
        out[i + 3] = Stereo::fromHighLanes(second);
    }
    for (; i < frames; ++i)
        out[i] = {left[i], right[i]};
}

} // namespace vanta
