/*
 * Puts a `Client` behind the C function table through which a VST2 host drives a plug-in.
 * `VSTPluginMainInternal` builds one instance for each call and hands out the address of the
 * record inside it; the static callbacks find their way back through the record's `object` field,
 * set up an `FPGuard` and forward. Opcodes are sorted by subject in `dispatcher`, and those
 * without a group end in `describe`. Audio blocks bypass the dispatcher and go straight to
 * `processor_`. Whatever the host reads after a call has returned, such as the state chunk and the
 * editor rectangle, is kept in members.
 */
#include "vanta/vst2/client.h"

#include "vanta/core/fp_guard.h"
#include "vanta/core/number_parser.h"
#include "vanta/vst2/description.h"

#include <climits>

namespace vanta::vst2 {

// Ownership passes to the host: `release` gives up the smart pointer, and only the address of the
// embedded record goes out. `dispatcherCallback` takes the instance back on `effClose`.
AEffect* VSTPluginMainInternal(Dispatch* hostCallback, ClientFactory createClient) {
    if (hostCallback == nullptr)
        return nullptr;
    const FPGuard guard;
    return &mallocNew<VST2Client>(createClient(), *hostCallback).release()->effect();
}

// The processor has to exist before `fillEffect`, which asks it for the latency. The client learns
// of the host only afterwards, so whatever it calls through `host_` passes on a record that is
// already filled.
VST2Client::VST2Client(Owned<Client> client, Dispatch& hostCallback)
    : host_(hostCallback, effect_), client_(std::move(client)), processor_(*client_, host_),
      editor_(*client_) {
    fillEffect();
    client_->setHostCommand(&host_);
    if (client_->info().receivesMIDI)
        host_.wantMidi(); // Last, because the host may call straight back.
}

// The counts and flags are read once, here. Later this class refreshes only `initialDelay`, on
// `effMainsChanged`.
void VST2Client::fillEffect() {
    const PluginInfo& info = client_->info();
    // Minor and patch get one decimal digit each in the version number: 2.3.4 becomes 2000 + 300 +
    // 40 = 2340. The digits stay apart as long as both parts are below 10.
    const auto [major, minor, patch] = info.publicVersion;
    // Assigning the whole record also gives every field that is not named here its default, so
    // none is left indeterminate.
    effect_ = {
        .dispatcher = dispatcherCallback,
        .process = processCallback<float, RenderMode::accumulate>,
        .setParameter = setParameterCallback,
        .getParameter = getParameterCallback,
        .numPrograms = client_->presetBank().count(),
        .numParams = client_->numParams(),
        .numInputs = client_->maxInputs(),
        .numOutputs = client_->maxOutputs(),
        .flags = AEffect::canReplace | AEffect::canReplaceDoubles | AEffect::hasChunks |
                 (info.hasGUI ? AEffect::hasEditor : 0) | (info.isSynth ? AEffect::isInstrument : 0),
        .initialDelay = processor_.latencySamples(),
        .object = this,
        .uniqueID = toInteger(info.pluginUniqueID),
        .version = major * 1000 + minor * 100 + patch * 10,
        .processReplacing = processCallback<float, RenderMode::replace>,
        .processDoubleReplacing = processCallback<double, RenderMode::replace>,
    };
}

std::intptr_t VST2Client::dispatcherCallback(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                             std::intptr_t value, void* ptr, float opt) {
    const FPGuard guard;
    // `effClose` is kept out of `dispatcher`, because it destroys the object on which that would
    // be running.
    if (opcode != effClose)
        return of(effect).dispatcher(Opcode(opcode), {index, value, ptr, opt});
    // Adopts what `VSTPluginMainInternal` released and destroys it at the end of the scope,
    // together with the record that `effect` points to. The guard was declared earlier and so
    // outlives the destruction.
    const Owned<VST2Client> closed(&of(effect));
    return 0;
}

void VST2Client::setParameterCallback(AEffect* effect, std::int32_t index, float value) {
    const FPGuard guard;
    // The index comes from the host as it is. A bad one changes nothing here, and reads as 0 in
    // `getParameterCallback`.
    if (Client& client = *of(effect).client_; client.isValidParamIndex(index))
        client.setParameterFromHost(index, value);
}

float VST2Client::getParameterCallback(AEffect* effect, std::int32_t index) {
    const FPGuard guard;
    const Client& client = *of(effect).client_;
    return client.isValidParamIndex(index) ? float(client.param(index).getForHost()) : 0;
}

// The mode is a template argument because the host's function pointer has no room to carry it.
// Each combination in the table of `fillEffect` gets its own function.
template <class Sample, RenderMode mode>
void VST2Client::processCallback(AEffect* effect, Sample** inputs, Sample** outputs, std::int32_t frames) {
    const FPGuard guard;
    of(effect).processor_.process(inputs, outputs, frames, mode);
}

// An opcode needs an entry both here and in the function of its group. One that is listed only
// there would never arrive.
std::intptr_t VST2Client::dispatcher(Opcode opcode, const Request& request) {
    switch (opcode) {
    case effSetProgram:
    case effGetProgram:
    case effSetProgramName:
    case effGetProgramName:
    case effGetProgramNameIndexed:
    case effGetChunk:
    case effSetChunk: return dispatchProgram(opcode, request);
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
    case effCanBeAutomated:
    case effString2Parameter: return dispatchParameter(opcode, request);
    case effSetSampleRate:
    case effSetBlockSize:
    case effMainsChanged:
    case effSetSpeakerArrangement:
    case effProcessEvents: return dispatchAudio(opcode, request);
    case effEditGetRect:
    case effEditOpen:
    case effEditClose: return dispatchEditor(opcode, request);
    default: return describe(*client_, opcode, request.index, request.ptr);
    }
}

std::intptr_t VST2Client::dispatchProgram(Opcode opcode, const Request& request) {
    PresetBank& bank = client_->presetBank();
    const int current = bank.current();
    switch (opcode) {
    case effSetProgram:
        // Narrowing comes before the check, so the number that is tested is also the one that is
        // loaded.
        if (const auto program = std::int32_t(request.value); bank.contains(program))
            bank.loadPresetFromHost(program);
        return 0;
    case effGetProgram: return current;
    case effSetProgramName:
        if (request.ptr != nullptr && bank.contains(current))
            bank.setName(current, static_cast<const char*>(request.ptr));
        return 0;
    case effGetProgramName:
        if (bank.contains(current))
            writeText(request.ptr, programNameSize, bank.name(current));
        return 0;
    case effGetProgramNameIndexed: {
        if (!bank.contains(request.index))
            return 0;
        const std::string name = bank.name(request.index);
        // The text is written first, so that even an empty name leaves a terminated buffer; the
        // answer is then still 0.
        return writeText(request.ptr, programNameSize, name) && !name.empty();
    }
    case effGetChunk: return request.ptr != nullptr ? getChunk(static_cast<void**>(request.ptr)) : 0;
    case effSetChunk:
        // A negative size is refused before the cast, which would turn -1 into an enormous length.
        return request.ptr != nullptr && request.value >= 0 &&
               bank.loadStateChunk(
                   {static_cast<const std::uint8_t*>(request.ptr), std::size_t(request.value)});
    default: return 0;
    }
}

// The host receives a pointer into `lastChunk_` and no copy, so the bytes last until the next
// `effGetChunk` or the end of the instance. The chunk is built in a local first, which keeps the
// lock short; address and size are taken under it and so belong to the same chunk.
std::intptr_t VST2Client::getChunk(void** address) {
    Vec<std::uint8_t> chunk;
    client_->presetBank().writeStateChunk(chunk);
    const ScopedLock lock(chunkLock_);
    lastChunk_ = std::move(chunk);
    *address = lastChunk_.data();
    return std::intptr_t(lastChunk_.size());
}

std::intptr_t VST2Client::dispatchParameter(Opcode opcode, const Request& request) {
    if (!client_->isValidParamIndex(request.index)) {
        // These opcodes answer 0 with a good index too, so the empty text is the only sign of a
        // bad one. A size of 1 has room for the terminator alone.
        if (opcode == effGetParamLabel || opcode == effGetParamDisplay || opcode == effGetParamName)
            writeText(request.ptr, 1, "");
        return 0;
    }
    Parameter& parameter = client_->param(request.index);
    char display[paramTextSize];
    switch (opcode) {
    case effGetParamLabel: writeText(request.ptr, paramTextSize, parameter.label()); return 0;
    case effGetParamDisplay: writeText(request.ptr, paramTextSize, parameter.toDisplayN(display)); return 0;
    case effGetParamName: writeText(request.ptr, nameSize, parameter.name()); return 0;
    case effCanBeAutomated: return parameter.isAutomatable();
    case effString2Parameter: {
        // The text is a normalized value, not one in the parameter's units.
        const std::optional<double> normalized =
            request.ptr != nullptr ? typedNumber(static_cast<const char*>(request.ptr)) : std::nullopt;
        // Text that is no number, or no text at all, leaves the parameter alone and answers 0.
        if (normalized)
            parameter.setFromHost(*normalized);
        return normalized.has_value();
    }
    default: return 0;
    }
}

std::intptr_t VST2Client::dispatchAudio(Opcode opcode, const Request& request) {
    switch (opcode) {
    case effSetSampleRate: processor_.setSampleRate(request.opt); return 0;
    case effSetBlockSize:
        if (request.value < 0)
            return 1;
        // A value beyond the range of `int` is cut to `INT_MAX`; a plain cast could make it
        // negative.
        processor_.setMaxFrames(int(std::min<std::intptr_t>(request.value, INT_MAX)));
        return 0;
    case effMainsChanged:
        if (request.value != 0) {
            // The latency follows from the requested rate, so it is right even while the reset for
            // that rate is still queued. Making the room now spares the audio thread from doing it
            // in its first block.
            effect_.initialDelay = processor_.latencySamples();
            processor_.resizeBuffers();
        } else {
            // Queues the unchanged set-up once more, so that the next block starts with a reset.
            processor_.pushResetMessage();
        }
        return 0;
    case effSetSpeakerArrangement: {
        // The answer tells the host which channels to pass: these, or after a refusal the same as before.
        const auto* inputs = reinterpret_cast<const SpeakerArrangement*>(request.value);
        // The record for the inputs travels as an integer in `value`, the one for the outputs in
        // `ptr`.
        const auto* outputs = static_cast<const SpeakerArrangement*>(request.ptr);
        // With either record missing there is nothing to set, and the answer is 1 without a
        // change.
        return inputs == nullptr || outputs == nullptr ||
               processor_.setHostChannels({inputs->numChannels, outputs->numChannels});
    }
    case effProcessEvents:
        if (request.ptr == nullptr)
            return 0;
        // Each message is copied into the queue, so the host's list need not outlive the call.
        processor_.pushEvents(*static_cast<const VstEvents*>(request.ptr));
        return 1;
    default: return 0;
    }
}

std::intptr_t VST2Client::dispatchEditor(Opcode opcode, const Request& request) {
    switch (opcode) {
    case effEditGetRect:
        return request.ptr != nullptr && getEditorRect(static_cast<EditorRect**>(request.ptr));
    case effEditOpen: return editor_.open(request.ptr, GraphicsBackend::automatic) != nullptr;
    // The answer depends on whether the plug-in has a GUI, not on whether an editor was open.
    case effEditClose: editor_.close(); return client_->info().hasGUI;
    default: return 0;
    }
}

// Calls back into the host through `getDAW` while the host is still waiting for this answer.
bool VST2Client::getEditorRect(EditorRect** address) {
    // OBS Studio ignores the size in a resize request, and asks for the rectangle while it handles one.
    const bool wantsDesiredSize = host_.getDAW() == DAW::obsStudio;
    return editor_.with([&](IGraphics& editor) {
        const GUISize size = wantsDesiredSize ? editor.getDesiredGUISize() : editor.getGUISize();
        // The fields are 16 bits wide, so a side may measure at most 32767.
        editorRect_ = {.bottom = std::int16_t(size.height), .right = std::int16_t(size.width)};
        *address = &editorRect_;
        return true;
    });
}

} // namespace vanta::vst2
