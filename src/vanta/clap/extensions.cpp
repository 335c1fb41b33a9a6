/*
 * Looks up the table for an extension that the host asks for by name. The tables are defined
 * beside their functions in other files, except the one for latency, which needs a single
 * function. Final and draft identifiers of an extension lead to the same table.
 */
#include "vanta/clap/extensions.h"

namespace vanta::clap {
namespace {

constexpr clap_plugin_latency latencyExtension = {guarded<&CLAPClient::latency>};

} // namespace

const void* plugin_get_extension(CLAPClient& self, const char* name) {
    const PluginInfo& info = self.client().info();
    // Built on each call because two entries depend on the plug-in: without an editor, or without
    // MIDI in either direction, the name is still matched but yields null.
    const struct {
        const char* name;
        const void* table;
    } offers[] = {
        {id::params, &paramsExtension},
        {id::audioPorts, &audioPortsExtension},
        {id::gui, info.hasGUI ? &guiExtension : nullptr},
        {id::latency, &latencyExtension},
        {id::state, &stateExtension},
        {id::presetLoad, &presetLoadExtension},
        {id::presetLoadDraft, &presetLoadExtension},
        {id::configurableAudioPorts, &configurableAudioPortsExtension},
        {id::configurableAudioPortsDraft, &configurableAudioPortsExtension},
        {id::notePorts, info.receivesMIDI || info.sendsMIDI ? &notePortsExtension : nullptr},
    };
    for (const auto& offer : offers) {
        if (textOf(name) == offer.name)
            return offer.table;
    }
    return nullptr;
}

} // namespace vanta::clap
