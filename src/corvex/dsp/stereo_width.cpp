/*
 * Scales the difference between left and right by a width that glides towards each block's target,
 * and leaves their sum alone.
 */
#include "corvex/dsp/stereo_width.h"

namespace corvex {

void StereoWidth::initialize(double sampleRate) {
    constexpr double glideSeconds = 0.05;
    constexpr double epsilon = 1e-5;
    width_.initialize(1, glideSeconds, epsilon, sampleRate);
    initialised_ = false;
}

void StereoWidth::nextBuffer(vanta::StereoBlock block, double width) {
    if (!initialised_)
        width_.jumpTo(width);
    initialised_ = true;
    width_.setTarget(width);
    if (width_.settled() && width == 1)
        return;

    SettlingSmoother smoother = width_;
    for (vanta::Stereo& frame : block) {
        const vanta::Stereo other = swapped(frame);
        // From left 1 and right 0, width 0 gives 0.5 on both sides, and width 2 gives 1.5 and
        // -0.5.
        frame = ((frame + other) + (frame - other) * smoother.nextValue()) * 0.5;
    }
    width_ = smoother;
}

} // namespace corvex
