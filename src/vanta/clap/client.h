#pragma once

#include "vanta/clap/host.h"
#include "vanta/client/audio_driver.h"
#include "vanta/client/editor_link.h"

namespace vanta::clap {

/// The editor as the host has set it up so far. Main thread only.
struct EditorSetup {
    GraphicsBackend graphicsBackend = GraphicsBackend::automatic;
    void* parentWindow = nullptr;
    bool openOnSetParent = false; ///< For the one host that needs the window before `show`.
};

/// One plug-in instance: a `Client` behind the standard's plug-in record. The extensions are in extensions.h.
class CLAPClient {
public:
    /// Calls nothing of the host. The object ends when the host calls the record's `destroy`.
    CLAPClient(Owned<Client> client, const clap_host& host, const clap_plugin_descriptor& descriptor);
    ~CLAPClient();

    const clap_plugin& get_clap_plugin() const { return plugin_; }

    // For the extensions.

    Client& client() { return *client_; }
    const CLAPHost& host() const { return clapHost_; }
    HostValues& values() { return values_; }
    EditorLink& editor() { return editor_; }
    EditorSetup& editorSetup() { return editorSetup_; }
    /// As of the last activation.
    std::uint32_t latency() const { return latency_; }

    /// There is at most one audio port each way, and none where no layout has a channel.
    std::uint32_t numAudioPorts(bool isInput) const;
    std::uint32_t numChannels(bool isInput) const;
    /// While inactive; takes effect at the next activation.
    void setPortChannels(LegalIO layout) { portChannels_ = layout; }

    /// Exchanges events without processing.
    void flush(const clap_input_events* in, const clap_output_events* out);

private:
    bool initFun();
    void destroy();
    bool activate(double sampleRate, std::uint32_t minFrames, std::uint32_t maxFrames);
    void clientReset() { driver_.reset(); }
    ProcessStatus process(const clap_process* block);

    bool matchesPorts(const clap_audio_buffer* buffers, std::uint32_t count, bool isInput) const;
    void processInputEvents(const clap_input_events* in);
    void processInputEvent(const clap_event_header& header);
    void apply(const clap_event_note& note);
    void apply(const clap_event_param_value& change);
    void apply(const clap_event_transport& transport);
    void apply(const clap_event_midi& midi);
    template <class Event>
    void applyAs(const clap_event_header& header);

    Owned<Client> client_;
    HostValues values_;
    OutputEventQueue outEventQueue_;
    CLAPHost clapHost_;
    AudioDriver driver_;
    EditorLink editor_;
    EditorSetup editorSetup_;
    LegalIO portChannels_;
    TimeInfo timeInfo_;
    std::uint32_t latency_ = 0;
    clap_plugin plugin_;
};

inline CLAPClient& ownerOf(const clap_plugin* plugin) {
    return *static_cast<CLAPClient*>(plugin->plugin_data);
}

/// Whether an unsigned count of the host's can be used as an `int`.
constexpr bool fitsInt(std::uint32_t value) {
    return value <= INT32_MAX;
}

} // namespace vanta::clap
