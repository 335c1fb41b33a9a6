/*
 * Translates a host's calls on the plug-in record into work for a `Client`. In each block the
 * input events and the transport go in first, then the audio driver renders, and at last queued
 * parameter events and MIDI go back to the host. The port layout ties the calls together: the
 * extensions set it, `activate` hands it to the driver, and `process` refuses buffers that differ
 * from it. Time information lasts from block to block, so a host that sends no transport still
 * gets a moving position.
 */
#include "vanta/clap/client.h"

#include "vanta/clap/callback.h"
#include "vanta/clap/extensions.h"

#include <algorithm>

namespace vanta::clap {
namespace {

// Reads only the first port and only 32-bit samples. A `count` of 0 gives empty channels without
// touching `ports`, which may then be null. `matchesPorts` must have accepted the buffers before.
template <class Sample>
HostChannels<Sample> channelsOf(const clap_audio_buffer* ports, std::uint32_t count) {
    if (count == 0)
        return {};
    return {ports[0].data32, int(ports[0].channel_count)};
}

/// At least 1, because a note-on of velocity 0 means note-off.
int midiVelocity(double velocity) {
    constexpr int loudest = 127;
    // Rounds to the nearest step: 0.5 gives 64 and 1.0 gives 127. Without the lower bound 0.001
    // would become 0. Values above 1 are cut to 127, and zero, negatives and NaN end at 1.
    return velocity > 0 ? std::max(int(std::min(velocity, 1.0) * loudest + 0.5), 1) : 1;
}

} // namespace

// `plugin_data` holds `this` and `clapHost_` is given other members to work with, so the object
// must stay at its address.
CLAPClient::CLAPClient(Owned<Client> client, const clap_host& host, const clap_plugin_descriptor& descriptor)
    : client_(std::move(client)), values_(client_->numParams()),
      clapHost_(host, *client_, values_, outEventQueue_), driver_(*client_), editor_(*client_),
      portChannels_{client_->maxInputs(), client_->maxOutputs()},
      plugin_{
          .desc = &descriptor,
          .plugin_data = this,
          .init = guarded<&CLAPClient::initFun>,
          .destroy = guarded<&CLAPClient::destroy>,
          .activate = guarded<&CLAPClient::activate>,
          .deactivate = [](const clap_plugin*) {},
          .start_processing = [](const clap_plugin*) { return true; },
          .stop_processing = [](const clap_plugin*) {},
          .reset = guarded<&CLAPClient::clientReset>,
          .process = guarded<&CLAPClient::process>,
          .get_extension = guarded<plugin_get_extension>,
          .on_main_thread = [](const clap_plugin*) {},
      } {}

// Closes the editor while the client and the host link still exist. Members end in reverse order
// of declaration, `client_` after `clapHost_`, hence the detaching.
CLAPClient::~CLAPClient() {
    editor_.close();
    client_->setHostCommand(nullptr); // the client, and its editor, outlive `clapHost_`
}

bool CLAPClient::initFun() {
    // Comes before the client gets its host command, so that nothing the client sends can meet a
    // link whose extensions have not been looked up.
    clapHost_.findExtensions();
    client_->setHostCommand(&clapHost_);
    editorSetup_.openOnSetParent = clapHost_.getDAW() == DAW::bitwig;
    return true;
}

void CLAPClient::destroy() {
    // `plugin_` is a member, so the host's record ends here too; touch no member after this.
    DestroyFree()(this);
}

// Goes by the largest layout, not the current one, so the number of ports stays the same when
// `setPortChannels` changes the channels.
std::uint32_t CLAPClient::numAudioPorts(bool isInput) const {
    return (isInput ? client_->maxInputs() : client_->maxOutputs()) > 0 ? 1 : 0;
}

std::uint32_t CLAPClient::numChannels(bool isInput) const {
    return std::uint32_t(isInput ? portChannels_.numInputChannels : portChannels_.numOutputChannels);
}

bool CLAPClient::activate(double sampleRate, std::uint32_t /*minFrames*/, std::uint32_t maxFrames) {
    if (!fitsInt(maxFrames))
        return false;
    // Must precede the latency query, which uses the driver's sample rate.
    driver_.configure(sampleRate, int(maxFrames), portChannels_);
    // Qtractor answers the notice by activating the plug-in again, from inside this call.
    const auto latency = std::uint32_t(client_->latencySamples(driver_.sampleRate()));
    // The new value is stored before the notice goes out, so a nested activation finds no
    // difference and does not notify again.
    if (std::exchange(latency_, latency) != latency)
        clapHost_.notifyLatencyChanged();
    return true;
}

ProcessStatus CLAPClient::process(const clap_process* block) {
    // Comes before the checks, so parameter changes and notes are taken even from a block that is
    // then answered with an error.
    processInputEvents(block->in_events);
    if (block->transport != nullptr)
        apply(*block->transport);
    if (!fitsInt(block->frames_count) ||
        !matchesPorts(block->audio_inputs, block->audio_inputs_count, true) ||
        !matchesPorts(block->audio_outputs, block->audio_outputs_count, false))
        return ProcessStatus::error;

    // Emptied before rendering, so that what is pushed below comes from this block alone.
    if (client_->info().sendsMIDI)
        client_->clearAccumulatedOutputMidiMessages();
    driver_.process(channelsOf<const float>(block->audio_inputs, block->audio_inputs_count),
                    channelsOf<float>(block->audio_outputs, block->audio_outputs_count),
                    int(block->frames_count), timeInfo_);
    // Carries the position on for the next block; a transport with a seconds time line overwrites
    // it.
    timeInfo_.timeInSamples += block->frames_count;

    if (block->out_events != nullptr) {
        outEventQueue_.processOutputEvents(*block->out_events);
        pushMidiEvents(*block->out_events, client_->accumulatedOutputMidi());
    }
    return ProcessStatus::keepProcessing;
}

void CLAPClient::flush(const clap_input_events* in, const clap_output_events* out) {
    processInputEvents(in);
    if (out != nullptr)
        outEventQueue_.processOutputEvents(*out);
}

// With no port expected, a count of 0 is enough and `buffers` may be null. Otherwise the single
// port must have exactly the channels of the current layout.
bool CLAPClient::matchesPorts(const clap_audio_buffer* buffers, std::uint32_t count, bool isInput) const {
    return count == numAudioPorts(isInput) &&
           (count == 0 || (buffers != nullptr && buffers[0].channel_count == numChannels(isInput)));
}

void CLAPClient::processInputEvents(const clap_input_events* in) {
    if (in == nullptr || in->size == nullptr)
        return;
    const std::uint32_t count = in->size(in);
    for (std::uint32_t i = 0; i < count; ++i) {
        const clap_event_header* header = in->get(in, i);
        // Event numbers of other spaces may coincide with the core ones, so those events are
        // skipped. The time must fit because it is converted to a signed integer later.
        if (header != nullptr && header->space_id == coreEventSpace && fitsInt(header->time))
            processInputEvent(*header);
    }
}

// Drops an event that is too short for its type, without a notice to the host.
template <class Event>
void CLAPClient::applyAs(const clap_event_header& header) {
    if (const auto* event = eventAs<Event>(header))
        apply(*event);
}

void CLAPClient::processInputEvent(const clap_event_header& header) {
    switch (header.type) {
    case EventType::noteOn:
    case EventType::noteOff: return applyAs<clap_event_note>(header);
    case EventType::paramValue: return applyAs<clap_event_param_value>(header);
    case EventType::transport: return applyAs<clap_event_transport>(header);
    case EventType::midi: return applyAs<clap_event_midi>(header);
    default: return;
    }
}

// A note without a definite key is dropped, since one MIDI message cannot name all keys. A
// wildcard channel becomes channel 0, and a note-off carries velocity 0.
void CLAPClient::apply(const clap_event_note& note) {
    if (note.key == wildcard)
        return;
    const bool on = note.header.type == EventType::noteOn;
    const int channel = note.channel == wildcard ? 0 : note.channel;
    client_->enqueueMIDIFromHost(MidiMessage::make(int(note.header.time),
                                                   on ? MidiKind::noteOn : MidiKind::noteOff, channel,
                                                   note.key, on ? midiVelocity(note.velocity) : 0));
}

void CLAPClient::apply(const clap_event_param_value& change) {
    // The identifier doubles as the parameter's index, so it is checked before it is used as one.
    if (!client_->isValidParamIndex(change.param_id))
        return;
    Parameter& parameter = client_->param(int(change.param_id));
    parameter.setFromHost(values_.normalizeParamValue(parameter, change.value));
}

void CLAPClient::apply(const clap_event_transport& transport) {
    if ((transport.flags & transportHasTempo) != 0)
        timeInfo_.tempo = transport.tempo;
    if ((transport.flags & transportHasSecondsTimeline) != 0) {
        // Example: 3221225472 is 1.5 seconds, which at 48000 Hz gives sample 72000.
        const double seconds = double(transport.song_pos_seconds) / secondsFactor;
        timeInfo_.timeInSamples = std::int64_t(seconds * driver_.sampleRate());
    }
    timeInfo_.hostIsPlaying = (transport.flags & transportIsPlaying) != 0;
}

void CLAPClient::apply(const clap_event_midi& midi) {
    client_->enqueueMIDIFromHost({std::int32_t(midi.header.time), midi.data[0], midi.data[1], midi.data[2]});
}

} // namespace vanta::clap
