/*
 * Traces everything reachable from the marked objects, then frees the rest and sets the size at
 * which the next collection is due.
 */
#include "wrenvm/heap.h"

#include <algorithm>

namespace wrenvm {

void Heap::mark(Object* object) {
    if (object && !object->marked) {
        object->marked = true;
        pending_.push_back(object);
    }
}

void Heap::mark(std::span<const Value> values) {
    for (const Value& value : values)
        mark(value.object());
}

void Heap::sweep() {
    size_ = 0;
    while (!pending_.empty()) {
        const Object* object = pending_.back();
        pending_.pop_back();
        object->trace(*this);
        size_ += object->footprint();
    }
    std::erase_if(objects_, [](const auto& object) { return !object->marked; });
    for (const auto& object : objects_)
        object->marked = false;
    // Dividing first works in whole hundreds: 1050 bytes at 50 percent give 1050 + 10 * 50 = 1550.
    threshold_ = std::max(configuration_.minHeapSize, size_ + size_ / 100 * configuration_.heapGrowthPercent);
}

} // namespace wrenvm
