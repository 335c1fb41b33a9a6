#pragma once

#include "vanta/client/midi.h"
#include "vanta/flp/abi.h"

#include <optional>

namespace vanta::flp {

/// Turns the voices that the host plays an instrument with into notes. Makes no heap call after construction.
class Voices {
public:
    struct Started {
        VoiceHandle handle;
        MidiMessage noteOn;
    };

    explicit Voices(std::size_t count);

    /// Nothing when the pitch is no MIDI note or every voice sounds.
    std::optional<Started> trigger(const TLevelParams& levels);
    /// The note-off, or nothing when no such voice sounds.
    std::optional<MidiMessage> release(VoiceHandle handle);

private:
    Vec<std::optional<int>> notes_; ///< By handle minus 1.
    Vec<std::size_t> free_;
};

} // namespace vanta::flp
