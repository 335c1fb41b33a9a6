/*
 * Hands out voice slots from a free list and remembers each slot's note, so that a release can
 * name the note its trigger started.
 */
#include "vanta/flp/voices.h"

#include <cmath>

namespace vanta::flp {
namespace {

constexpr float centsPerNote = 100;
constexpr float highestData = 127;

/// At least 1, because a note-on of velocity 0 means note-off.
int velocityOf(float volume) {
    // Volume 0.5 gives 64; 1 gives 128, limited to 127.
    const float velocity = volume * (highestData + 1);
    return velocity >= 1 ? int(std::min(velocity, highestData)) : 1;
}

} // namespace

Voices::Voices(std::size_t count) : notes_(count) {
    for (std::size_t voice = 0; voice < count; ++voice)
        free_.pushBack(voice);
}

std::optional<Voices::Started> Voices::trigger(const TLevelParams& levels) {
    // In cents: 6049 rounds to note 60.
    const float note = std::round(levels.pitch / centsPerNote);
    // Written as a negation so that NaN is refused too.
    if (!(note >= 0 && note <= highestData) || free_.empty())
        return std::nullopt;
    const std::size_t voice = free_.back();
    free_.popBack();
    notes_[voice] = int(note);
    // Handles start at 1, which leaves 0 to mean no voice.
    return Started{VoiceHandle(voice + 1),
                   MidiMessage::make(0, MidiKind::noteOn, 0, int(note), velocityOf(levels.volume))};
}

std::optional<MidiMessage> Voices::release(VoiceHandle handle) {
    // Handle 0 wraps round to the largest index and fails the range check.
    const std::size_t voice = std::size_t(handle) - 1;
    if (voice >= notes_.size() || !notes_[voice])
        return std::nullopt;
    free_.pushBack(voice);
    // Emptying the slot keeps a second release from freeing it twice.
    return MidiMessage::make(0, MidiKind::noteOff, 0, *std::exchange(notes_[voice], std::nullopt), 0);
}

} // namespace vanta::flp
