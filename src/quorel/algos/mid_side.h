#pragma once

#include "quorel/algos/block.h"

namespace quorel {

/// Runs a panner on mid and side in place of left and right.
template <class Panner>
class MidSide {
public:
    void initialize(float sampleRate) { panner_.initialize(sampleRate); }

    template <class... Settings>
    void nextBuffer(StereoBlock block, Settings... settings) {
        for (Stereo& frame : block)
            frame = sumAndDifference(frame);
        panner_.nextBuffer(block, settings...);
        for (Stereo& frame : block)
            frame = sumAndDifference(frame) * 0.5;
    }

private:
    static Stereo sumAndDifference(Stereo x) { return swapped(x) + x * Stereo(1, -1); }

    Panner panner_;
};

} // namespace quorel
