#include "vanta/clap/extensions.h"
#include "vanta/core/text.h"

#include <algorithm>

namespace vanta::clap {
namespace {

using Request = clap_audio_port_configuration_request;

const char* portType(std::uint32_t channels) {
    constexpr const char* types[] = {nullptr, "mono", "stereo"};
    return channels < std::size(types) ? types[channels] : nullptr;
}

bool getAudioPort(CLAPClient& self, std::uint32_t index, bool isInput, clap_audio_port_info* info) {
    if (index >= self.numAudioPorts(isInput))
        return false;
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
            return request.channel_count == (request.port_index == 0 ? std::uint32_t(channels) : 0);
        };
        if (std::all_of(requests.begin(), requests.end(), isMet))
            return &layout;
    }
    return nullptr;
}

bool canApplyConfiguration(CLAPClient& self, const Request* requests, std::uint32_t count) {
    return chooseLayout(self, {requests, count}) != nullptr;
}

bool applyConfiguration(CLAPClient& self, const Request* requests, std::uint32_t count) {
    const LegalIO* layout = chooseLayout(self, {requests, count});
    if (layout != nullptr)
        self.setPortChannels(*layout);
    return layout != nullptr;
}

std::uint32_t numNotePorts(CLAPClient& self, bool isInput) {
    const PluginInfo& info = self.client().info();
    return (isInput ? info.receivesMIDI : info.sendsMIDI) ? 1 : 0;
}

bool getNotePort(CLAPClient& self, std::uint32_t index, bool isInput, clap_note_port_info* info) {
    if (index >= numNotePorts(self, isInput))
        return false;
    *info = {index, noteDialectMidi, noteDialectMidi, "Events"};
    return true;
}

} // namespace

constinit const clap_plugin_audio_ports audioPortsExtension = {
    .count = guarded<&CLAPClient::numAudioPorts>,
    .get = guarded<getAudioPort>,
};

constinit const clap_plugin_configurable_audio_ports configurableAudioPortsExtension = {
    .can_apply_configuration = guarded<canApplyConfiguration>,
    .apply_configuration = guarded<applyConfiguration>,
};

constinit const clap_plugin_note_ports notePortsExtension = {
    .count = guarded<numNotePorts>,
    .get = guarded<getNotePort>,
};

} // namespace vanta::clap
