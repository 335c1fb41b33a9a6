#pragma once

#include "vanta/core/vec.h"

#include <algorithm>
#include <span>

namespace vanta {

/// Overlap-add resynthesis: segments that are started one by one and summed while they play.
template <class T>
class ShortTermReconstruction {
public:
    /// Stops every segment. Calls the heap only to grow.
    void initialize(int maxSimultaneousSegments, int maxSegmentLength) {
        const auto length = std::size_t(maxSegmentLength);
        segments_.assign(std::size_t(maxSimultaneousSegments), {});
        storage_.assign(segments_.size() * length, T{});
        for (std::size_t i = 0; i < segments_.size(); ++i)
            segments_[i].storage = storage_.span().subspan(i * length, length);
    }

    /// Room for the caller to fill, heard from the first sample of the next block. A segment must be free.
    std::span<T> startSegment(std::size_t length) {
        Segment* const segment = std::find_if(segments_.begin(), segments_.end(),
                                              [](const Segment& s) { return s.unplayed.empty(); });
        require(segment != segments_.end(), "every segment is still playing");
        return segment->unplayed = segment->storage.first(length);
    }

    void nextBuffer(std::span<T> output) {
        std::fill(output.begin(), output.end(), T{});
        for (Segment& segment : segments_) {
            const std::span<const T> due =
                segment.unplayed.first(std::min(output.size(), segment.unplayed.size()));
            for (std::size_t i = 0; i < due.size(); ++i)
                output[i] += due[i];
            segment.unplayed = segment.unplayed.subspan(due.size());
        }
    }

private:
    struct Segment {
        std::span<T> storage;
        std::span<T> unplayed;
    };

    Vec<Segment> segments_;
    Vec<T> storage_;
};

} // namespace vanta
