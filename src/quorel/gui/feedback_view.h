#pragma once

#include "corvex/gui/level_meter.h"
#include "quorel/gui/phase_display.h"
#include "quorel/model/feedback.h"

namespace quorel {

/// Shows the audio thread's frames on the meter and the phase display, and silence once they stop coming.
class FeedbackView {
public:
    FeedbackView(corvex::UILevelMeter& meter, UIQuorelPhaseDisplay& phaseDisplay)
        : meter_(meter), phaseDisplay_(phaseDisplay) {}

    /// One animation tick of `dt` seconds; takes at most one frame.
    void update(vanta::TimedFIFO<FeedbackData>& queue, double dt);

private:
    void show(const FeedbackData& frame);

    corvex::UILevelMeter& meter_;
    UIQuorelPhaseDisplay& phaseDisplay_;
    FeedbackData lastFeedbackFrame_;
    std::int64_t lastFeedbackCounter_ = -1;
    double timeSinceFeedback_ = 0; ///< In seconds.
};

} // namespace quorel
