#pragma once

#include "vanta/core/vec.h"
#include "vanta/graphics/pixel.h"

#include <span>

namespace vanta {

/// Colour stops, and the table of colours from position 0 to 1 that is built from them on demand.
class Gradient {
public:
    /// The position is clamped to [0, 1]. Stops at one position keep their order and make a hard step.
    void addStop(float position, RGBA color);
    void reset();

    int length() const { return int(stops_.size()); }
    bool isOpaque() const;

    /// Whether the table will be rebuilt when it is next asked for.
    bool hasChanged() const { return changed_; }

    /// From 32 to 1024 entries: the steeper the colours change, the more. Valid until the stops change.
    std::span<const RGBA> getLookup();
    int lutLength() { return int(getLookup().size()); }

private:
    struct Stop {
        RGBA color;
        float position;
    };

    void initLookup();
    int neededLength() const;

    Vec<Stop> stops_; ///< Sorted by position.
    Vec<RGBA> lookup_;
    bool changed_ = true;
};

} // namespace vanta
