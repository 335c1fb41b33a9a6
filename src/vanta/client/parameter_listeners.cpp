/*
 * Lets `notify` walk one copy of the list while a change is prepared in the other. Walkers
 * announce themselves in the copy's counter, and a changing thread flips the published index, then
 * waits for the old copy's counter to reach zero. That wait leaves the old copy free for the next
 * change to overwrite.
 */
#include "vanta/client/parameter_listeners.h"

#include "vanta/core/thread.h"

#include <algorithm>

namespace vanta {

template <class Change>
void ParameterListeners::publish(Change change) {
    const ScopedLock lock(changeLock_);
    const unsigned old = published_;
    List& next = copies_[old ^ 1].list;
    next.clear();
    next.append(copies_[old].list);
    change(next);
    published_ = old ^ 1;
    // A listener that added or removed one from inside its callback would wait here for its own
    // walk to end, forever.
    while (copies_[old].walkers != 0)
        yieldThread();
}

void ParameterListeners::add(IParameterListener* listener) {
    publish([listener](List& list) { list.pushBack(listener); });
}

void ParameterListeners::remove(IParameterListener* listener) {
    // A listener added twice is called twice, and one removal takes out just the first entry.
    publish([listener](List& list) {
        auto* found = std::find(list.begin(), list.end(), listener);
        if (found != list.end()) {
            *found = list.back();
            list.popBack();
        }
    });
}

ParameterListeners::Copy& ParameterListeners::enterPublishedCopy() {
    for (;;) {
        const unsigned index = published_;
        // Counted before the index is checked again; the other order would let a change finish
        // between the check and the count.
        ++copies_[index].walkers;
        // A change published in between may not have seen this walker: then the copy is not safe to read.
        if (published_ == index)
            return copies_[index];
        --copies_[index].walkers;
    }
}

void ParameterListeners::notify(Event event, Parameter& sender) {
    Copy& copy = enterPublishedCopy();
    for (IParameterListener* listener : copy.list)
        (listener->*event)(sender);
    --copy.walkers;
}

} // namespace vanta
