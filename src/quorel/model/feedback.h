#pragma once

#include "vanta/core/timed_fifo.h"

#include <array>
#include <cstdint>

namespace quorel {

/// Frames per second from the audio thread to the editor.
inline constexpr float feedbackRate = 24;

/// What the editor shows of the output.
struct FeedbackData {
    static constexpr int historyLength = 800;

    /// Rises by one for each frame offered; a gap is a frame that was dropped.
    std::int64_t frameCounter = 0;
    float sampleRate = 0;
    std::int32_t numInputs = 0;
    std::array<float, 2> peak = {};  ///< Left and right, as linear amplitudes.
    std::array<float, 2> level = {}; ///< Likewise.

    /// Two rings of output samples, taken at equal steps over the time of one frame.
    std::int32_t historyIndex = 0; ///< The oldest point.
    std::array<float, historyLength> historyL = {};
    std::array<float, historyLength> historyR = {};
};

/// The editor's end of the feedback path. The editor derives from it publicly, which is how the client finds
/// it.
class FeedbackReceiver {
public:
    /// Audio thread; never waits. Stamps `frame` and queues a copy, unless the editor is reading just then.
    void offerFeedback(FeedbackData& frame) {
        frame.frameCounter = frameCounter_++;
        feedbackQueue_.pushData(frame, feedbackRate);
    }

    /// For the editor to read from, on its animation tick.
    vanta::TimedFIFO<FeedbackData>& feedbackQueue() { return feedbackQueue_; }

protected:
    FeedbackReceiver() { feedbackQueue_.setup(queueCapacity); }
    ~FeedbackReceiver() = default;

private:
    static constexpr int queueCapacity = 8;

    vanta::TimedFIFO<FeedbackData> feedbackQueue_;
    std::int64_t frameCounter_ = 0;
};

} // namespace quorel
