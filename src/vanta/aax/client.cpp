/*
 * Runs a plug-in client inside an AAX host. The host first initializes the object and has it write
 * its own address into a private field; the static render procedure later reads that address from
 * each context and calls the object. Each block then queries the stems and rate, reconfigures the
 * driver if something changed, takes in MIDI, processes audio and sends MIDI out. An atomic flag
 * carries the request for a reset from the set-up calls to rendering.
 */
#include "vanta/aax/client.h"

#include "vanta/aax/parameter_id.h"
#include "vanta/core/fp_guard.h"

#include <cstring>

namespace vanta::aax {
namespace {

using Controller = AAX_IACFController;
using Transport = AAX_IACFTransport;

/// The most that a host renders at once.
constexpr int maxFrames = 1024;

// Keeps the low half: 0x00060006 gives 6, and `noStem` gives 0.
int channelsOf(StemFormat stem) {
    return int(stem & 0xFFFF);
}

} // namespace

// `last` is one past the final pointer, so an empty range does nothing. The guard covers the whole
// loop and is released after the last context.
void renderProcCallback(void* const* first, const void* last) {
    const FPGuard guard;
    for (; first != last; ++first) {
        const auto& context = *static_cast<const RenderContext*>(*first);
        // The field is a pointer to the memory in which `ResetFieldData` stores the address, hence
        // two levels and two tests before the call.
        if (context.client != nullptr && *context.client != nullptr)
            (*context.client)->renderAudio(context);
    }
}

AAXClient::AAXClient(Owned<Client> client) : client_(std::move(client)) {
    client_->setHostCommand(&hostCommand_);
    for (int i = 0; i < client_->numParams(); ++i)
        client_->param(i).addListener(&listener_);
}

// The body runs before any member is destroyed, so the parameters and `listener_` both still exist
// here.
AAXClient::~AAXClient() {
    for (int i = 0; i < client_->numParams(); ++i)
        client_->param(i).removeListener(&listener_);
}

// The wrappers must be in place before `EffectInit`, which registers parameters and queries the
// rate through them.
Result AAXClient::Initialize(IACFUnknown* controller) {
    controller_ = AAX_VController(controller);
    automation_ = AAX_VAutomationDelegate(controller);
    transport_ = AAX_VTransport(controller);
    return EffectInit();
}

Result AAXClient::EffectInit() {
    resetNeeded_ = true;
    bypassed_ = false;
    callForEachParameter(&AAX_IACFAutomationDelegate::RegisterParameter);
    if (float sampleRate = 0; controller_.call(&Controller::GetSampleRate, &sampleRate) == success)
        reportLatency(sampleRate);
    return success;
}

Result AAXClient::Uninitialize() {
    // Has to come before the wrappers are cleared, as it calls through `automation_`.
    callForEachParameter(&AAX_IACFAutomationDelegate::UnregisterParameter);
    controller_ = {};
    automation_ = {};
    transport_ = {};
    return success;
}

void AAXClient::callForEachParameter(Result (AAX_IACFAutomationDelegate::*operation)(ParamID)) {
    for (int i = 0; i < client_->numParams(); ++i)
        automation_.call(operation, ParameterID(i).text());
}

Result AAXClient::ResetFieldData(FieldIndex field, void* data, std::uint32_t size) {
    resetNeeded_ = true;
    const AAXClient* const self = this;
    // Copies the pointer itself, 8 bytes on x86-64, not the object. Other fields, and one too
    // small to hold it, are left untouched.
    if (field == clientField && size >= sizeof self)
        std::memcpy(data, static_cast<const void*>(&self), sizeof self);
    return success;
}

void AAXClient::renderAudio(const RenderContext& context) {
    StemFormat inputStem = noStem;
    StemFormat outputStem = noStem;
    float sampleRate = std::numeric_limits<float>::quiet_NaN();
    if (controller_.call(&Controller::GetInputStemFormat, &inputStem) != success ||
        controller_.call(&Controller::GetOutputStemFormat, &outputStem) != success ||
        controller_.call(&Controller::GetSampleRate, &sampleRate) != success)
        return;

    const int frames = *context.frames;
    const LegalIO layout = {channelsOf(inputStem), channelsOf(outputStem)};
    // An empty block must not use up the pending reset, so it waits for the first block with
    // frames.
    if (frames > 0)
        resetIfNeeded(sampleRate, layout);

    const PluginInfo& info = client_->info();
    if (info.receivesMIDI && context.midiInput != nullptr)
        receiveMidi(*context.midiInput);
    // Drops the messages of the previous block, which would otherwise be sent again below.
    if (info.sendsMIDI)
        client_->clearAccumulatedOutputMidiMessages();
    driver_.process<float>({context.inputs, layout.numInputChannels},
                           {context.outputs, layout.numOutputChannels}, frames, currentTime(),
                           bypassed_ ? RenderMode::bypass : RenderMode::replace);
    if (info.sendsMIDI && context.midiOutput != nullptr)
        sendMidi(*context.midiOutput);
}

void AAXClient::resetIfNeeded(float sampleRate, LegalIO hostLayout) {
    const bool rateChanged = sampleRate != lastSampleRate_;
    // `exchange` stands first so that short-circuiting can't skip it: the flag is cleared even
    // when the rate has changed too. Clearing it before `configure` also means that a request made
    // meanwhile survives to the next block.
    if (!resetNeeded_.exchange(false) && !rateChanged && hostLayout == lastLayout_)
        return;
    driver_.configure(sampleRate, maxFrames, hostLayout);
    lastLayout_ = hostLayout;
    lastSampleRate_ = sampleRate;
    // A new layout alone sends no report, since the latency is computed from the rate.
    if (rateChanged)
        reportLatency(driver_.sampleRate());
}

void AAXClient::reportLatency(double sampleRate) {
    controller_.call(&Controller::SetSignalLatency, client_->latencySamples(sampleRate));
}

TimeInfo AAXClient::currentTime() const {
    TimeInfo time;
    transport_.call(&Transport::GetCurrentTempo, &time.tempo);
    transport_.call(&Transport::IsTransportPlaying, &time.hostIsPlaying);
    transport_.call(&Transport::GetCurrentNativeSampleLocation, &time.timeInSamples);
    return time;
}

void AAXClient::receiveMidi(AAX_IMIDINode& node) {
    const MidiStream* stream = node.GetNodeBuffer();
    if (stream == nullptr)
        return;
    for (const MidiPacket& packet : std::span(stream->packets, stream->count))
        client_->enqueueMIDIFromHost({int(packet.timestamp), packet.data[0], packet.data[1], packet.data[2]});
}

void AAXClient::sendMidi(AAX_IMIDINode& node) const {
    for (const MidiMessage& message : client_->accumulatedOutputMidi()) {
        MidiPacket packet = {.timestamp = std::uint32_t(message.offset),
                             .length = std::uint32_t(message.length()),
                             .data = {message.status, message.data1, message.data2},
                             .isImmediate = false};
        // A message of length zero has nothing to send, so it is passed over.
        if (packet.length > 0)
            node.PostMIDIPacket(&packet);
    }
}

} // namespace vanta::aax
