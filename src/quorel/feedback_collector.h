#pragma once

#include "corvex/dsp/volume_tracker.h"
#include "quorel/model/feedback.h"

#include <algorithm>
#include <cstdint>

namespace quorel {

/// Watches the output on the audio thread and assembles the editor's feedback frame.
class FeedbackCollector {
public:
    void initialize(float sampleRate, int numInputs);

    /// True when a frame falls due in this block, as one does in the first block after `initialize`.
    /// A block is at most `longestBlock` frames, shorter than the time between frames. Where `withHistory`
    /// is false, the history's points are counted but not taken: it spans the time between two frames, so
    /// from the second frame after it is taken again, it is as it would have been.
    bool nextBuffer(std::span<const float> left, std::span<const float> right, bool withHistory);
    std::size_t longestBlock() const { return std::max<std::size_t>(framePeriod_, 2) - 1; }

    FeedbackData& frame() { return frame_; }

private:
    void measure(std::span<const float> left, std::span<const float> right, std::size_t captureIndex);
    void recordHistory(std::span<const float> left, std::span<const float> right);
    /// `recordHistory` frame by frame, for a step of no short binary form; without `left` and `right`, the
    /// points are only counted.
    void stepHistory(std::size_t frames, const float* left, const float* right);
    /// Where the history's next point falls after `frames` more, as recording them would leave it.
    void passHistory(std::size_t frames);

    FeedbackData frame_;
    corvex::VolumeTracker volumeTracker_;
    bool firstBlock_ = true;
    std::size_t framePosition_ = 0; ///< Samples since the last frame.
    std::size_t framePeriod_ = 1;
    double historyStep_ = 1;        ///< Samples per history point.
    double historyAccumulator_ = 0; ///< Samples since the last history point, without k.
    /// k, when the step is a whole number of 2^-k samples: the accumulator's arithmetic is then exact, and
    /// where a block's points fall can be worked out rather than counted. Otherwise -1.
    int historyFineness_ = -1;
    /// With k: the step, and the accumulator, in units of 2^-k samples.
    std::int64_t historyStepUnits_ = 0;
    std::int64_t historyUnits_ = 0;
};

} // namespace quorel
