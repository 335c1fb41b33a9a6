#include "quorel/feedback_collector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

    // The accumulator stays below one step more than a sample, which must fit a double's mantissa in units.
    constexpr int finest = 32;
    constexpr double mantissaRange = 9007199254740992.0; // 2^53
    historyFineness_ = -1;
    for (int k = 0; k <= finest && historyFineness_ < 0; ++k) {
        const double units = std::ldexp(historyStep_, k);
        if (units == std::floor(units) && std::ldexp(historyStep_ + 1, k) < mantissaRange)
            historyFineness_ = k;
    }
    historyStepUnits_ = historyFineness_ < 0 ? 0 : std::int64_t(std::ldexp(historyStep_, historyFineness_));
    historyUnits_ = 0;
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

// With counts in units of 2^-k samples, the accumulator after frame i of a block, were no step taken off, is
// a + (i + 1) u, and point j falls on the first frame where (i + 1) u reaches (j + 1) s - a. Counting frame
// by frame, a branch would guess wrong every few samples, as the points fall differently in each block.
void FeedbackCollector::recordHistory(std::span<const float> left, std::span<const float> right) {
    if (historyFineness_ < 0)
        return recordHistoryInSteps(left, right);
    const int k = historyFineness_;
    const std::int64_t unit = std::int64_t(1) << k;
    const std::int64_t step = historyStepUnits_;
    const std::int64_t reached = std::int64_t(left.size()) * unit;
    int index = frame_.historyIndex;
    std::int64_t needed = step - historyUnits_;
    while (needed <= reached) {
        // The points up to where the history wraps round, without a test for it at each.
        const auto points =
            int(std::min<std::int64_t>((reached - needed) / step + 1, FeedbackData::historyLength - index));
        for (const int end = index + points; index < end; ++index, needed += step) {
            const auto frame = std::size_t(((needed + unit - 1) >> k) - 1);
            frame_.historyL[index] = left[frame];
            frame_.historyR[index] = right[frame];
        }
        if (index == FeedbackData::historyLength)
            index = 0;
    }
    frame_.historyIndex = index;
    historyUnits_ = reached + step - needed;
}

void FeedbackCollector::recordHistoryInSteps(std::span<const float> left, std::span<const float> right) {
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
