#pragma once

#include "vanta/client/editor_link.h"
#include "vanta/vst2/processor.h"

namespace vanta::vst2 {

/// The body of a module's `VSTPluginMain`: a new instance, which lives until the host sends `effClose`. Null
/// without a callback.
AEffect* VSTPluginMainInternal(Dispatch* hostCallback, ClientFactory createClient);

/// One plug-in instance behind the `AEffect` that a VST2 host drives it through.
class VST2Client : Pinned {
public:
    VST2Client(Owned<Client> client, Dispatch& hostCallback);

    AEffect& effect() { return effect_; }

private:
    /// The arguments of a dispatcher call; each opcode gives them its own meaning.
    struct Request {
        int index;
        std::intptr_t value;
        void* ptr;
        float opt;
    };

    static VST2Client& of(AEffect* effect) { return *static_cast<VST2Client*>(effect->object); }
    static Dispatch dispatcherCallback;
    static void setParameterCallback(AEffect* effect, std::int32_t index, float value);
    static float getParameterCallback(AEffect* effect, std::int32_t index);
    template <class Sample, RenderMode mode>
    static void processCallback(AEffect* effect, Sample** inputs, Sample** outputs, std::int32_t frames);

    void fillEffect();
    std::intptr_t dispatcher(Opcode opcode, const Request& request);

    // The dispatcher by subject. Each answers 0 to the opcodes of the others.
    std::intptr_t dispatchProgram(Opcode opcode, const Request& request);
    std::intptr_t dispatchParameter(Opcode opcode, const Request& request);
    std::intptr_t dispatchAudio(Opcode opcode, const Request& request);
    std::intptr_t dispatchEditor(Opcode opcode, const Request& request);

    std::intptr_t getChunk(void** address);
    bool getEditorRect(EditorRect** address);

    AEffect effect_;
    VSTHostFromClientPOV host_;
    const Owned<Client> client_;
    Processor processor_;

    // The host reads these after the call that gave it their address has returned.
    UncheckedMutex chunkLock_;
    Vec<std::uint8_t> lastChunk_;
    EditorRect editorRect_;

    EditorLink editor_;
};

} // namespace vanta::vst2
