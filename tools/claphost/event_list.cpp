/*
 * Queues events of mixed kinds between threads and presents them through CLAP's C tables of
 * callbacks. `add` copies an event in under the lock, and `takeInto` hands the whole batch over by
 * swapping vectors. Events keep the order in which they were added; nothing sorts them by time.
 */
#include "tools/claphost/event_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace claphost {
namespace {

std::string describe(const EventList::Event& event) {
    char text[64];
    const std::uint8_t* bytes = event.midi.data;
    if (event.header.type == EventType::paramValue)
        std::snprintf(text, sizeof text, "set %u %g", event.value.param_id, event.value.value);
    else if (event.header.type == EventType::paramGestureBegin)
        std::snprintf(text, sizeof text, "begin %u", event.gesture.param_id);
    else if (event.header.type == EventType::paramGestureEnd)
        std::snprintf(text, sizeof text, "end %u", event.gesture.param_id);
    else if (event.header.type == EventType::midi)
        std::snprintf(text, sizeof text, "midi %02X %02X %02X at %u", bytes[0], bytes[1], bytes[2],
                      event.header.time);
    else
        std::snprintf(text, sizeof text, "type %d", int(event.header.type));
    return text;
}

std::vector<EventList::Event>& eventsOf(const clap_input_events* list) {
    return *static_cast<std::vector<EventList::Event>*>(list->ctx);
}

} // namespace

// `output_` carries this object's address to the plug-in, so the list must stay where it was
// built.
EventList::EventList()
    : output_{this, [](const clap_output_events* self, const clap_event_header* event) {
                  static_cast<EventList*>(self->ctx)->add(*event);
                  return true;
              }} {
    events_.reserve(reserved);
}

void EventList::add(const clap_event_header& event) {
    const std::scoped_lock lock(lock_);
    // Reads `size` bytes from the header's address, so `event` must be the start of a complete
    // event, not a copy of its header alone. Longer events are cut to the slot.
    std::memcpy(&events_.emplace_back(), &event, std::min<std::size_t>(event.size, sizeof(Event)));
}

void EventList::takeInto(std::vector<Event>& events) {
    events.clear();
    const std::scoped_lock lock(lock_);
    // The list goes on with the caller's storage, so a caller that wants later calls of `add` to
    // stay off the heap reserves room beforehand, as `takeText` does.
    events.swap(events_);
}

std::string EventList::takeText() {
    std::vector<Event> events;
    events.reserve(reserved);
    takeInto(events);
    std::string text;
    for (const Event& event : events)
        text += (text.empty() ? "" : ", ") + describe(event);
    return text;
}

// The result points at `events`, which must outlive it and stay unchanged while the plug-in reads.
clap_input_events EventList::asInput(std::vector<Event>& events) {
    return {
        .ctx = &events,
        .size = [](const clap_input_events* self) { return std::uint32_t(eventsOf(self).size()); },
        .get = [](const clap_input_events* self, std::uint32_t index) -> const clap_event_header* {
            return &eventsOf(self)[index].header;
        },
    };
}

} // namespace claphost
