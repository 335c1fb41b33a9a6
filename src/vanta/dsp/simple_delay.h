#pragma once

#include "vanta/dsp/delayline.h"

#include <algorithm>

namespace vanta {

/// A fixed delay of a whole number of frames. `Frame` holds all channels.
template <class Frame>
class SimpleDelay {
public:
    void initialize(int maxFrames, int delaySamples) {
        delay_ = delaySamples;
        line_.resize(maxFrames + delaySamples);
    }

    void nextBuffer(std::span<Frame> block) {
        if (delay_ == 0)
            return;
        line_.feedBuffer(block);
        std::copy_n(line_.lastBlock(block.size()) - delay_, block.size(), block.begin());
    }

private:
    Delayline<Frame> line_;
    int delay_ = 0;
};

} // namespace vanta
