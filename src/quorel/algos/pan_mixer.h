#pragma once

#include "quorel/algos/pan_algorithms.h"
#include "vanta/dsp/simple_delay.h"

namespace quorel {

/// Renders the current pan mode, cross-faded with up to three earlier ones and delayed to a common latency.
class PanMixer {
public:
    static constexpr int latency = 63;

    /// Reserves every mode's memory, so that nothing else calls the heap; at an unchanged rate neither does
    /// this. The first block afterwards starts a fade from the plain input.
    void initialize(float sampleRate);
    /// At most `maxBlockFrames`, in place.
    void nextBuffer(StereoBlock block, const PanMixerParams& params);

private:
    /// A mode keeps its state for as long as it has a slot, even after it has faded out and stands still.
    struct Slot {
        PanMode mode = PanMode::bypass;
        corvex::ClicklessGain<double> fade;
        vanta::SimpleDelay<Stereo> delay;
    };

    static constexpr std::size_t numSlots = 4;

    /// Rank 0 is the current mode, rank 1 the one before it.
    Slot& slot(std::size_t rank) { return slots_[ranking_[rank]]; }
    void setMode(PanMode mode);
    void occupy(Slot& slot, PanMode mode);
    void render(Slot& slot, StereoBlock block, const PanMixerParams& params, double targetGain);

    float sampleRate_ = 0;
    PanAlgorithms algorithms_;
    std::array<Slot, numSlots> slots_;
    std::array<std::size_t, numSlots> ranking_ = {0, 1, 2, 3};
};

} // namespace quorel
