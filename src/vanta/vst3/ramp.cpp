/*
 * Reads a host's queue point by point and interpolates between the two points around a frame.
 */
#include "vanta/vst3/ramp.h"

namespace vanta::vst3 {

std::optional<Point> PointReader::next() {
    while (index_ < count_) {
        Point point;
        if (queue_->getPoint(index_++, point.offset, point.value) == Result::ok)
            return point;
    }
    return std::nullopt;
}

std::optional<Point> PointReader::last() {
    std::optional<Point> last;
    while (const std::optional<Point> point = next())
        last = point;
    return last;
}

double Ramp::valueAt(int frame) {
    while (frame >= to_.offset) {
        const std::optional<Point> point = points_.next();
        if (!point)
            return to_.value;
        from_ = to_;
        to_ = *point;
    }
    // The offsets differ, as from_ is at or before the frame and to_ after it. From 0.2 at -1 to
    // 0.7 at 9, frame 0 gives 0.25.
    const double slope = (to_.value - from_.value) / (double(to_.offset) - from_.offset);
    return frame * slope + (from_.value - from_.offset * slope);
}

} // namespace vanta::vst3
