#pragma once

#include "quorel/algos/band_splitter.h"
#include "quorel/algos/quorel2.h"

namespace quorel {

/// One binaural panner for the bass and another for the rest, so that the bass can stay in the middle and in
/// phase.
template <class Binaural>
class BasicTwoBandPan {
public:
    void initialize(float sampleRate) {
        splitter_.initialize(sampleRate, crossoverHz);
        bassPanner_.initialize(sampleRate);
        upperPanner_.initialize(sampleRate);
    }

    void nextBuffer(StereoBlock block, double pan, double width, double itd, double bassITD, double bassPan) {
        constexpr double bassWidth = 1;
        constexpr double spectral = 1;
        Scratch<Stereo> bass(block);
        splitter_.nextBuffer(bass.span(), block);
        bassPanner_.nextBuffer(bass.span(), bassPan, bassWidth, bassITD, spectral);
        upperPanner_.nextBuffer(block, pan, width, itd, spectral);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] += bass[i];
    }

private:
    static constexpr float crossoverHz = 235;

    BandSplitter splitter_;
    Binaural bassPanner_, upperPanner_;
};

using TwoBandPan = BasicTwoBandPan<Quorel2>;

} // namespace quorel
