/*
 * Keeps four slots ranked by how recently their mode was current, and sums the current one,
 * gliding to gain 1, with older ones gliding to 0. Ranks are settled before rendering, so a mode
 * change starts fading in the same block.
 */
#include "quorel/algos/pan_mixer.h"

namespace quorel {
namespace {

constexpr double inaudibleGain = 1e-8;

} // namespace

void PanMixer::initialize(float sampleRate) {
    if (sampleRate != sampleRate_) {
        sampleRate_ = sampleRate;
        for (int mode = 0; mode < numPanModes; ++mode)
            algorithms_.initialize(PanMode(mode), sampleRate);
    }
    for (Slot& each : slots_) {
        each.fade.initialize(sampleRate);
        occupy(each, PanMode::bypass);
    }
    slot(0).fade.jumpTo(1);
}

void PanMixer::occupy(Slot& slot, PanMode mode) {
    slot.mode = mode;
    slot.fade.jumpTo(0);
    // Tops the mode up to the common latency: micro shift at 44.1 kHz has 30 samples of its own
    // and gets 33 more.
    slot.delay.initialize(maxBlockFrames, latency - PanAlgorithms::ownLatency(mode, sampleRate_));
    algorithms_.initialize(mode, sampleRate_);
}

// A mode that still has a slot resumes from it. Any other takes the oldest slot, cutting off what that
// carried.
void PanMixer::setMode(PanMode mode) {
    std::size_t rank = 0;
    while (rank < numSlots - 1 && slot(rank).mode != mode)
        ++rank;
    std::rotate(ranking_.begin(), ranking_.begin() + rank, ranking_.begin() + rank + 1);
    // A mode other than bypass thus never holds two slots, which would run its single instance
    // twice in a block.
    if (slot(0).mode != mode)
        occupy(slot(0), mode);
}

void PanMixer::nextBuffer(StereoBlock block, const PanMixerParams& params) {
    setMode(params.mode);
    // Counts back from the oldest rank to the last audible one; a faded slot ranked before that
    // one is still rendered.
    std::size_t numFading = numSlots - 1;
    while (numFading > 0 && slot(numFading).fade.value() <= inaudibleGain)
        --numFading;
    if (numFading == 0)
        return render(slot(0), block, params, 1);

    // Taken before rank 0 overwrites the block.
    Scratch<Stereo> input(block);
    render(slot(0), block, params, 1);
    for (std::size_t rank = 1; rank <= numFading; ++rank) {
        Scratch<Stereo> fading(input.span());
        render(slot(rank), fading.span(), params, 0);
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] += fading[i];
    }
}

void PanMixer::render(Slot& slot, StereoBlock block, const PanMixerParams& params, double targetGain) {
    algorithms_.renderPan(block, slot.mode, params);
    slot.delay.nextBuffer(block);
    slot.fade.setTarget(targetGain);
    slot.fade.apply(block);
}

} // namespace quorel
