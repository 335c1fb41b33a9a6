#pragma once

#include "vanta/client/midi.h"
#include "vanta/client/plugin_info.h"
#include "vanta/core/mutex.h"

#include <optional>
#include <variant>

namespace vanta::vst2 {

/// The audio set-up as the host has asked for it.
struct Setup {
    float sampleRate = 44100;
    int maxFrames = 128;
    LegalIO hostChannels; ///< Not necessarily a legal layout.

    bool operator==(const Setup&) const = default;
};

/// Carries resets and MIDI from any of the host's threads to the audio thread, which never waits for it.
///
/// A reset undoes whatever came before it, so it replaces all that is waiting: a host that announces its
/// rate, block size and speakers one by one costs a single reset, and no flood of MIDI can push that out.
class LockedQueue {
public:
    using Message = std::variant<Setup, MidiMessage>;

    /// With a capacity of 0 all MIDI is dropped.
    explicit LockedQueue(std::size_t midiCapacity) : ring_(midiCapacity) {}

    void pushReset(const Setup& setup);
    /// When the queue is full, this replaces the oldest MIDI message.
    void pushMidi(MidiMessage message);
    /// The oldest message. Nothing when there is none, or while another thread is pushing.
    std::optional<Message> tryPop();

private:
    MidiMessage& slot(std::size_t fromOldest) { return ring_[(head_ + fromOldest) % ring_.size()]; }

    /// Lets nearly every block pass without touching the lock.
    std::atomic<bool> mayHoldMessages_ = false;
    UncheckedMutex lock_;
    std::optional<Setup> reset_;
    Vec<MidiMessage> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

} // namespace vanta::vst2
