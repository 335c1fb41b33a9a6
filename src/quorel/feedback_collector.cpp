#include "quorel/feedback_collector.h"

#include <utility>

namespace quorel {

void FeedbackCollector::initialize(float sampleRate, int numInputs) {
    frame_.sampleRate = sampleRate;
    frame_.numInputs = numInputs;
    frame_.historyL = frame_.historyR = {};
    volumeTracker_.initialize(sampleRate);
    firstBlock_ = true;
    framePosition_ = 0;
    framePeriod_ = std::size_t(sampleRate / feedbackRate + 0.5f);
    historyStep_ = sampleRate * (1.0 / feedbackRate) / FeedbackData::historyLength;
    historyAccumulator_ = 0;
}

bool FeedbackCollector::nextBuffer(std::span<const float> left, std::span<const float> right) {
    bool due = std::exchange(firstBlock_, false);
    std::size_t captureIndex = 0;
    framePosition_ += left.size();
    if (framePosition_ >= framePeriod_) {
        framePosition_ %= framePeriod_;
        captureIndex = left.size() - 1 - framePosition_;
        due = true;
    }

    if (due && !left.empty())
        measure(left, right, captureIndex);
    else
        volumeTracker_.nextBuffer(left, right);
    recordHistory(left, right);
    return due;
}

void FeedbackCollector::measure(std::span<const float> left, std::span<const float> right,
                                std::size_t captureIndex) {
    const std::size_t split = captureIndex + 1;
    volumeTracker_.nextBuffer(left.first(split), right.first(split));
    frame_.peak = volumeTracker_.peaks();
    frame_.level = volumeTracker_.levels();
    volumeTracker_.nextBuffer(left.subspan(split), right.subspan(split));
}

void FeedbackCollector::recordHistory(std::span<const float> left, std::span<const float> right) {
    double accumulator = historyAccumulator_;
    int index = frame_.historyIndex;
    for (std::size_t i = 0; i < left.size(); ++i) {
        for (accumulator += 1; accumulator >= historyStep_; accumulator -= historyStep_) {
            frame_.historyL[index] = left[i];
            frame_.historyR[index] = right[i];
            if (++index == FeedbackData::historyLength)
                index = 0;
        }
    }
    historyAccumulator_ = accumulator;
    frame_.historyIndex = index;
}

} // namespace quorel
