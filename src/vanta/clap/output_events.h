#pragma once

#include "vanta/clap/abi.h"
#include "vanta/client/midi.h"
#include "vanta/core/mutex.h"

#include <span>

namespace vanta::clap {

/// Carries the editor's gestures and value changes to the host, which collects them with a block or a flush.
class OutputEventQueue {
public:
    /// From the editor's threads.
    void enqueueParamBeginEdit(clap_id param) { enqueue({EventType::paramGestureBegin, param, 0}); }
    void enqueueParamChange(clap_id param, double value) { enqueue({EventType::paramValue, param, value}); }
    void enqueueParamEndEdit(clap_id param) { enqueue({EventType::paramGestureEnd, param, 0}); }

    /// Hands over the queued events, oldest first. Neither waits nor calls the heap: while an editor's thread
    /// holds the queue they stay in it, and that thread asks for a flush next.
    void processOutputEvents(const clap_output_events& out);

private:
    struct Edit {
        EventType type;
        clap_id param;
        double value;
    };

    void enqueue(Edit edit);

    UncheckedMutex eventLock_;
    Vec<Edit> queued_;
    Vec<Edit> leaving_; ///< Lets the host be called without the lock.
};

void pushMidiEvents(const clap_output_events& out, std::span<const MidiMessage> messages);

} // namespace vanta::clap
