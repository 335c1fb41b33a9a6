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

bool FeedbackCollector::nextBuffer(std::span<const float> left, std::span<const float> right,
                                   bool withHistory) {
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
    if (withHistory)
        recordHistory(left, right);
    else
        passHistory(left.size());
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
        return stepHistory(left.size(), left.data(), right.data());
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
        // The frame is the quotient rounded up, less one: (needed - 1) / 2^k rounded down. Two points a
        // turn, counted up to zero from below, as the loop's own steps cost about as much as a point's.
        float* const endL = frame_.historyL.data() + index + points;
        float* const endR = frame_.historyR.data() + index + points;
        std::int64_t lastUnit = needed - 1;
        std::ptrdiff_t i = -std::ptrdiff_t(points);
        if (points % 2 != 0) {
            endL[i] = left[std::size_t(lastUnit >> k)];
            endR[i] = right[std::size_t(lastUnit >> k)];
            lastUnit += step;
            ++i;
        }
        for (; i != 0; i += 2, lastUnit += 2 * step) {
            const auto first = std::size_t(lastUnit >> k), second = std::size_t((lastUnit + step) >> k);
            endL[i] = left[first];
            endR[i] = right[first];
            endL[i + 1] = left[second];
            endR[i + 1] = right[second];
        }
        index += points;
        needed = lastUnit + 1;
        if (index == FeedbackData::historyLength)
            index = 0;
    }
    frame_.historyIndex = index;
    historyUnits_ = reached + step - needed;
}

void FeedbackCollector::passHistory(std::size_t frames) {
    if (historyFineness_ < 0)
        return stepHistory(frames, nullptr, nullptr);
    const std::int64_t step = historyStepUnits_;
    const std::int64_t reached = std::int64_t(frames) << historyFineness_;
    const std::int64_t needed = step - historyUnits_;
    const std::int64_t points = needed <= reached ? (reached - needed) / step + 1 : 0;
    frame_.historyIndex = int((frame_.historyIndex + points) % FeedbackData::historyLength);
    historyUnits_ = reached + step - (needed + points * step);
}

void FeedbackCollector::stepHistory(std::size_t frames, const float* left, const float* right) {
    double accumulator = historyAccumulator_;
    int index = frame_.historyIndex;
    for (std::size_t i = 0; i < frames; ++i) {
        for (accumulator += 1; accumulator >= historyStep_; accumulator -= historyStep_) {
            if (left != nullptr) {
                frame_.historyL[index] = left[i];
                frame_.historyR[index] = right[i];
            }
            if (++index == FeedbackData::historyLength)
                index = 0;
        }
    }
    historyAccumulator_ = accumulator;
    frame_.historyIndex = index;
}

} // namespace quorel
