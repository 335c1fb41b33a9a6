/*
 * Runs a plug-in for a host adapter: gathers its description once, cuts blocks to the size it
 * takes, and passes MIDI and the editor between threads. `finishConstruction` must run first, as
 * it fills the tables that the rest reads. For each host block of a plug-in that sends MIDI,
 * `clearAccumulatedOutputMidiMessages` comes first, then one or more calls of
 * `processAudioFromHost`, after which the accumulated messages can be read. The editor's messages
 * are guarded by `uiMidiLock_`, its use by the audio thread by `graphicsAvailable_`.
 */
#include "vanta/client/client.h"

#include "vanta/core/thread.h"

#include <algorithm>

namespace vanta {
namespace {

/// Room for this many MIDI messages is made in advance, so that only a flood calls the heap while processing.
constexpr std::size_t expectedMidiMessages = 512;

/// An exact input count matters most, then an exact output count; otherwise more channels serve better.
int fitOf(LegalIO layout, LegalIO wanted) {
    // If 2 inputs and 2 outputs are wanted, 2 in and 1 out scores 2000 - 1 = 1999, 4 in and 2 out
    // scores 2 + 1000 = 1002, and 1 in and 2 out scores 999.
    constexpr int exactInputs = 2000;
    constexpr int exactOutputs = 1000;
    const int spareInputs = layout.numInputChannels - wanted.numInputChannels;
    const int spareOutputs = layout.numOutputChannels - wanted.numOutputChannels;
    return (spareInputs == 0 ? exactInputs : spareInputs) + (spareOutputs == 0 ? exactOutputs : spareOutputs);
}

/// `storage` has room for as many channels.
template <class Sample>
std::span<Sample* const> advanced(std::span<Sample* const> channels, int frames, Vec<Sample*>& storage) {
    for (std::size_t channel = 0; channel < channels.size(); ++channel)
        storage[channel] = channels[channel] + frames;
    return {storage.data(), channels.size()};
}

} // namespace

// The order counts: `info_` decides which MIDI queues get room, and `buildPresets` comes last
// because `makeDefaultPreset` reads `params_` and `defaultExtraState_`.
void Client::finishConstruction() {
    info_ = buildPluginInfo();
    legalIOs_ = buildLegalIO();
    params_ = buildParameters();
    for (const Owned<Parameter>& parameter : params_)
        parameter->client_ = this;
    maxFramesPerSubBlock_ = maxFramesInProcess();

    for (const LegalIO& layout : legalIOs_) {
        maxInputs_ = std::max(maxInputs_, layout.numInputChannels);
        maxOutputs_ = std::max(maxOutputs_, layout.numOutputChannels);
    }
    subBlockInputs_.reserve(std::size_t(maxInputs_));
    subBlockOutputs_.reserve(std::size_t(maxOutputs_));

    if (info_.receivesMIDI) {
        midiInputQueue_.reserve(expectedMidiMessages);
        dueInputMidi_.reserve(expectedMidiMessages);
    }
    if (info_.sendsMIDI) {
        midiOutputQueue_.reserve(expectedMidiMessages);
        accumulatedOutputMidi_.reserve(expectedMidiMessages);
    }

    saveState(defaultExtraState_);
    presetBank_ = mallocNew<PresetBank>(*this, buildPresets());
}

Client::~Client() {
    if (!graphics_)
        return;
    // The editor is taken and not released again, so the audio thread cannot get hold of it while
    // it is destroyed.
    while (tryAcquireGraphics() == nullptr)
        yieldThread();
    graphics_.reset(); // while the parameters that it listens to are still there
}

bool Client::isLegalIO(LegalIO layout) const {
    return std::find(legalIOs_.begin(), legalIOs_.end(), layout) != legalIOs_.end();
}

LegalIO Client::nearestLegalIO(LegalIO wanted) const {
    // Among equal scores `max_element` keeps the first, so the order from `buildLegalIO` breaks
    // ties.
    const auto fitsWorse = [wanted](LegalIO a, LegalIO b) { return fitOf(a, wanted) < fitOf(b, wanted); };
    return legalIOs_.empty() ? wanted : *std::max_element(legalIOs_.begin(), legalIOs_.end(), fitsWorse);
}

Preset Client::makeDefaultPreset() const {
    Preset preset;
    preset.setName("Default");
    preset.values.reserve(params_.size());
    for (const Owned<Parameter>& parameter : params_)
        preset.values.pushBack(float(parameter->getNormalizedDefault()));
    preset.extraState.append(defaultExtraState_);
    return preset;
}

bool Client::requestResize(int width, int height) {
    return hostCommand_ != nullptr && hostCommand_->requestResize(width, height);
}

bool Client::notifyResized() {
    return hostCommand_ != nullptr && hostCommand_->notifyResized();
}

DAW Client::getDAW() {
    return hostCommand_ != nullptr ? hostCommand_->getDAW() : DAW::unknown;
}

PluginFormat Client::getPluginFormat() {
    return hostCommand_->getPluginFormat();
}

int Client::maxFramesPerParameterStep() const {
    const int own = parameterStepFrames();
    if (own == 0)
        return maxFramesPerSubBlock_;
    // 0 means no limit, yet `min` would pick it as the smallest, so it is handled apart. A step of
    // 64 with sub-blocks of 32 gives 32.
    return maxFramesPerSubBlock_ == 0 ? own : std::min(own, maxFramesPerSubBlock_);
}

void Client::limitSubBlocks(int frames) {
    if (maxFramesPerSubBlock_ == 0 || maxFramesPerSubBlock_ > frames)
        maxFramesPerSubBlock_ = frames;
}

void Client::resetFromHost(double sampleRate, int maxFrames, int numInputs, int numOutputs) {
    midiInputQueue_.clear();
    midiOutputQueue_.clear();
    // The plug-in is reset for its sub-blocks rather than for the host's block: a limit of 64 and
    // a `maxFrames` of 512 give 64.
    const int limit = maxFramesPerSubBlock_ != 0 ? std::min(maxFramesPerSubBlock_, maxFrames) : maxFrames;
    reset(sampleRate, limit, numInputs, numOutputs);
}

void Client::processAudioFromHost(std::span<const float* const> inputs, std::span<float* const> outputs,
                                  int frames, TimeInfo timeInfo, bool doNotSplit) {
    startHostBlock();
    if (maxFramesPerSubBlock_ == 0 || doNotSplit || (frames > 0 && frames <= maxFramesPerSubBlock_)) {
        processSubBlock(inputs, outputs, frames, timeInfo);
        return;
    }
    // Within the room reserved for the most channels, unless a host passes more.
    subBlockInputs_.resize(inputs.size());
    subBlockOutputs_.resize(outputs.size());
    // With a limit of 64, 150 frames become 64, 64 and 22, and the last piece sees a time 128
    // samples on. For 0 frames the plug-in's `processAudio` is not called.
    for (int done = 0; done < frames;) {
        const int count = std::min(maxFramesPerSubBlock_, frames - done);
        processSubBlock(advanced(inputs, done, subBlockInputs_), advanced(outputs, done, subBlockOutputs_),
                        count, timeInfo);
        done += count;
        timeInfo.timeInSamples += count;
    }
}

void Client::processSubBlock(std::span<const float* const> inputs, std::span<float* const> outputs,
                             int frames, const TimeInfo& timeInfo) {
    if (info_.receivesMIDI) {
        dueInputMidi_.clear();
        midiInputQueue_.advance(frames, dueInputMidi_);
    }
    processAudio(inputs, outputs, frames, timeInfo);
    if (info_.sendsMIDI) {
        // This follows `processAudio` so that messages sent during the call are collected too.
        // Passing the frames already done makes the offsets count from the host block's start: 128
        // frames in, offset 10 becomes 138.
        midiOutputQueue_.advance(frames, accumulatedOutputMidi_, framesIntoHostBlock_);
        framesIntoHostBlock_ += frames;
    }
}

void Client::enqueueMIDIFromHost(MidiMessage message) {
    if (info_.receivesMIDI)
        midiInputQueue_.insertElement(message);
}

void Client::sendMIDIMessage(MidiMessage message) {
    if (info_.sendsMIDI)
        midiOutputQueue_.insertElement(message);
}

void Client::sendMIDIMessagesFromUI(std::span<const MidiMessage> messages) {
    if (!info_.sendsMIDI)
        return;
    const ScopedLock lock(uiMidiLock_);
    uiMidiMessages_.append(messages);
}

// One host block may reach `processAudioFromHost` in several calls, across which the list and
// `framesIntoHostBlock_` must run on, so they are cleared here and not there. Without this call
// both would keep growing.
void Client::clearAccumulatedOutputMidiMessages() {
    accumulatedOutputMidi_.clear();
    framesIntoHostBlock_ = 0;
    // While the editor holds the lock, its messages wait for the next block rather than the audio for them.
    if (const ScopedTryLock lock{uiMidiLock_}) {
        for (const MidiMessage& message : uiMidiMessages_)
            midiOutputQueue_.insertElement(message);
        uiMidiMessages_.clear();
    }
}

IGraphics* Client::ensureGraphics() {
    if (!graphics_ && info_.hasGUI) {
        graphics_ = createGraphics();
        // Set only once `graphics_` holds the editor, since a true flag lets the audio thread use
        // that pointer. If `createGraphics` gives null, the next call tries again.
        graphicsAvailable_ = graphics_ != nullptr;
    }
    return graphics();
}

IGraphics* Client::tryAcquireGraphics() {
    // Most instances never show an editor: the plain load spares them a locked instruction per sub-block.
    bool available = graphicsAvailable_.load(std::memory_order_relaxed);
    // The exchange turns true into false for one caller alone, who then holds the editor until
    // `releaseGraphics`; meanwhile another caller gets null.
    return available && graphicsAvailable_.compare_exchange_strong(available, false) ? graphics() : nullptr;
}

// Only for a caller to whom `tryAcquireGraphics` gave the editor. The release order lets the next
// holder see what this one did to it.
void Client::releaseGraphics() {
    graphicsAvailable_.store(true, std::memory_order_release);
}

} // namespace vanta
