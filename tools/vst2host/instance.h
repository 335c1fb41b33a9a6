#pragma once

#include "vanta/core/mutex.h"
#include "vanta/vst2/abi.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A small VST2 host for the tests, on any system.
namespace vst2host {

using namespace vanta::vst2;

/// What the host says about itself.
struct HostOptions {
    std::string product = {}; ///< Empty: the question goes unanswered.
    std::string vendor = {};
    bool claimsSizeWindow = true;
};

/// A call from the plug-in that tells the host something.
struct HostCall {
    HostOpcode opcode;
    int index = 0;
    std::intptr_t value = 0;
    float opt = 0;

    bool operator==(const HostCall&) const = default;
};

/// An opened instance of a plug-in. One thread at a time may process while others do the rest.
class Instance : vanta::Pinned {
public:
    using State = std::vector<std::uint8_t>;

    /// Ends the program when the plug-in cannot be created.
    explicit Instance(EntryPoint& entry, HostOptions options = {});
    ~Instance() { dispatch(effClose); }

    const AEffect& effect() const { return *effect_; }
    std::intptr_t dispatch(Opcode opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0);
    /// What the plug-in writes into a buffer of exactly `size` bytes, which start as question marks.
    std::string text(Opcode opcode, std::size_t size, int index = 0);

    float parameter(int index) { return effect_->getParameter(effect_, index); }
    void setParameter(int index, float value) { effect_->setParameter(effect_, index, value); }
    State saveState();
    bool loadState(State state);

    /// Switches the plug-in off, announces the rate and the block size, and switches it on.
    void start(float sampleRate, int maxFrames);
    bool setChannels(int inputs, int outputs);
    void process(float** inputs, float** outputs, int frames);
    void process(double** inputs, double** outputs, int frames);
    void accumulate(float** inputs, float** outputs, int frames);
    void sendEvents(const std::vector<VstMidiEvent>& events);

    /// Nothing when the plug-in does not tell.
    std::optional<EditorRect> editorRect();

    /// The gestures, values, resize requests and wishes for MIDI since the last time.
    std::vector<HostCall> takeCalls();
    /// Runs inside each of those calls.
    std::function<void(const HostCall&)> onCall = [](const HostCall&) {};

    // The processing thread's.
    std::optional<VstTimeInfo> time;
    std::vector<VstMidiEvent> receivedEvents;

private:
    static Dispatch hostCallback;
    std::intptr_t answer(const HostCall& call, void* ptr);

    const HostOptions options_;
    vanta::UncheckedMutex callsLock_;
    std::vector<HostCall> calls_;
    AEffect* effect_ = nullptr;
};

} // namespace vst2host
