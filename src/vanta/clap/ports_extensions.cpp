/*
 * Describes the audio and note ports to the host and lets it choose among the client's legal
 * channel layouts. Asking whether a configuration fits and applying it run the same search, so
 * their answers agree for the same requests. Applying hands the layout found to the adapter, from
 * which the audio port functions read their counts.
 */
#include "vanta/clap/extensions.h"
#include "vanta/core/text.h"

#include <algorithm>

namespace vanta::clap {
namespace {

using Request = clap_audio_port_configuration_request;

// Null for no channels and for more than two, as CLAP has no plain name of this kind for them.
const char* portType(std::uint32_t channels) {
    constexpr const char* types[] = {nullptr, "mono", "stereo"};
    return channels < std::size(types) ? types[channels] : nullptr;
}

bool plugin_audio_ports_get(CLAPClient& self, std::uint32_t index, bool isInput, clap_audio_port_info* info) {
    if (index >= self.numAudioPorts(isInput))
        return false;
    // The index doubles as the port's identifier. The invalid identifier at the end says that the
    // port has no partner for in-place processing.
    const std::uint32_t channels = self.numChannels(isInput);
    *info = {index, {}, audioPortIsMain, channels, portType(channels), invalidID};
    copyText(info->name, isInput ? "Input" : "Output");
    return true;
}

/// The first legal layout that meets every request. A port that does not exist counts as one of no channels.
const LegalIO* chooseLayout(CLAPClient& self, std::span<const Request> requests) {
    for (const LegalIO& layout : self.client().legalIOs()) {
        const auto isMet = [&](const Request& request) {
            const int channels = request.is_input ? layout.numInputChannels : layout.numOutputChannels;
            // With one input and two output channels, requests for 1 in and 2 out on port 0 are
            // met. A request for port 1 is met when it asks for 0 channels and fails when it asks
            // for 2.
            return request.channel_count == (request.port_index == 0 ? std::uint32_t(channels) : 0);
        };
        // Without requests this holds at once, so the first legal layout is chosen.
        if (std::all_of(requests.begin(), requests.end(), isMet))
            return &layout;
    }
    return nullptr;
}

bool plugin_conf_can_apply_config(CLAPClient& self, const Request* requests, std::uint32_t count) {
    return chooseLayout(self, {requests, count}) != nullptr;
}

// Changes nothing when no layout fits, so the ports keep their channels.
bool plugin_conf_apply_config(CLAPClient& self, const Request* requests, std::uint32_t count) {
    const LegalIO* layout = chooseLayout(self, {requests, count});
    if (layout != nullptr)
        self.setPortChannels(*layout);
    return layout != nullptr;
}

std::uint32_t plugin_note_ports_count(CLAPClient& self, bool isInput) {
    const PluginInfo& info = self.client().info();
    return (isInput ? info.receivesMIDI : info.sendsMIDI) ? 1 : 0;
}

// There is at most one note port in each direction, so an index other than 0 fails. Plain MIDI is
// both the supported and the preferred dialect.
bool plugin_note_ports_get(CLAPClient& self, std::uint32_t index, bool isInput, clap_note_port_info* info) {
    if (index >= plugin_note_ports_count(self, isInput))
        return false;
    *info = {index, noteDialectMidi, noteDialectMidi, "Events"};
    return true;
}

} // namespace

constinit const clap_plugin_audio_ports audioPortsExtension = {
    .count = guarded<&CLAPClient::numAudioPorts>,
    .get = guarded<plugin_audio_ports_get>,
};

constinit const clap_plugin_configurable_audio_ports configurableAudioPortsExtension = {
    .can_apply_configuration = guarded<plugin_conf_can_apply_config>,
    .apply_configuration = guarded<plugin_conf_apply_config>,
};

constinit const clap_plugin_note_ports notePortsExtension = {
    .count = guarded<plugin_note_ports_count>,
    .get = guarded<plugin_note_ports_get>,
};

} // namespace vanta::clap
