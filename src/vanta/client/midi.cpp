/*
 * Keeps waiting messages in a binary heap, keyed by absolute frame and then by arrival number.
 * Offsets become absolute on the way in and relative again on the way out, so advancing the clock
 * touches no message that stays.
 */
#include "vanta/client/midi.h"

#include <algorithm>

namespace vanta {

// Reversed on purpose: the standard heap functions keep the greatest entry in front, which must be
// the earliest here.
bool MidiQueue::later(const Entry& a, const Entry& b) {
    return a.frame != b.frame ? a.frame > b.frame : a.order > b.order;
}

void MidiQueue::clear() {
    framesElapsed_ = 0;
    insertionCounter_ = 0;
    heap_.clear();
}

void MidiQueue::insertElement(MidiMessage message) {
    heap_.pushBack({framesElapsed_ + message.offset, insertionCounter_++, message});
    std::push_heap(heap_.begin(), heap_.end(), later);
}

MidiMessage MidiQueue::popMinElement() {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry earliest = heap_.back();
    heap_.popBack();
    earliest.message.offset = std::int32_t(std::max<std::int64_t>(earliest.frame - framesElapsed_, 0));
    return earliest.message;
}

// After `advance(64, ...)`, a message at offset 63 has been delivered, while one at 64 waits and
// comes out at offset 0 next time.
void MidiQueue::advance(int frames, Vec<MidiMessage>& due, int shift) {
    while (!empty() && heap_[0].frame < framesElapsed_ + frames) {
        MidiMessage message = popMinElement();
        message.offset += shift;
        due.pushBack(message);
    }
    // Moved last, because `popMinElement` counts offsets from the block's start.
    framesElapsed_ += frames;
}

} // namespace vanta
