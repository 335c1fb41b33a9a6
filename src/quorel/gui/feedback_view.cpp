/*
 * Passes feedback frames from the queue to the level meter and the phase display, and blanks both
 * once no new frame has come for a while. Only a frame with a higher counter than the last one
 * shown counts as new.
 */
#include "quorel/gui/feedback_view.h"

namespace quorel {
namespace {

constexpr double secondsUntilSilence = 1;

} // namespace

void FeedbackView::update(vanta::TimedFIFO<FeedbackData>& queue, double dt) {
    // The queue hands out the same frame until its time is over.
    const bool isNew = queue.readOldestDataAndDropSome({&lastFeedbackFrame_, 1}, dt) > 0 &&
                       lastFeedbackFrame_.frameCounter > lastFeedbackCounter_;
    if (isNew) {
        lastFeedbackCounter_ = lastFeedbackFrame_.frameCounter;
        timeSinceFeedback_ = 0;
        show(lastFeedbackFrame_);
    } else if (timeSinceFeedback_ <= secondsUntilSilence) {
        // Blanks once, as the time then stays over the limit until a new frame resets it. With
        // ticks of 0.4 s, that is the third: 1.2 > 1.
        timeSinceFeedback_ += dt;
        if (timeSinceFeedback_ > secondsUntilSilence)
            show({});
    }
}

void FeedbackView::show(const FeedbackData& frame) {
    const corvex::UILevelMeter::Levels channels[] = {{frame.peak[0], frame.level[0]},
                                                     {frame.peak[1], frame.level[1]}};
    meter_.sendValues(channels);

    const std::span<const float> left = frame.historyL;
    const std::span<const float> right = frame.historyR;
    // The history is a ring whose index is the next point to be overwritten, hence the oldest.
    // With an index of 3, points 3 to the end come first, then 0 to 2.
    const auto oldest = std::size_t(frame.historyIndex);
    phaseDisplay_.setLRContent(left.subspan(oldest), right.subspan(oldest), left.first(oldest),
                               right.first(oldest));
}

} // namespace quorel
