#pragma once

#include "vanta/client/graphics.h"
#include "vanta/client/host_command.h"
#include "vanta/client/midi.h"
#include "vanta/client/parameters.h"
#include "vanta/client/plugin_info.h"
#include "vanta/client/preset_bank.h"
#include "vanta/core/memory.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <span>

namespace vanta {

/// The host's transport at the first frame of a block.
struct TimeInfo {
    double tempo = 120; ///< Beats per minute.
    std::int64_t timeInSamples = 0;
    bool hostIsPlaying = false;
};

/// A plug-in instance, as every format adapter and the editor see it. A plug-in derives from it, implements
/// the pure virtual operations and is created with `makeClient`.
class Client : public IClient {
public:
    virtual ~Client();

    // Description: fixed once the client is made, so any thread may ask.

    const PluginInfo& info() const { return info_; }
    std::span<const LegalIO> legalIOs() const { return legalIOs_; }
    bool isLegalIO(LegalIO layout) const;
    /// The legal layout that serves a host's channel counts best; `wanted` itself when there is none at all.
    LegalIO nearestLegalIO(LegalIO wanted) const;
    int maxInputs() const { return maxInputs_; }
    int maxOutputs() const { return maxOutputs_; }
    virtual int latencySamples(double sampleRate) const = 0;
    /// May be infinite.
    virtual float tailSizeInSeconds() const = 0;

    // Parameters and presets: any thread.

    int numParams() const { return int(params_.size()); }
    bool isValidParamIndex(std::int64_t index) const { return index >= 0 && index < numParams(); }
    /// The parameter at a valid `index`, which must be of the given kind.
    template <class Kind = Parameter>
    Kind& param(int index) const {
        Parameter& parameter = *params_[std::size_t(index)];
        assert(dynamic_cast<Kind*>(&parameter) != nullptr);
        return static_cast<Kind&>(parameter);
    }
    void setParameterFromHost(int index, float value) { param(index).setFromHost(value); }
    /// Rises by one each time any parameter's value is stored, after the store, so that the audio thread can
    /// tell at the cost of one load whether it has anything new to read. It wraps round.
    std::uint32_t parameterChanges() const { return parameterChanges_.load(std::memory_order_acquire); }
    PresetBank& presetBank() { return *presetBank_; }
    const PresetBank& presetBank() const { return *presetBank_; }
    /// A preset named "Default", of the default values and the extra state that the plug-in starts with.
    Preset makeDefaultPreset() const;
    /// Appends whatever the plug-in keeps beside its parameters.
    virtual void saveState(Vec<std::uint8_t>& /*out*/) const {}
    /// Takes back what `saveState` wrote. Refusing it, by returning false, must change nothing.
    virtual bool loadState(Bytes /*state*/) { return true; }

    // The host.

    /// The adapter does this before there is an editor, and keeps the command alive as long as the client.
    void setHostCommand(IHostCommand* hostCommand) { hostCommand_ = hostCommand; }
    IHostCommand* hostCommand() const { return hostCommand_; }
    bool requestResize(int width, int height) override;
    bool notifyResized() override;
    DAW getDAW() override;
    /// Needs a host command.
    PluginFormat getPluginFormat() override;

    // Processing: the audio thread, or any one thread while no block is processed. Adapters go through
    // `AudioDriver`, which makes sure that the layout is legal and the block no longer than announced.

    /// The most frames that the plug-in gets at once; 0 means no limit.
    int maxFramesPerSubBlock() const { return maxFramesPerSubBlock_; }
    /// Where an adapter ramps a parameter through a block, it sets it afresh after at most this many frames:
    /// a sub-block, or the plug-in's own step where that is shorter.
    int maxFramesPerParameterStep() const;
    /// For an adapter that needs sub-blocks of at most `frames`; before the first reset.
    void limitSubBlocks(int frames);
    void resetFromHost(double sampleRate, int maxFrames, int numInputs, int numOutputs);
    /// Cuts the block into sub-blocks for the plug-in, unless the caller has done so and says `doNotSplit`.
    void processAudioFromHost(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int frames, TimeInfo timeInfo, bool doNotSplit = false);

    /// The offset counts from the next frame to be processed. Dropped unless the plug-in receives MIDI.
    void enqueueMIDIFromHost(MidiMessage message);
    /// Starts a host block: empties `accumulatedOutputMidi` and takes in the editor's messages.
    void clearAccumulatedOutputMidiMessages();
    /// What the plug-in sent during this host block, in time order, with offsets from the block's start.
    std::span<const MidiMessage> accumulatedOutputMidi() const { return accumulatedOutputMidi_; }
    /// From the editor's threads. The offsets count from the start of the next host block.
    void sendMIDIMessagesFromUI(std::span<const MidiMessage> messages);

