#pragma once

#include "tools/claphost/module.h"

#include <mutex>

namespace claphost {

/// Events on their way to or from a plug-in. Any thread may add or take; the first thousand cost no heap
/// call.
class EventList : vanta::Pinned {
public:
    /// Room for any event; the header says which it is.
    union Event {
        clap_event_header header;
        clap_event_note note;
        clap_event_param_value value;
        clap_event_param_gesture gesture;
        clap_event_transport transport;
        clap_event_midi midi;
    };

    EventList();

    void add(const clap_event_header& event);
    /// Empties the list into `events`, whose storage it keeps in exchange.
    void takeInto(std::vector<Event>& events);
    /// Empties the list into a text such as "begin 2, set 2 0.75, end 2, midi 90 3C 40 at 7".
    std::string takeText();

    /// The list as a plug-in adds to it.
    const clap_output_events& asOutput() const { return output_; }
    /// `events` as a plug-in reads them.
    static clap_input_events asInput(std::vector<Event>& events);

    static constexpr std::size_t reserved = 1000;

private:
    std::mutex lock_;
    std::vector<Event> events_;
    clap_output_events output_;
};

} // namespace claphost
