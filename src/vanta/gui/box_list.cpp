/*
 * Keeps sets of boxes free of overlap by cutting one box around another. The dirty list cuts the
 * boxes it holds around a new one under its lock, and falls back to a bounding box when room runs
 * short. The free functions do the same for a finished list without a lock, and split areas into
 * tiles. The order of boxes is not kept, because removal moves the last box into the gap.
 */
#include "vanta/gui/box_list.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace vanta {
namespace {

constexpr std::size_t maxPiecesOfACut = 4;

void replaceByLast(Vec<box2i>& boxes, std::size_t index) {
    boxes[index] = boxes.back();
    boxes.popBack();
}

/// Appends what is left of `box` around `hole`, which lies inside it.
void appendPiecesAround(const box2i& box, const box2i& hole, Vec<box2i>& pieces) {
    // Full-width strips above and below, and two pieces beside the hole. For a box from (0, 0) to
    // (10, 10) and a hole from (2, 2) to (4, 4) the areas are 20 + 4 + 12 + 60 = 96. Where the
    // hole touches an edge, the piece there is empty.
    for (const box2i& piece : {box2i{box.min.x, box.min.y, box.max.x, hole.min.y},
                               box2i{box.min.x, hole.min.y, hole.min.x, hole.max.y},
                               box2i{hole.max.x, hole.min.y, box.max.x, hole.max.y},
                               box2i{box.min.x, hole.max.y, box.max.x, box.max.y}}) {
        if (!piece.empty())
            pieces.pushBack(piece);
    }
}

/// Drops the later boxes that `boxes[index]` covers. When a later one only overlaps it, its pieces around
/// that one go to the end of the list and the result is false.
bool survivesLaterBoxes(Vec<box2i>& boxes, std::size_t index) {
    // A copy, since the list changes below.
    const box2i box = boxes[index];
    for (std::size_t other = index + 1; other < boxes.size();) {
        const box2i overlap = box.intersection(boxes[other]);
        if (overlap.empty()) {
            ++other;
        } else if (box.contains(boxes[other])) {
            replaceByLast(boxes, other);
        } else {
            appendPiecesAround(box, overlap, boxes);
            return false;
        }
    }
    return true;
}

} // namespace

DirtyRectList::DirtyRectList() {
    rects_.reserve(capacity);
}

void DirtyRectList::addRect(const box2i& rect) {
    if (rect.empty())
        return;
    const ScopedLock lock(lock_);
    for (std::size_t index = 0; index < rects_.size();) {
        const box2i listed = rects_[index];
        if (listed.contains(rect))
            return;
        // A cut adds at most three boxes net. From 252 it leads to 255 at most, so the final
        // `pushBack` still fits into 256.
        if (rects_.size() + maxPiecesOfACut > capacity) {
            rects_.assign(1,
                          std::accumulate(rects_.begin(), rects_.end(), rect, std::mem_fn(&box2i::expand)));
            return;
        }
        if (const box2i overlap = listed.intersection(rect); overlap.empty()) {
            ++index;
        } else {
            // `index` stays, so that the box moved here is tested too. The pieces no longer touch
            // `rect` and are passed over.
            replaceByLast(rects_, index);
            appendPiecesAround(listed, overlap, rects_);
        }
    }
    rects_.pushBack(rect);
}

void DirtyRectList::pullAllRectangles(Vec<box2i>& result) {
    result.reserve(result.size() + capacity); // So that nobody waits for the heap behind the lock.
    const ScopedLock lock(lock_);
    result.append(rects_);
    rects_.clear();
}

void removeOverlappingAreas(Vec<box2i>& boxes, Vec<box2i>& filtered) {
    // The size is read anew each time, because pieces appended on the way need their own turn.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (!boxes[index].empty() && survivesLaterBoxes(boxes, index))
            filtered.pushBack(boxes[index]);
    }
}

// Both limits must be positive, or the loops would not advance. With a `maxWidth` of 64, an area
// from x = 10 to 110 gives tiles 10 to 74 and 74 to 110.
void tileAreas(std::span<const box2i> areas, int maxWidth, int maxHeight, Vec<box2i>& tiles) {
    for (const box2i& area : areas) {
        for (int y = area.min.y; y < area.max.y; y += maxHeight) {
            for (int x = area.min.x; x < area.max.x; x += maxWidth)
                tiles.pushBack(
                    {x, y, std::min(x + maxWidth, area.max.x), std::min(y + maxHeight, area.max.y)});
        }
    }
}

} // namespace vanta
