#pragma once

#include "vanta/clap/abi.h"
#include "vanta/clap/host_values.h"
#include "vanta/clap/output_events.h"
#include "vanta/client/client.h"

namespace vanta::clap {

/// The host, as the client and the adapter call it. A notification does nothing when the host lacks the
/// extension that it needs.
class CLAPHost final : public IHostCommand {
public:
    CLAPHost(const clap_host& host, const Client& client, const HostValues& values, OutputEventQueue& events)
        : host_(host), client_(client), values_(values), events_(events) {}

    /// At the plug-in's `init`: the standard forbids calling the host any earlier.
    void findExtensions();

    void beginParamEdit(int paramIndex) override;
    /// Sends the parameter's present value in the host's terms, not the argument.
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int paramIndex) override;
    bool requestResize(int width, int height) override;
    bool notifyResized() override { return false; }
    DAW getDAW() override;
    PluginFormat getPluginFormat() override { return PluginFormat::clap; }

    void notifyRequestFlush() const;
    void notifyRequestParamRescan(std::uint32_t flags) const;
    /// Only during activation.
    bool notifyLatencyChanged() const;
    /// Only on the audio thread, and only for a plug-in that offers the tail extension.
    bool notifyTailChanged() const;
    void notifyPresetLoaded(LocationKind kind, const char* location, const char* loadKey) const;
    void notifyPresetError(LocationKind kind, const char* location, const char* loadKey, int osError,
                           const char* message) const;

private:
    template <class Extension>
    void find(const Extension*& extension, const char* id);

    const clap_host& host_;
    const Client& client_;
    const HostValues& values_;
    OutputEventQueue& events_;
    const clap_host_gui* hostGui_ = nullptr;
    const clap_host_latency* hostLatency_ = nullptr;
    const clap_host_params* hostParams_ = nullptr;
    const clap_host_tail* hostTail_ = nullptr;
    const clap_host_preset_load* hostPresetLoad_ = nullptr;
};

} // namespace vanta::clap
