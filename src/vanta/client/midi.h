#pragma once

#include "vanta/core/vec.h"

#include <cstdint>

namespace vanta {

/// The high nibble of a channel message's status byte.
enum class MidiKind : std::uint8_t {
    noteOff = 0x80,
    noteOn = 0x90,
    polyPressure = 0xA0,
    controlChange = 0xB0,
    programChange = 0xC0,
    channelPressure = 0xD0,
    pitchBend = 0xE0,
};

struct MidiMessage {
    std::int32_t offset = 0; ///< Frames from the start of the block.
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    static constexpr MidiMessage make(int offset, MidiKind kind, int channel, int data1, int data2) {
        return {offset, std::uint8_t(int(kind) | (channel & 0x0F)), std::uint8_t(data1), std::uint8_t(data2)};
    }

    constexpr MidiKind kind() const { return MidiKind(status & 0xF0); }
    constexpr int channel() const { return status & 0x0F; }

    /// The bytes of a channel message, status included: 2 or 3. Any other message has 0.
    constexpr int length() const {
        if (kind() < MidiKind::noteOff || kind() > MidiKind::pitchBend)
            return 0;
        return kind() == MidiKind::programChange || kind() == MidiKind::channelPressure ? 2 : 3;
    }

    bool operator==(const MidiMessage&) const = default;
};

/// Hands messages out in time order; those of one frame keep the order in which they came.
class MidiQueue {
public:
    /// Makes room, so that up to `count` waiting messages cost no heap call.
    void reserve(std::size_t count) { heap_.reserve(count); }
    /// Drops every message and restarts the clock.
    void clear();
    bool empty() const { return heap_.empty(); }

    /// The message's offset counts from the queue's present frame.
    void insertElement(MidiMessage message);
    /// Removes the earliest message. Its offset counts from the present frame, and is 0 when it is overdue.
    MidiMessage popMinElement();
    /// Moves the clock on by `frames` and appends what fell due to `due`, adding `shift` to each offset.
    void advance(int frames, Vec<MidiMessage>& due, int shift = 0);

private:
    struct Entry {
        std::int64_t frame; // 32 bits would wrap after twelve hours at 48 kHz
        std::uint64_t order;
        MidiMessage message;
    };

    static bool later(const Entry& a, const Entry& b);

    std::int64_t framesElapsed_ = 0;
    std::uint64_t insertionCounter_ = 0;
    Vec<Entry> heap_;
};

} // namespace vanta
