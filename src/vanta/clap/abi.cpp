// Pins abi.h to the binary layouts that hosts use on x86-64. Our test host shares those declarations, so it
// could never notice a wrong offset.

#include "vanta/clap/abi.h"

#include <cstddef>

namespace vanta::clap {

// Three 4-byte numbers without padding. In the structs below that start with a version and go on
// with a pointer, 4 bytes of padding follow it, because pointers need a multiple of 8 and 12
// rounds up to 16.
static_assert(sizeof(clap_version) == 12);
static_assert(offsetof(clap_version, major) == 0);
static_assert(offsetof(clap_version, minor) == 4);
static_assert(offsetof(clap_version, revision) == 8);

// The version takes 16 bytes with its padding, and three pointers of 8 bytes bring the total to
// 40. A host finds these functions by offset alone, so a shifted member would make it call the
// wrong address.
static_assert(sizeof(clap_plugin_entry) == 40);
static_assert(offsetof(clap_plugin_entry, clap_version) == 0);
static_assert(offsetof(clap_plugin_entry, init) == 16);
static_assert(offsetof(clap_plugin_entry, deinit) == 24);
static_assert(offsetof(clap_plugin_entry, get_factory) == 32);

// Three function pointers and nothing else. Size alone would not notice two of them changing
// places, which is why the offset of each member is pinned as well.
static_assert(sizeof(clap_plugin_factory) == 24);
static_assert(offsetof(clap_plugin_factory, get_plugin_count) == 0);
static_assert(offsetof(clap_plugin_factory, get_plugin_descriptor) == 8);
static_assert(offsetof(clap_plugin_factory, create_plugin) == 16);

// The padded version and nine pointers: 16 + 9 * 8 = 88. The strings and the feature list are held
// by address, so their lengths have no influence on the layout.
static_assert(sizeof(clap_plugin_descriptor) == 88);
static_assert(offsetof(clap_plugin_descriptor, clap_version) == 0);
static_assert(offsetof(clap_plugin_descriptor, id) == 16);
static_assert(offsetof(clap_plugin_descriptor, name) == 24);
static_assert(offsetof(clap_plugin_descriptor, vendor) == 32);
static_assert(offsetof(clap_plugin_descriptor, url) == 40);
static_assert(offsetof(clap_plugin_descriptor, manual_url) == 48);
static_assert(offsetof(clap_plugin_descriptor, support_url) == 56);
static_assert(offsetof(clap_plugin_descriptor, version) == 64);
static_assert(offsetof(clap_plugin_descriptor, description) == 72);
static_assert(offsetof(clap_plugin_descriptor, features) == 80);

// Also 16 + 9 * 8 = 88, the same size as the plugin descriptor, so only the offsets tell the two
// layouts apart. The host's data pointer comes before its strings, and the callbacks start at 56.
static_assert(sizeof(clap_host) == 88);
static_assert(offsetof(clap_host, clap_version) == 0);
static_assert(offsetof(clap_host, host_data) == 16);
static_assert(offsetof(clap_host, name) == 24);
static_assert(offsetof(clap_host, vendor) == 32);
static_assert(offsetof(clap_host, url) == 40);
static_assert(offsetof(clap_host, version) == 48);
static_assert(offsetof(clap_host, get_extension) == 56);
static_assert(offsetof(clap_host, request_restart) == 64);
static_assert(offsetof(clap_host, request_process) == 72);
static_assert(offsetof(clap_host, request_callback) == 80);

// Twelve pointers, 12 * 8 = 96. There is no version at the front: the struct opens with the
// address of its descriptor, and the functions follow from 16 on.
static_assert(sizeof(clap_plugin) == 96);
static_assert(offsetof(clap_plugin, desc) == 0);
static_assert(offsetof(clap_plugin, plugin_data) == 8);
static_assert(offsetof(clap_plugin, init) == 16);
static_assert(offsetof(clap_plugin, destroy) == 24);
static_assert(offsetof(clap_plugin, activate) == 32);
static_assert(offsetof(clap_plugin, deactivate) == 40);
static_assert(offsetof(clap_plugin, start_processing) == 48);
static_assert(offsetof(clap_plugin, stop_processing) == 56);
static_assert(offsetof(clap_plugin, reset) == 64);
static_assert(offsetof(clap_plugin, process) == 72);
static_assert(offsetof(clap_plugin, get_extension) == 80);
static_assert(offsetof(clap_plugin, on_main_thread) == 88);

static_assert(sizeof(clap_process) == 64);
static_assert(offsetof(clap_process, steady_time) == 0);
static_assert(offsetof(clap_process, frames_count) == 8);
// frames_count ends at 12, so 4 bytes of padding bring the transport pointer to 16.
static_assert(offsetof(clap_process, transport) == 16);
static_assert(offsetof(clap_process, audio_inputs) == 24);
static_assert(offsetof(clap_process, audio_outputs) == 32);
// The two 4-byte counts share one 8-byte slot, which lets the event lists follow at 48 without a
// gap.
static_assert(offsetof(clap_process, audio_inputs_count) == 40);
static_assert(offsetof(clap_process, audio_outputs_count) == 44);
static_assert(offsetof(clap_process, in_events) == 48);
static_assert(offsetof(clap_process, out_events) == 56);

// The size matters beyond the struct itself: the audio inputs and outputs are arrays of these, and
// 32 is the step from one buffer to the next.
static_assert(sizeof(clap_audio_buffer) == 32);
static_assert(offsetof(clap_audio_buffer, data32) == 0);
static_assert(offsetof(clap_audio_buffer, data64) == 8);
// Two 4-byte numbers fill 16 to 24 and leave the 8-byte mask aligned without padding.
static_assert(offsetof(clap_audio_buffer, channel_count) == 16);
static_assert(offsetof(clap_audio_buffer, latency) == 20);
static_assert(offsetof(clap_audio_buffer, constant_mask) == 24);

// The context pointer comes first, and the two functions that work on it follow.
static_assert(sizeof(clap_input_events) == 24);
static_assert(offsetof(clap_input_events, ctx) == 0);
static_assert(offsetof(clap_input_events, size) == 8);
static_assert(offsetof(clap_input_events, get) == 16);

// One function fewer than the input list, hence 16 bytes rather than 24.
static_assert(sizeof(clap_output_events) == 16);
static_assert(offsetof(clap_output_events, ctx) == 0);
static_assert(offsetof(clap_output_events, try_push) == 8);

// Common to all the events below, which hold it at offset 0. A pointer to an event is thus also a
// pointer to its header, and a reader can look at the type before it picks the full struct.
static_assert(sizeof(clap_event_header) == 16);
static_assert(offsetof(clap_event_header, size) == 0);
static_assert(offsetof(clap_event_header, time) == 4);
// Two 2-byte numbers sit side by side at 8 and 10, so the flags land on 12 and the header fills 16
// bytes exactly.
static_assert(offsetof(clap_event_header, space_id) == 8);
static_assert(offsetof(clap_event_header, type) == 10);
static_assert(offsetof(clap_event_header, flags) == 12);

static_assert(sizeof(clap_event_note) == 40);
static_assert(offsetof(clap_event_note, header) == 0);
static_assert(offsetof(clap_event_note, note_id) == 16);
static_assert(offsetof(clap_event_note, port_index) == 20);
static_assert(offsetof(clap_event_note, channel) == 22);
// The 2-byte key ends at 26. Six bytes of padding follow, because the velocity is a double and
// needs a multiple of 8.
static_assert(offsetof(clap_event_note, key) == 24);
static_assert(offsetof(clap_event_note, velocity) == 32);

// Two gaps make up part of these 56 bytes: 4 bytes after param_id, before the cookie pointer, and
// 6 after the key, before the value.
static_assert(sizeof(clap_event_param_value) == 56);
static_assert(offsetof(clap_event_param_value, header) == 0);
static_assert(offsetof(clap_event_param_value, param_id) == 16);
static_assert(offsetof(clap_event_param_value, cookie) == 24);
// From here to the key the fields have the same order and spacing as in the note event, but start
// at 32 instead of 16.
static_assert(offsetof(clap_event_param_value, note_id) == 32);
static_assert(offsetof(clap_event_param_value, port_index) == 36);
static_assert(offsetof(clap_event_param_value, channel) == 38);
static_assert(offsetof(clap_event_param_value, key) == 40);
static_assert(offsetof(clap_event_param_value, value) == 48);

// The header and one 4-byte id. No member needs more than 4-byte alignment, so the size stays at
// 20 and is not rounded up to 24.
static_assert(sizeof(clap_event_param_gesture) == 20);
static_assert(offsetof(clap_event_param_gesture, header) == 0);
static_assert(offsetof(clap_event_param_gesture, param_id) == 16);

// The 4-byte flags end at 20 and are padded to 24. Nine 8-byte members then run up to 96, and the
// last 8 bytes hold the bar number and the time signature.
static_assert(sizeof(clap_event_transport) == 104);
static_assert(offsetof(clap_event_transport, header) == 0);
static_assert(offsetof(clap_event_transport, flags) == 16);
static_assert(offsetof(clap_event_transport, song_pos_beats) == 24);
static_assert(offsetof(clap_event_transport, song_pos_seconds) == 32);
static_assert(offsetof(clap_event_transport, tempo) == 40);
static_assert(offsetof(clap_event_transport, tempo_inc) == 48);
static_assert(offsetof(clap_event_transport, loop_start_beats) == 56);
static_assert(offsetof(clap_event_transport, loop_end_beats) == 64);
static_assert(offsetof(clap_event_transport, loop_start_seconds) == 72);
static_assert(offsetof(clap_event_transport, loop_end_seconds) == 80);
static_assert(offsetof(clap_event_transport, bar_start) == 88);
static_assert(offsetof(clap_event_transport, bar_number) == 96);
// Both halves of the time signature are 2 bytes wide; together with the 4-byte bar number they end
// at 104, so there is no padding at the end.
static_assert(offsetof(clap_event_transport, tsig_num) == 100);
static_assert(offsetof(clap_event_transport, tsig_denom) == 102);

// The three data bytes start right after the 2-byte port index and end at 21. The size is rounded
// up to 24 because the header needs 4-byte alignment.
static_assert(sizeof(clap_event_midi) == 24);
static_assert(offsetof(clap_event_midi, header) == 0);
static_assert(offsetof(clap_event_midi, port_index) == 16);
static_assert(offsetof(clap_event_midi, data) == 18);

// Six function pointers, 6 * 8 = 48.
static_assert(sizeof(clap_plugin_params) == 48);
static_assert(offsetof(clap_plugin_params, count) == 0);
static_assert(offsetof(clap_plugin_params, get_info) == 8);
static_assert(offsetof(clap_plugin_params, get_value) == 16);
static_assert(offsetof(clap_plugin_params, value_to_text) == 24);
static_assert(offsetof(clap_plugin_params, text_to_value) == 32);
static_assert(offsetof(clap_plugin_params, flush) == 40);

// The two text buffers lie inside the struct, which makes it this large: 16 + 256 + 1024 + 3 * 8 =
// 1320.
static_assert(sizeof(clap_param_info) == 1320);
static_assert(offsetof(clap_param_info, id) == 0);
static_assert(offsetof(clap_param_info, flags) == 4);
static_assert(offsetof(clap_param_info, cookie) == 8);
static_assert(offsetof(clap_param_info, name) == 16);
// The name takes 272 - 16 = 256 bytes and the module path 1296 - 272 = 1024. A different length
// for either would move the three range values behind them.
static_assert(offsetof(clap_param_info, module) == 272);
static_assert(offsetof(clap_param_info, min_value) == 1296);
static_assert(offsetof(clap_param_info, max_value) == 1304);
static_assert(offsetof(clap_param_info, default_value) == 1312);

// Three callbacks that the host provides, 8 bytes apart.
static_assert(sizeof(clap_host_params) == 24);
static_assert(offsetof(clap_host_params, rescan) == 0);
static_assert(offsetof(clap_host_params, clear) == 8);
static_assert(offsetof(clap_host_params, request_flush) == 16);

// The count and the getter, as in the note ports further down.
static_assert(sizeof(clap_plugin_audio_ports) == 16);
static_assert(offsetof(clap_plugin_audio_ports, count) == 0);
static_assert(offsetof(clap_plugin_audio_ports, get) == 8);

static_assert(sizeof(clap_audio_port_info) == 288);
static_assert(offsetof(clap_audio_port_info, id) == 0);
// Characters need no alignment, so the name starts directly behind the 4-byte id. Its 256 bytes
// end at 260, where the flags follow without a gap.
static_assert(offsetof(clap_audio_port_info, name) == 4);
static_assert(offsetof(clap_audio_port_info, flags) == 260);
static_assert(offsetof(clap_audio_port_info, channel_count) == 264);
// channel_count ends at 268, and the pointer needs 4 bytes of padding to reach 272.
static_assert(offsetof(clap_audio_port_info, port_type) == 272);
// This 4-byte id ends at 284. The pointer before it gives the struct 8-byte alignment, so 4 bytes
// at the end round the size up to 288.
static_assert(offsetof(clap_audio_port_info, in_place_pair) == 280);

// Two functions with the question first and the change second; swapped, they would still add up to
// 16 bytes.
static_assert(sizeof(clap_plugin_configurable_audio_ports) == 16);
static_assert(offsetof(clap_plugin_configurable_audio_ports, can_apply_configuration) == 0);
static_assert(offsetof(clap_plugin_configurable_audio_ports, apply_configuration) == 8);

// The flag takes a single byte and the port index must start at a multiple of 4, so 3 bytes of
// padding lie between them. Another 4 follow channel_count, before the first pointer.
static_assert(sizeof(clap_audio_port_configuration_request) == 32);
static_assert(offsetof(clap_audio_port_configuration_request, is_input) == 0);
static_assert(offsetof(clap_audio_port_configuration_request, port_index) == 4);
static_assert(offsetof(clap_audio_port_configuration_request, channel_count) == 8);
static_assert(offsetof(clap_audio_port_configuration_request, port_type) == 16);
static_assert(offsetof(clap_audio_port_configuration_request, port_details) == 24);

static_assert(sizeof(clap_plugin_note_ports) == 16);
static_assert(offsetof(clap_plugin_note_ports, count) == 0);
static_assert(offsetof(clap_plugin_note_ports, get) == 8);

// Three 4-byte numbers and a name of 256 bytes: 12 + 256 = 268. Without a pointer or double in it,
// the struct is not rounded up to a multiple of 8.
static_assert(sizeof(clap_note_port_info) == 268);
static_assert(offsetof(clap_note_port_info, id) == 0);
static_assert(offsetof(clap_note_port_info, supported_dialects) == 4);
static_assert(offsetof(clap_note_port_info, preferred_dialect) == 8);
static_assert(offsetof(clap_note_port_info, name) == 12);

// This table and the two after it hold a single function pointer each, so the offset can only be
// 0.
static_assert(sizeof(clap_plugin_latency) == 8);
static_assert(offsetof(clap_plugin_latency, get) == 0);

static_assert(sizeof(clap_host_latency) == 8);
static_assert(offsetof(clap_host_latency, changed) == 0);

static_assert(sizeof(clap_host_tail) == 8);
static_assert(offsetof(clap_host_tail, changed) == 0);

// Saving comes before loading. The two stream structs below are what these functions write to and
// read from.
static_assert(sizeof(clap_plugin_state) == 16);
static_assert(offsetof(clap_plugin_state, save) == 0);
static_assert(offsetof(clap_plugin_state, load) == 8);

// Both streams have the same shape, a context pointer and one function.
static_assert(sizeof(clap_istream) == 16);
static_assert(offsetof(clap_istream, ctx) == 0);
static_assert(offsetof(clap_istream, read) == 8);

static_assert(sizeof(clap_ostream) == 16);
static_assert(offsetof(clap_ostream, ctx) == 0);
static_assert(offsetof(clap_ostream, write) == 8);

// The plugin's side has one function, the host's side two: an error report and a confirmation.
static_assert(sizeof(clap_plugin_preset_load) == 8);
static_assert(offsetof(clap_plugin_preset_load, from_location) == 0);

static_assert(sizeof(clap_host_preset_load) == 16);
static_assert(offsetof(clap_host_preset_load, on_error) == 0);
static_assert(offsetof(clap_host_preset_load, loaded) == 8);

// Fifteen function pointers, 15 * 8 = 120. In a table this long a swap of neighbours is easy to
// miss: with show and hide exchanged the size would still fit, and only 104 and 112 would give it
// away.
static_assert(sizeof(clap_plugin_gui) == 120);
static_assert(offsetof(clap_plugin_gui, is_api_supported) == 0);
static_assert(offsetof(clap_plugin_gui, get_preferred_api) == 8);
static_assert(offsetof(clap_plugin_gui, create) == 16);
static_assert(offsetof(clap_plugin_gui, destroy) == 24);
static_assert(offsetof(clap_plugin_gui, set_scale) == 32);
static_assert(offsetof(clap_plugin_gui, get_size) == 40);
static_assert(offsetof(clap_plugin_gui, can_resize) == 48);
static_assert(offsetof(clap_plugin_gui, get_resize_hints) == 56);
static_assert(offsetof(clap_plugin_gui, adjust_size) == 64);
static_assert(offsetof(clap_plugin_gui, set_size) == 72);
static_assert(offsetof(clap_plugin_gui, set_parent) == 80);
static_assert(offsetof(clap_plugin_gui, set_transient) == 88);
static_assert(offsetof(clap_plugin_gui, suggest_title) == 96);
static_assert(offsetof(clap_plugin_gui, show) == 104);
static_assert(offsetof(clap_plugin_gui, hide) == 112);

// Five callbacks, 5 * 8 = 40.
static_assert(sizeof(clap_host_gui) == 40);
static_assert(offsetof(clap_host_gui, resize_hints_changed) == 0);
static_assert(offsetof(clap_host_gui, request_resize) == 8);
static_assert(offsetof(clap_host_gui, request_show) == 16);
static_assert(offsetof(clap_host_gui, request_hide) == 24);
static_assert(offsetof(clap_host_gui, closed) == 32);

// The name of the window system comes first and tells how the handle behind it is to be read. The
// handle stays at 8 whichever system it is.
static_assert(sizeof(clap_window) == 16);
static_assert(offsetof(clap_window, api) == 0);
static_assert(offsetof(clap_window, handle) == 8);

// Three one-byte flags, a byte of padding and two 4-byte numbers make 12.
static_assert(sizeof(clap_gui_resize_hints) == 12);
static_assert(offsetof(clap_gui_resize_hints, can_resize_horizontally) == 0);
static_assert(offsetof(clap_gui_resize_hints, can_resize_vertically) == 1);
static_assert(offsetof(clap_gui_resize_hints, preserve_aspect_ratio) == 2);
static_assert(offsetof(clap_gui_resize_hints, aspect_ratio_width) == 4);
static_assert(offsetof(clap_gui_resize_hints, aspect_ratio_height) == 8);

// Three function pointers at the same offsets as in the plugin factory.
static_assert(sizeof(clap_preset_discovery_factory) == 24);
static_assert(offsetof(clap_preset_discovery_factory, count) == 0);
static_assert(offsetof(clap_preset_discovery_factory, get_descriptor) == 8);
static_assert(offsetof(clap_preset_discovery_factory, create) == 16);

// The padded version and three string pointers: 16 + 3 * 8 = 40.
static_assert(sizeof(clap_preset_discovery_provider_descriptor) == 40);
static_assert(offsetof(clap_preset_discovery_provider_descriptor, clap_version) == 0);
static_assert(offsetof(clap_preset_discovery_provider_descriptor, id) == 16);
static_assert(offsetof(clap_preset_discovery_provider_descriptor, name) == 24);
static_assert(offsetof(clap_preset_discovery_provider_descriptor, vendor) == 32);

// Like clap_plugin, this starts with the descriptor's address and a data pointer, and its
// functions follow from 16 on.
static_assert(sizeof(clap_preset_discovery_provider) == 48);
static_assert(offsetof(clap_preset_discovery_provider, desc) == 0);
static_assert(offsetof(clap_preset_discovery_provider, provider_data) == 8);
static_assert(offsetof(clap_preset_discovery_provider, init) == 16);
static_assert(offsetof(clap_preset_discovery_provider, destroy) == 24);
static_assert(offsetof(clap_preset_discovery_provider, get_metadata) == 32);
static_assert(offsetof(clap_preset_discovery_provider, get_extension) == 40);

// As large as clap_host, 88 bytes, but arranged differently: the strings come directly after the
// version, and the data pointer follows them at 48 instead of leading at 16.
static_assert(sizeof(clap_preset_discovery_indexer) == 88);
static_assert(offsetof(clap_preset_discovery_indexer, clap_version) == 0);
static_assert(offsetof(clap_preset_discovery_indexer, name) == 16);
static_assert(offsetof(clap_preset_discovery_indexer, vendor) == 24);
static_assert(offsetof(clap_preset_discovery_indexer, url) == 32);
static_assert(offsetof(clap_preset_discovery_indexer, version) == 40);
static_assert(offsetof(clap_preset_discovery_indexer, indexer_data) == 48);
static_assert(offsetof(clap_preset_discovery_indexer, declare_filetype) == 56);
static_assert(offsetof(clap_preset_discovery_indexer, declare_location) == 64);
static_assert(offsetof(clap_preset_discovery_indexer, declare_soundpack) == 72);
static_assert(offsetof(clap_preset_discovery_indexer, get_extension) == 80);

// Three string pointers, 3 * 8 = 24.
static_assert(sizeof(clap_preset_discovery_filetype) == 24);
static_assert(offsetof(clap_preset_discovery_filetype, name) == 0);
static_assert(offsetof(clap_preset_discovery_filetype, description) == 8);
static_assert(offsetof(clap_preset_discovery_filetype, file_extension) == 16);

// Two 4-byte numbers, flags and kind, each stand before a pointer and each get 4 bytes of padding.
// Placed side by side they would need only 24 bytes, so the order of the members decides the size
// here.
static_assert(sizeof(clap_preset_discovery_location) == 32);
static_assert(offsetof(clap_preset_discovery_location, flags) == 0);
static_assert(offsetof(clap_preset_discovery_location, name) == 8);
static_assert(offsetof(clap_preset_discovery_location, kind) == 16);
static_assert(offsetof(clap_preset_discovery_location, location) == 24);

// One data pointer and ten functions: 11 * 8 = 88.
static_assert(sizeof(clap_preset_discovery_metadata_receiver) == 88);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, receiver_data) == 0);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, on_error) == 8);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, begin_preset) == 16);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, add_plugin_id) == 24);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, set_soundpack_id) == 32);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, set_flags) == 40);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, add_creator) == 48);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, set_description) == 56);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, set_timestamps) == 64);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, add_feature) == 72);
static_assert(offsetof(clap_preset_discovery_metadata_receiver, add_extra_info) == 80);

// Two pointers: the name of the plugin format, and then the id within that format.
static_assert(sizeof(clap_universal_plugin_id) == 16);
static_assert(offsetof(clap_universal_plugin_id, abi) == 0);
static_assert(offsetof(clap_universal_plugin_id, id) == 8);

} // namespace vanta::clap
