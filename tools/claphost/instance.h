#pragma once

#include "tools/claphost/audio.h"
#include "tools/claphost/event_list.h"
#include "tools/claphost/host.h"

#include <optional>
#include <span>

namespace claphost {

/// An initialised instance of a module's first plug-in, which has one audio port each way. As in any host,
/// one thread at a time may process while the main thread does the rest.
class Instance : vanta::Pinned {
public:
    /// Ends the program when the plug-in cannot be created.
    explicit Instance(const Module& module, HostOptions options = {});
    ~Instance();

    Host& host() { return host_; }
    const clap_plugin* plugin() const { return plugin_; }
    template <class Table>
    const Table* extension(const char* name) const {
        return static_cast<const Table*>(plugin_->get_extension(plugin_, name));
    }

    // Parameters, by the values that the host sees.

    /// As declared when the instance was made.
    const std::vector<clap_param_info>& params() const { return params_; }
    std::optional<clap_id> findParam(const std::string& name) const;
    double value(clap_id param) const;
    std::string text(clap_id param, double value) const;
    std::optional<double> parse(clap_id param, const std::string& text) const;
    /// From any thread; goes out with the next block or flush, like every event sent.
    void setParam(clap_id param, double value) { send(paramValueEvent(param, value)); }
    template <class Event>
    void send(const Event& event) {
        pending_.add(event.header);
    }
    void flush();
    /// What the plug-in has sent: gestures, value changes and MIDI.
    EventList& received() { return received_; }

    // Audio

    /// While inactive.
    bool setChannels(int inputs, int outputs);
    int numChannels(bool isInput) const;
    /// Also starts processing. An active instance is deactivated first.
    bool activate(double sampleRate, int maxFrames);
    void deactivate();
    int latency() const;
    /// One block. Makes no heap call of its own.
    ProcessStatus process(std::span<float* const> inputs, std::span<float* const> outputs, int frames,
                          const clap_event_transport* transport = nullptr);
    /// All of `input`, in blocks of the size given to `activate`. Empty when a block fails.
    Audio render(Audio input);

    // State and presets. The streams move at most `bytesPerCall` at a time.

    using State = std::vector<std::uint8_t>;
    std::optional<State> saveState(std::size_t bytesPerCall = SIZE_MAX) const;
    bool loadState(const State& state, std::size_t bytesPerCall = SIZE_MAX);
    bool loadPreset(const std::string& loadKey);

private:
    const clap_plugin_params& paramsExtension() const { return *extension<clap_plugin_params>(id::params); }
    clap_input_events takePending();

    Host host_;
    const clap_plugin* plugin_;
    std::vector<clap_param_info> params_;
    EventList pending_;
    std::vector<EventList::Event> sending_;
    EventList received_;
    std::optional<int> activeFrames_;
    std::int64_t steadyTime_ = 0;
};

} // namespace claphost
