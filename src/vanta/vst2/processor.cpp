/*
 * Feeds the host's audio blocks to the `AudioDriver` and lets changes from other threads in
 * between blocks only. A setter writes to `requested_` and queues a copy of it; `process` drains
 * the queue, configures the driver for a reset and then renders. `resizeBuffers` may configure
 * ahead of that when no block is running.
 */
#include "vanta/vst2/processor.h"

namespace vanta::vst2 {
namespace {

constexpr std::size_t midiCapacity = 2048;

} // namespace

Processor::Processor(Client& client, VSTHostFromClientPOV& host)
    : client_(client), host_(host), messages_(client.info().receivesMIDI ? midiCapacity : 0),
      driver_(client) {
    // Starts from the declared maximum, and leaves a reset waiting for the first block.
    setHostChannels({client.maxInputs(), client.maxOutputs()});
}

template <class Value>
void Processor::change(Value Setup::* field, Value value) {
    const ScopedLock lock(requestedLock_);
    requested_.*field = value;
    // Pushed while the lock is held, so that resets are queued in the order of the changes.
    // `pushResetMessage` takes the same lock again, which requires a re-entrant mutex.
    pushResetMessage();
}

void Processor::setSampleRate(float sampleRate) {
    change(&Setup::sampleRate, float(AudioDriver::usableRate(sampleRate)));
}

void Processor::setMaxFrames(int maxFrames) {
    change(&Setup::maxFrames, maxFrames);
}

bool Processor::setHostChannels(LegalIO channels) {
    const auto [inputs, outputs] = channels;
    if (inputs < 0 || inputs > client_.maxInputs() || outputs < 0 || outputs > client_.maxOutputs())
        return false;
    hostChannels_ = channels;
    change(&Setup::hostChannels, channels);
    return true;
}

void Processor::pushResetMessage() {
    const ScopedLock lock(requestedLock_);
    messages_.pushReset(requested_);
}

void Processor::pushEvents(const VstEvents& list) {
    for (const VstMidiEvent* event : list.events()) {
        if (event != nullptr && event->type == VstMidiEvent::midiType)
            messages_.pushMidi(
                {event->deltaFrames, event->midiData[0], event->midiData[1], event->midiData[2]});
    }
}

int Processor::latencySamples() const {
    const ScopedLock lock(requestedLock_);
    return client_.latencySamples(requested_.sampleRate);
}

void Processor::resizeBuffers() {
    const ScopedLock lock(requestedLock_);
    // Only a reset tells the client how much it needs. The queued one still follows, and finds it all there.
    if (const ScopedTryLock idle{driverLock_}; idle && configured_ != requested_)
        configure(requested_);
}

// The caller must hold `driverLock_`.
void Processor::configure(const Setup& setup) {
    configured_ = setup;
    driver_.configure(setup.sampleRate, setup.maxFrames, setup.hostChannels);
}

void Processor::processMessages() {
    // Also ends while another thread is pushing; what is left then waits for the next block.
    while (const std::optional<LockedQueue::Message> message = messages_.tryPop()) {
        if (const Setup* setup = std::get_if<Setup>(&*message))
            configure(*setup);
        else
            client_.enqueueMIDIFromHost(*std::get_if<MidiMessage>(&*message));
    }
}

TimeInfo Processor::updateTimeInfo(int frames) {
    // Counts on even while the host tells a position. Blocks of 512 frames start at 0, 512 and
    // 1024.
    const std::int64_t position = std::exchange(frameCounter_, frameCounter_ + frames);
    return host_.timeInfo().value_or(TimeInfo{.timeInSamples = position});
}

void Processor::sendMIDIToHost() {
    for (const MidiMessage& message : client_.accumulatedOutputMidi())
        host_.sendMidi(message);
}

template <class Sample>
void Processor::process(const Sample* const* inputs, Sample* const* outputs, int frames, RenderMode mode) {
    if (frames <= 0)
        return;
    const LegalIO channels = hostChannels_;
    const HostChannels<Sample> hostOutputs = {outputs, channels.numOutputChannels};
    const ScopedTryLock lock(driverLock_);
    if (!lock) {
        // `resizeBuffers` has the driver, so this block is skipped. Accumulating needs no silence:
        // adding nothing leaves the outputs as they are.
        if (mode != RenderMode::accumulate)
            silence(hostOutputs, frames);
        return;
    }

    processMessages();
    // Without this, `sendMIDIToHost` would send the messages of earlier blocks again.
    if (client_.info().sendsMIDI)
        client_.clearAccumulatedOutputMidiMessages();
    driver_.process({inputs, channels.numInputChannels}, hostOutputs, frames, updateTimeInfo(frames), mode);
    sendMIDIToHost();
}

// The template is defined in this file, so other files can link only to the sample types that are
// instantiated here.
template void Processor::process(const float* const*, float* const*, int, RenderMode);
template void Processor::process(const double* const*, double* const*, int, RenderMode);

} // namespace vanta::vst2
