#pragma once

#include "vanta/client/client.h"
#include "vanta/flp/abi.h"

namespace vanta::flp {

/// Every call of one instance into the host, the editor's and the adapter's own.
class FLHostCommand final : public IHostCommand {
public:
    FLHostCommand(TFruityPlugHost& host, Tag tag, const Client& client)
        : host_(host), tag_(tag), client_(client) {}

    std::int32_t hostVersion() const { return host_.hostVersion; }
    void send(HostMessage message, std::intptr_t value = 0) const {
        host_.Dispatcher(tag_, message, 0, value);
    }
    /// In ticks.
    double songPosition() const;
    /// Skips any but channel messages.
    void sendMidi(MidiMessage message) const;

    void beginParamEdit(int) override {}
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int) override {}
    /// The host is not asked: the editor resizes itself, and then says so.
    bool requestResize(int, int) override { return false; }
    bool notifyResized() override;
    DAW getDAW() override { return DAW::fruity; }
    PluginFormat getPluginFormat() override { return PluginFormat::flp; }

private:
    TFruityPlugHost& host_;
    Tag tag_;
    const Client& client_;
};

} // namespace vanta::flp
