/*
 * Instantiates the shared six-point kernel for eight-float registers, reading eight frames per
 * call.
 */
#include "vanta/dsp/six_point_kernel.h"
#include "vanta/math/simd_wide.h"

namespace vanta::wide {

void readEightFrames(const float* now, int whole, const float* delays, float* samples) {
    sixpoint::readFrames(now, whole, Float8::load(delays)).store(samples);
}

} // namespace vanta::wide
