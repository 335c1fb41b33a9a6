/*
 * Opens a VST2 plug-in, wraps its C function pointers in methods and answers its calls to the
 * host. The plug-in knows one static function, hostCallback, which finds the Instance through the
 * mark in hostWords[0], or through beingCreated while the entry point still runs. From there
 * answer replies to questions directly and records other calls until takeCalls fetches them. Only
 * that record is under the lock; time and receivedEvents are used without it.
 */
#include "tools/vst2host/instance.h"

#include "vanta/core/fatal.h"
#include "vanta/core/text.h"

namespace vst2host {
namespace {

/// A plug-in may call before the host has had the chance to leave its mark on the `AEffect`.
thread_local Instance* beingCreated = nullptr;

// An empty name is still copied, but the 0 returned tells the plug-in that there was no answer.
// The buffer must hold longNameSize bytes.
bool answerName(void* buffer, const std::string& name) {
    vanta::copyText({static_cast<char*>(buffer), longNameSize}, name);
    return !name.empty();
}

} // namespace

Instance::Instance(EntryPoint& entry, HostOptions options) : options_(std::move(options)) {
    beingCreated = this;
    effect_ = entry(hostCallback);
    beingCreated = nullptr;
    vanta::require(effect_ != nullptr && effect_->magic == vanta::fourCC("VstP"), "no VST2 plug-in");
    // Has to come before effOpen: beingCreated is null again, so a call made while opening finds
    // its Instance only through this mark.
    effect_->hostWords[0] = this;
    dispatch(effOpen);
}

std::intptr_t Instance::dispatch(Opcode opcode, int index, std::intptr_t value, void* ptr, float opt) {
    return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

std::string Instance::text(Opcode opcode, std::size_t size, int index) {
    std::vector<char> buffer(size, '?');
    dispatch(opcode, index, 0, buffer.data());
    // Without a terminator the whole buffer is returned, so leftover question marks show what the
    // plug-in did not write.
    return {buffer.begin(), std::ranges::find(buffer, '\0')};
}

Instance::State Instance::saveState() {
    const std::uint8_t* bytes = nullptr;
    const std::intptr_t size = dispatch(effGetChunk, 0, 0, &bytes);
    // The plug-in owns the chunk and only lends its address, hence the copy.
    return {bytes, bytes + size};
}

bool Instance::loadState(State state) {
    return dispatch(effSetChunk, 0, std::ssize(state), state.data()) == 1;
}

void Instance::start(float sampleRate, int maxFrames) {
    // Switching off first lets a running plug-in be started again with other settings.
    dispatch(effMainsChanged, 0, 0);
    dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
    dispatch(effSetBlockSize, 0, maxFrames);
    dispatch(effMainsChanged, 0, 1);
}

bool Instance::setChannels(int inputs, int outputs) {
    SpeakerArrangement input{.numChannels = inputs}, output{.numChannels = outputs};
    // The input arrangement travels as an address in value, the output one in ptr. Both are
    // locals, valid only during the call.
    return dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<std::intptr_t>(&input), &output) == 1;
}

void Instance::process(float** inputs, float** outputs, int frames) {
    effect_->processReplacing(effect_, inputs, outputs, frames);
}

void Instance::process(double** inputs, double** outputs, int frames) {
    effect_->processDoubleReplacing(effect_, inputs, outputs, frames);
}

// The plug-in adds to what the outputs hold, so the caller must fill them beforehand.
void Instance::accumulate(float** inputs, float** outputs, int frames) {
    effect_->process(effect_, inputs, outputs, frames);
}

void Instance::sendEvents(const std::vector<VstMidiEvent>& events) {
    // Longer lists are split in order: 150 events go out as 64, 64 and 22, and an empty list makes
    // no call. The list points into `events` and does not outlive the dispatch.
    constexpr std::size_t perCall = 64;
    for (std::size_t first = 0; first < events.size(); first += perCall) {
        VstEventsOf<perCall> list;
        for (std::size_t i = first; i < std::min(first + perCall, events.size()); ++i)
            list.events[list.header.numEvents++] = &events[i];
        dispatch(effProcessEvents, 0, 0, &list);
    }
}

std::optional<EditorRect> Instance::editorRect() {
    const EditorRect* rect = nullptr;
    // The rectangle is the plug-in's own, so it is copied, and only after a reply of 1 is the
    // pointer followed.
    return dispatch(effEditGetRect, 0, 0, &rect) == 1 ? std::optional(*rect) : std::nullopt;
}

std::vector<HostCall> Instance::takeCalls() {
    const vanta::ScopedLock lock(callsLock_);
    return std::exchange(calls_, {});
}

std::intptr_t Instance::hostCallback(AEffect* effect, std::int32_t opcode, std::int32_t index,
                                     std::intptr_t value, void* ptr, float opt) {
    Instance& self = effect->hostWords[0] ? *static_cast<Instance*>(effect->hostWords[0]) : *beingCreated;
    return self.answer({HostOpcode(opcode), index, value, opt}, ptr);
}

std::intptr_t Instance::answer(const HostCall& call, void* ptr) {
    switch (call.opcode) {
    // Points into the member itself, so `time` must not be reset while the plug-in may still read
    // it.
    case audioMasterGetTime: return reinterpret_cast<std::intptr_t>(time ? &*time : nullptr);
    case audioMasterGetProductString: return answerName(ptr, options_.product);
    case audioMasterGetVendorString: return answerName(ptr, options_.vendor);
    case audioMasterCanDo:
        return options_.claimsSizeWindow && std::string_view(static_cast<const char*>(ptr)) == "sizeWindow";
    case audioMasterProcessEvents:
        // Copied, because the events are the plug-in's and need not last beyond this call.
        for (const VstMidiEvent* event : static_cast<const VstEvents*>(ptr)->events())
            receivedEvents.push_back(*event);
        return 1;
    default: break;
    }
    // Runs before the lock is taken, so a handler may call takeCalls or set off further calls
    // without a deadlock. The present call is not in the list yet, and calls set off by the
    // handler are recorded ahead of it.
    onCall(call);
    const vanta::ScopedLock lock(callsLock_);
    calls_.push_back(call);
    return 1;
}

} // namespace vst2host
