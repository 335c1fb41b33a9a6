#pragma once

#include "vanta/clap/callback.h"
#include "vanta/clap/client.h"

namespace vanta::clap {

/// The table of the extension `name`, or null when this plug-in does not offer it.
const void* plugin_get_extension(CLAPClient& self, const char* name);

extern const clap_plugin_params paramsExtension;
extern const clap_plugin_audio_ports audioPortsExtension;
extern const clap_plugin_configurable_audio_ports configurableAudioPortsExtension;
extern const clap_plugin_note_ports notePortsExtension;
extern const clap_plugin_state stateExtension;
extern const clap_plugin_preset_load presetLoadExtension;
extern const clap_plugin_gui guiExtension;

} // namespace vanta::clap
