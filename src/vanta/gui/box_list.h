#pragma once

#include "vanta/core/mutex.h"
#include "vanta/core/vec.h"
#include "vanta/math/box.h"

#include <span>

namespace vanta {

/// Disjoint areas that wait to be redrawn. Any thread may add to the list; its lock is never held for more
/// than one pass over it, and adding never allocates.
class DirtyRectList {
public:
    /// A list that would outgrow this many boxes becomes their bounding box.
    static constexpr std::size_t capacity = 256;

    DirtyRectList();

    /// The new box is kept whole and older boxes are cut around it.
    void addRect(const box2i& rect);
    /// Appends the boxes to `result` and empties the list.
    void pullAllRectangles(Vec<box2i>& result);

private:
    UncheckedMutex lock_;
    Vec<box2i> rects_;
};

/// Appends to `filtered` disjoint boxes that cover the same area as `boxes`, which is used as scratch.
void removeOverlappingAreas(Vec<box2i>& boxes, Vec<box2i>& filtered);

/// Appends each area cut into rows of tiles, starting at the area's own top left.
void tileAreas(std::span<const box2i> areas, int maxWidth, int maxHeight, Vec<box2i>& tiles);

} // namespace vanta
