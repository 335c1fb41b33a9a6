#pragma once

#include "vanta/client/client.h"
#include "vanta/vst2/abi.h"

#include <optional>
#include <string>

namespace vanta::vst2 {

/// Everything that the plug-in asks of a VST2 host. It keeps no state, so any thread may call it.
class VSTHostFromClientPOV final : public IHostCommand {
public:
    VSTHostFromClientPOV(Dispatch& callback, AEffect& effect) : callback_(callback), effect_(effect) {}

    void beginParamEdit(int paramIndex) override { call(audioMasterBeginEdit, paramIndex); }
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int paramIndex) override { call(audioMasterEndEdit, paramIndex); }
    bool requestResize(int width, int height) override;
    bool notifyResized() override { return false; }
    DAW getDAW() override;
    PluginFormat getPluginFormat() override { return PluginFormat::vst2; }

    void wantMidi() { call(audioMasterWantMidi, 0, 1); }
    /// While processing. Nothing when the host does not tell.
    std::optional<TimeInfo> timeInfo();
    /// While processing. Only channel messages are sent.
    void sendMidi(MidiMessage message);

private:
    std::intptr_t call(HostOpcode opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                       float opt = 0);
    /// In lower case.
    std::string askName(HostOpcode opcode);

    Dispatch& callback_;
    AEffect& effect_;
};

} // namespace vanta::vst2
