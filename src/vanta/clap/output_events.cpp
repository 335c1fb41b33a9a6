/*
 * Moves edits from the editor's threads to the host through two lists. Enqueueing appends to one
 * under the lock; processing swaps it with the empty other one, then pushes the events with the
 * lock released. MIDI messages skip the queue and are pushed directly.
 */
#include "vanta/clap/output_events.h"

namespace vanta::clap {
namespace {

template <class Event>
void push(const clap_output_events& out, const Event& event) {
    out.try_push(&out, &event.header);
}

} // namespace

void OutputEventQueue::enqueue(Edit edit) {
    const ScopedLock lock(eventLock_);
    queued_.pushBack(edit);
}

void OutputEventQueue::processOutputEvents(const clap_output_events& out) {
    if (const ScopedTryLock lock{eventLock_})
        queued_.swap(leaving_);
    // If the lock was taken, this list is still empty from the last call and nothing is sent.
    for (const Edit& edit : leaving_) {
        if (edit.type == EventType::paramValue)
            push(out, paramValueEvent(edit.param, edit.value));
        else
            push(out, clap_event_param_gesture{headerOf<clap_event_param_gesture>(edit.type), edit.param});
    }
    leaving_.clear();
}

void pushMidiEvents(const clap_output_events& out, std::span<const MidiMessage> messages) {
    for (const MidiMessage& message : messages) {
        clap_event_midi event = {
            headerOf<clap_event_midi>(EventType::midi, std::uint32_t(message.offset)), 0, {}};
        const std::uint8_t bytes[] = {message.status, message.data1, message.data2};
        // Copies as many bytes as the message has. For a two-byte message the third stays zero.
        std::copy_n(bytes, message.length(), event.data);
        push(out, event);
    }
}

} // namespace vanta::clap
