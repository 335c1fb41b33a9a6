#pragma once

#include "vanta/client/audio_driver.h"
#include "vanta/client/editor_link.h"
#include "vanta/flp/host_command.h"
#include "vanta/flp/voices.h"

namespace vanta::flp {

/// What a module's `CreatePlugInstance` does. Null without a host, and for a client that is neither a stereo
/// effect nor a stereo instrument. The object ends when the host calls `DestroyObject`.
TFruityPlug* createPlugInstance(ClientFactory createClient, TFruityPlugHost* host, Tag tag);

/// One plug-in instance: a `Client` behind the host's plug-in object. Rendering, parameters and voices come
/// from the host's audio threads, everything else from its main thread.
class FLPCLient final : public TFruityPlug, Pinned {
public:
    FLPCLient(Owned<Client> client, TFruityPlugHost& host, Tag tag);

    void DestroyObject() override;
    std::intptr_t Dispatcher(PluginMessage id, std::intptr_t index, std::intptr_t value) override;
    void SaveRestoreState(IStream* stream, std::int32_t save) override;
    void GetName(NameSection section, std::int32_t index, std::int32_t value, char* name) override;
    std::int32_t ProcessEvent(EventID id, std::int32_t value, std::int32_t flags) override;
    std::int32_t ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) override;

    // client_rendering.cpp

    void Eff_Render(const float* source, float* destination, std::int32_t length) override;
    void Gen_Render(float* destination, std::int32_t& length) override;
    VoiceHandle TriggerVoice(const TVoiceParams* params, Tag tag) override;
    void Voice_Release(VoiceHandle voice) override;
    void Voice_Kill(VoiceHandle voice) override { Voice_Release(voice); }
    std::int32_t Voice_ProcessEvent(VoiceHandle voice, std::int32_t id, std::int32_t, std::int32_t) override;
    void MIDIIn(std::int32_t& message) override;

    // What a client has no use for.

    void Idle() override {}
    std::int32_t Voice_Render(VoiceHandle, float*, std::int32_t&) override { return 0; }
    void NewTick() override {}
    void MIDITick() override {}
    void MsgIn(std::intptr_t) override {}
    std::int32_t OutputVoice_ProcessEvent(VoiceHandle, std::int32_t, std::int32_t, std::int32_t) override {
        return 0;
    }
    void OutputVoice_Kill(VoiceHandle) override {}

    /// The only layout that the host gives this kind of plug-in.
    static LegalIO layoutOf(const Client& client) { return {client.info().isSynth ? 0 : 2, 2}; }

private:
    void showEditor(void* parent);
    void writeSizeLimits(SizeLimits* limits, SizeSteps* steps);
    void announceAbilities() const;

    void render(const float* source, float* destination, int length);
    void resetIfNeeded();
    void followSongPosition();
    void queueMidi(MidiMessage message);
    void takeQueuedMidi();

    FLHostCommand hostCommand_;
    Owned<Client> client_;
    AudioDriver driver_{*client_};
    EditorLink editor_{*client_};

    char longName_[128];
    char shortName_[32];
    TFruityPlugInfo info_;

    // As the host last set them, for the next render.
    std::atomic<std::intptr_t> blockSize_ = 512;
    std::atomic<std::intptr_t> sampleRate_ = 44100;
    std::atomic<float> tempo_ = 120;
    std::atomic<float> samplesPerTick_ = 32;
    std::atomic<double> songPosition_ = 0; ///< Ticks.
    std::atomic<bool> songPositionChanged_ = false;
    std::atomic<bool> playing_ = false;
    std::atomic<bool> disabled_ = false;

    // The render's own.
    std::intptr_t lastBlockSize_ = 0;
    std::intptr_t lastSampleRate_ = 0;
    std::int64_t frameCounter_ = 0;

    /// Notes wait here rather than in the client, whose queue a reset empties.
    Vec<MidiMessage> incomingMidi_;
    Voices voices_;
    UncheckedMutex midiInLock_; ///< For both.
};

} // namespace vanta::flp
