// What happens on the host's audio threads: rendering, voices and MIDI.

#include "vanta/core/fp_guard.h"
#include "vanta/core/log.h"
#include "vanta/flp/client.h"

#include <algorithm>
#include <cmath>

namespace vanta::flp {
namespace {

/// Far beyond any song, and far from where counting on would overflow.
constexpr double farthestFrame = 0x1p60;

/// The two channels of interleaved frames, which may be null.
template <class Sample>
std::array<Sample*, 2> channelsOf(Sample* frames) {
    // With a stride of 2, the left channel reads samples 0, 2, 4 and the right 1, 3, 5. Null stays
    // null for both.
    return {frames, frames != nullptr ? frames + 1 : nullptr};
}

} // namespace

void FLPCLient::Eff_Render(const float* source, float* destination, std::int32_t length) {
    render(source, destination, length);
}

// An instrument has no input, hence the null source. `length` is left as it came, so the host
// takes every frame as rendered.
void FLPCLient::Gen_Render(float* destination, std::int32_t& length) {
    render(nullptr, destination, length);
}

void FLPCLient::render(const float* source, float* destination, int length) {
    // Leaves before anything is consumed: queued notes and changed settings wait for the next
    // render that has frames.
    if (length <= 0)
        return;
    const FPGuard guard;
    // Must precede `takeQueuedMidi`, or notes just handed to the client would be lost in a reset.
    resetIfNeeded();
    if (client_->info().receivesMIDI)
        takeQueuedMidi();
    followSongPosition();
    // Without this, the loop after `process` would send the host earlier blocks' messages again.
    if (client_->info().sendsMIDI)
        client_->clearAccumulatedOutputMidiMessages();

    const std::array inputs = channelsOf(source);
    const std::array outputs = channelsOf(destination);
    driver_.process<float>({.channels = inputs.data(), .count = 2, .stride = 2},
                           {.channels = outputs.data(), .count = 2, .stride = 2}, length,
                           {.tempo = tempo_, .timeInSamples = frameCounter_, .hostIsPlaying = playing_},
                           disabled_ ? RenderMode::bypass : RenderMode::replace);
    for (const MidiMessage& message : client_->accumulatedOutputMidi())
        hostCommand_.sendMidi(message);
    // Counts on whether or not the host plays, until `followSongPosition` sets it anew.
    frameCounter_ += length;
}

void FLPCLient::resetIfNeeded() {
    // Each atomic is read once, so the values compared, remembered and configured are the same
    // even if the host changes them meanwhile.
    const std::intptr_t blockSize = blockSize_;
    const std::intptr_t sampleRate = sampleRate_;
    if (driver_.isConfigured() && blockSize == lastBlockSize_ && sampleRate == lastSampleRate_)
        return;
    lastBlockSize_ = blockSize;
    lastSampleRate_ = sampleRate;
    driver_.configure(double(sampleRate), int(std::clamp<std::intptr_t>(blockSize, 0, INT32_MAX)),
                      layoutOf(*client_));
    hostCommand_.send(HostMessage::setLatency, client_->latencySamples(driver_.sampleRate()));
}

void FLPCLient::followSongPosition() {
    // The flag is lowered before the position is read, so a change that raises it again meanwhile
    // is picked up by the next render.
    if (!songPositionChanged_.exchange(false))
        return;
    // At 32 samples per tick, tick 1000 is frame 32000.
    const double frame = samplesPerTick_ * songPosition_;
    // Also false for NaN, which leaves the counter as it was.
    if (std::abs(frame) < farthestFrame)
        frameCounter_ = std::int64_t(frame);
}

VoiceHandle FLPCLient::TriggerVoice(const TVoiceParams* params, Tag /*tag*/) {
    const FPGuard guard;
    const ScopedLock lock(midiInLock_);
    const std::optional<Voices::Started> started = voices_.trigger(params->initialLevels);
    if (!started)
        return 0;
    queueMidi(started->noteOn);
    return started->handle;
}

// A handle that is unknown or already released queues nothing, so a kill after a release sends no
// second note-off.
void FLPCLient::Voice_Release(VoiceHandle voice) {
    const ScopedLock lock(midiInLock_);
    if (const std::optional<MidiMessage> noteOff = voices_.release(voice))
        queueMidi(*noteOff);
}

std::int32_t FLPCLient::Voice_ProcessEvent(VoiceHandle voice, std::int32_t id, std::int32_t, std::int32_t) {
    if (voice != 0)
        debugLogf("TODO Voice_ProcessEvent %d\n", id);
    return 0;
}

void FLPCLient::MIDIIn(std::int32_t& message) {
    // Lowest byte first, as `sendMidi` packs it: 0x643C90 is status 0x90, data 0x3C and 0x64.
    queueMidi({0, std::uint8_t(message), std::uint8_t(message >> 8), std::uint8_t(message >> 16)});
}

void FLPCLient::queueMidi(MidiMessage message) {
    // Only a client that receives MIDI has its queue emptied by `render`; for another it would
    // grow without end.
    if (!client_->info().receivesMIDI)
        return;
    const ScopedLock lock(midiInLock_);
    incomingMidi_.pushBack(message);
}

void FLPCLient::takeQueuedMidi() {
    const ScopedLock lock(midiInLock_);
    for (const MidiMessage& message : incomingMidi_)
        client_->enqueueMIDIFromHost(message);
    incomingMidi_.clear();
}

} // namespace vanta::flp