    // The editor. It is created once and lives until the client is destroyed.

    /// On the main thread: creates the editor on first use. Null for a plug-in without one.
    IGraphics* ensureGraphics();
    /// On the main thread: null until `ensureGraphics`.
    IGraphics* graphics() const { return graphics_.get(); }
    /// On the audio thread: the editor, kept alive until `releaseGraphics`, or null. Never waits.
    IGraphics* tryAcquireGraphics();
    void releaseGraphics();
    /// On the audio thread: whether there is an editor for `tryAcquireGraphics` to give, unless it is going.
    bool graphicsExist() const { return graphicsAvailable_.load(std::memory_order_relaxed); }

protected:
    Client() = default;

    virtual PluginInfo buildPluginInfo() const = 0;
    virtual Vec<LegalIO> buildLegalIO() const = 0;
    /// In index order.
    virtual Vec<Owned<Parameter>> buildParameters() const = 0;
    /// Runs last, so it may use `info`, `param` and `makeDefaultPreset`.
    virtual Vec<Preset> buildPresets() const = 0;
    /// The most frames that `processAudio` takes; 0 means no limit.
    virtual int maxFramesInProcess() const = 0;
    /// For a plug-in whose `processAudio` takes longer blocks than its parameters should stay unchanged
    /// through: the most frames between their settings where a host ramps them. 0 leaves it to the
    /// sub-blocks.
    virtual int parameterStepFrames() const { return 0; }
    virtual Owned<IGraphics> createGraphics() = 0;
    /// May run on the audio thread, with the arguments of the last call: it should then not call the heap.
    virtual void reset(double sampleRate, int maxFrames, int numInputs, int numOutputs) = 0;
    /// Before the sub-blocks of each call of `processAudioFromHost`: the place to read what holds for all of
    /// them, such as the parameters, once rather than in each.
    virtual void startHostBlock() {}
    /// Writes every frame of every output.
    virtual void processAudio(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int frames, const TimeInfo& timeInfo) = 0;

    /// Inside `processAudio`: the messages due in this call, in time order, with offsets from its first
    /// frame.
    std::span<const MidiMessage> getNextMidiMessages() const { return dueInputMidi_; }
    /// Inside `processAudio`: the offset counts from this call's first frame, and may lie in a later block.
    void sendMIDIMessage(MidiMessage message);

private:
    template <class Plugin, class... Args>
    friend Owned<Plugin> makeClient(Args&&... args);

    void finishConstruction();
    void processSubBlock(std::span<const float* const> inputs, std::span<float* const> outputs, int frames,
                         const TimeInfo& timeInfo);

    PluginInfo info_;
    Vec<LegalIO> legalIOs_;
    int maxInputs_ = 0;
    int maxOutputs_ = 0;
    int maxFramesPerSubBlock_ = 0;
    IHostCommand* hostCommand_ = nullptr;

    friend class Parameter;

    Vec<Owned<Parameter>> params_;
    std::atomic<std::uint32_t> parameterChanges_ = 0;
    Vec<std::uint8_t> defaultExtraState_;
    Owned<PresetBank> presetBank_;

    Vec<const float*> subBlockInputs_;
    Vec<float*> subBlockOutputs_;

    MidiQueue midiInputQueue_;
    MidiQueue midiOutputQueue_;
    Vec<MidiMessage> dueInputMidi_;
    Vec<MidiMessage> accumulatedOutputMidi_;
    int framesIntoHostBlock_ = 0;
    UncheckedMutex uiMidiLock_;
    Vec<MidiMessage> uiMidiMessages_;

    Owned<IGraphics> graphics_;
    std::atomic<bool> graphicsAvailable_ = false;
};

/// Constructs a plug-in and then lets it describe itself, which a constructor cannot ask of a derived class.
template <class Plugin, class... Args>
Owned<Plugin> makeClient(Args&&... args) {
    Owned<Plugin> plugin = mallocNew<Plugin>(std::forward<Args>(args)...);
    static_cast<Client&>(*plugin).finishConstruction();
    return plugin;
}

/// All that an adapter knows of the plug-in that it serves.
using ClientFactory = Owned<Client> (*)();

/// The `ClientFactory` of a plug-in class.
template <class Plugin>
Owned<Client> createClient() {
    return makeClient<Plugin>();
}

} // namespace vanta
