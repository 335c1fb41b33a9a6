#include "vanta/vst2/processor.h"

namespace vanta::vst2 {
namespace {

constexpr std::size_t midiCapacity = 2048;

} // namespace

Processor::Processor(Client& client, VSTHostFromClientPOV& host)
    : client_(client), host_(host), messages_(client.info().receivesMIDI ? midiCapacity : 0),
      driver_(client) {
    setHostChannels({client.maxInputs(), client.maxOutputs()});
}

template <typename Value>
void Processor::change(Value Setup::* field, Value value) {
    const ScopedLock lock(requestedLock_);
    requested_.*field = value;
    pushResetMessage();
}

void Processor::setSampleRate(float sampleRate) {
    change(&Setup::sampleRate, sampleRate);
}

void Processor::setMaxFrames(int maxFrames) {
    change(&Setup::maxFrames, maxFrames);
}

bool Processor::setHostChannels(LegalIO channels) {
    const auto [inputs, outputs] = channels;
    if (inputs < 0 || inputs > client_.maxInputs() || outputs < 0 || outputs > client_.maxOutputs())
        return false;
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
    return client_.latencySamples(AudioDriver::usableRate(requested_.sampleRate));
}

void Processor::processMessages() {
    while (const std::optional<LockedQueue::Message> message = messages_.tryPop()) {
        if (const Setup* setup = std::get_if<Setup>(&*message)) {
            hostChannels_ = setup->hostChannels;
            driver_.configure(setup->sampleRate, setup->maxFrames, hostChannels_);
        } else {
            client_.enqueueMIDIFromHost(*std::get_if<MidiMessage>(&*message));
        }
    }
}

template <typename Sample>
void Processor::process(const Sample* const* inputs, Sample* const* outputs, int frames, RenderMode mode) {
    if (frames <= 0)
        return;
    processMessages();
    if (client_.info().sendsMIDI)
        client_.clearAccumulatedOutputMidiMessages();

    const TimeInfo time = host_.timeInfo().value_or(TimeInfo{.timeInSamples = frameCounter_});
    driver_.process<Sample>({inputs, hostChannels_.numInputChannels},
                            {outputs, hostChannels_.numOutputChannels}, frames, time, mode);
    frameCounter_ += frames;

    for (const MidiMessage& message : client_.accumulatedOutputMidi())
        host_.sendMidi(message);
}

template void Processor::process(const float* const*, float* const*, int, RenderMode);
template void Processor::process(const double* const*, double* const*, int, RenderMode);

} // namespace vanta::vst2
