#pragma once

#include "vanta/vst3/abi.h"

#include <optional>

namespace vanta::vst3 {

/// A normalized value at a frame of the block.
struct Point {
    std::int32_t offset = 0;
    double value = 0;
};

/// Goes once through a host's queue, leaving out the points that the host fails to give.
class PointReader {
public:
    explicit PointReader(IParamValueQueue& queue) : queue_(&queue), count_(queue.getPointCount()) {}

    std::optional<Point> next();
    /// The last of the points not yet read.
    std::optional<Point> last();

private:
    IParamValueQueue* queue_;
    std::int32_t count_;
    std::int32_t index_ = 0;
};

/// Calls `visit(ParamID, PointReader)` for each queue of a block's changes, which may be null.
template <class Visit>
void forEachQueue(IParameterChanges* changes, Visit visit) {
    const std::int32_t count = changes != nullptr ? changes->getParameterCount() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        if (IParamValueQueue* queue = changes->getParameterData(i))
            visit(queue->getParameterId(), PointReader(*queue));
    }
}

/// One parameter's course through a block: straight lines from the value that it had before the block through
/// the host's points, and level after the last. It reads the queue as it goes, and so needs no memory.
class Ramp {
public:
    Ramp(PointReader points, double valueBefore) : points_(points), to_{-1, valueBefore} {}

    /// `frame` is at least 0, and at least that of the previous call.
    double valueAt(int frame);
    /// Of the last point, even if that lies beyond the block. Ends the ramp.
    double finalValue() { return points_.last().value_or(to_).value; }

private:
    PointReader points_;
    Point from_;
    Point to_;
};

} // namespace vanta::vst3
