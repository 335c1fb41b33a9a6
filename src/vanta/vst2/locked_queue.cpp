/*
 * Pushing threads wait for the lock, while `tryPop` only tries it. A waiting reset comes out
 * before the MIDI, which must have arrived after it.
 */
#include "vanta/vst2/locked_queue.h"

namespace vanta::vst2 {

void LockedQueue::pushReset(const Setup& setup) {
    const ScopedLock lock(lock_);
    reset_ = setup;
    count_ = 0;
    mayHoldMessages_ = true;
}

void LockedQueue::pushMidi(MidiMessage message) {
    if (ring_.empty())
        return;
    const ScopedLock lock(lock_);
    slot(count_) = message;
    // In a full ring of 4, `slot(4)` is `slot(0)`: the oldest was overwritten, so `head_` moves
    // on.
    ++(count_ < ring_.size() ? count_ : head_);
    mayHoldMessages_ = true;
}

std::optional<LockedQueue::Message> LockedQueue::tryPop() {
    if (!mayHoldMessages_)
        return std::nullopt;
    const ScopedTryLock lock(lock_);
    if (!lock)
        return std::nullopt;
    if (reset_)
        return *std::exchange(reset_, std::nullopt);
    if (count_ == 0) {
        // Cleared under the lock, or it could wipe out the flag of a push in between.
        mayHoldMessages_ = false;
        return std::nullopt;
    }
    const MidiMessage oldest = slot(0);
    ++head_;
    --count_;
    return oldest;
}

} // namespace vanta::vst2
