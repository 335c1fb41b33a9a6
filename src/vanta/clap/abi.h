/*
 * Fixes the memory layout and call signatures that a host and this plug-in share, so both sides
 * can exchange plain records and function pointers across a library boundary. Control enters
 * through the entry, which hands out factories; these create plug-in or provider records, whose
 * `get_extension` leads to further tables. Those tables' functions take the record they belong to
 * or serve as first argument, and its data pointer leads back to the object behind it. Audio and
 * events arrive together in one process record. Field order, integer widths and enumerator values
 * are binary contract: reordering or resizing anything breaks hosts without a compile error at the
 * point of use.
 */
#pragma once

// Our declarations of the part of the CLAP 1.2 plug-in interface that we use. Records and fields carry the
// standard's names; abi.cpp pins every size and offset.

#include <cstdint>

// NOLINTBEGIN(readability-identifier-naming)
namespace vanta::clap {

using clap_id = std::uint32_t;
constexpr clap_id invalidID = 0xFFFFFFFF;
// The sizes count the terminating null. The arrays lie inside the records, so a different size
// would shift every field behind them.
constexpr int nameSize = 256;
constexpr int pathSize = 1024;

struct clap_version {
    std::uint32_t major;
    std::uint32_t minor;
    std::uint32_t revision;
};

constexpr clap_version clapVersion = {1, 2, 2};

/// The identifiers of factories and extensions.
namespace id {
// Hosts look these up by comparing text, so each must match to the letter. A draft name stands
// beside its final one because a host may ask for either.
constexpr const char* pluginFactory = "clap.plugin-factory";
constexpr const char* presetDiscoveryFactory = "clap.preset-discovery-factory/2";
constexpr const char* presetDiscoveryFactoryDraft = "clap.preset-discovery-factory/draft-2";
constexpr const char* params = "clap.params";
constexpr const char* audioPorts = "clap.audio-ports";
constexpr const char* configurableAudioPorts = "clap.configurable-audio-ports/1";
constexpr const char* configurableAudioPortsDraft = "clap.configurable-audio-ports.draft1";
constexpr const char* notePorts = "clap.note-ports";
constexpr const char* gui = "clap.gui";
constexpr const char* latency = "clap.latency";
constexpr const char* tail = "clap.tail";
constexpr const char* state = "clap.state";
constexpr const char* presetLoad = "clap.preset-load/2";
constexpr const char* presetLoadDraft = "clap.preset-load.draft/2";
} // namespace id

// Events

constexpr std::uint16_t coreEventSpace = 0;

// The numbers follow from the order: `noteOn` is 0, `paramValue` 5 and `midi` 10. A host may send
// numbers beyond the last one, which the fixed underlying type can hold, so a `switch` over this
// needs a default.
enum class EventType : std::uint16_t {
    noteOn,
    noteOff,
    noteChoke,
    noteEnd,
    noteExpression,
    paramValue,
    paramMod,
    paramGestureBegin,
    paramGestureEnd,
    transport,
    midi,
};

// Comes first in each event record, which is what makes the cast in `eventAs` possible. `size`
// counts the whole event with its header, and `time` is a sample offset into the current block. A
// `type` means something only together with its `space_id`.
struct clap_event_header {
    std::uint32_t size;
    std::uint32_t time;
    std::uint16_t space_id;
    EventType type;
    std::uint32_t flags;
};

/// The header of a core event of the record `Event`.
template <class Event>
constexpr clap_event_header headerOf(EventType type, std::uint32_t time = 0) {
    // `Event` must be the complete record that starts with this header, since its size is what the
    // receiver checks before it reads past the header.
    return {sizeof(Event), time, coreEventSpace, type, 0};
}

/// The whole event behind a header, or null when the header says that it is too short to be an `Event`.
template <class Event>
const Event* eventAs(const clap_event_header& header) {
    // A larger size passes, so a record that has grown at its end can still be read. The type is
    // not checked: the caller must have matched `type` to `Event` first. A `clap_event_note` takes
    // 40 bytes, so a header that states 16 gives null.
    return header.size >= sizeof(Event) ? reinterpret_cast<const Event*>(&header) : nullptr;
}

/// A note, port, channel or key that stands for all of them.
constexpr std::int16_t wildcard = -1;

// `velocity` runs from 0 to 1, unlike MIDI's 0 to 127. `note_id`, `port_index`, `channel` and
// `key` may each be `wildcard`, so check them before using one as an index.
struct clap_event_note {
    clap_event_header header;
    std::int32_t note_id;
    std::int16_t port_index;
    std::int16_t channel;
    std::int16_t key;
    double velocity;
};

// `cookie` is the pointer that the plug-in gave out in `clap_param_info`, meant to spare a lookup;
// it may be null, so `param_id` has to suffice. `value` is in the parameter's own range from
// `min_value` to `max_value`, not normalized.
struct clap_event_param_value {
    clap_event_header header;
    clap_id param_id;
    void* cookie;
    std::int32_t note_id;
    std::int16_t port_index;
    std::int16_t channel;
    std::int16_t key;
    double value;
};

/// A change of a parameter as a whole, for no note in particular.
constexpr clap_event_param_value paramValueEvent(clap_id param, double value) {
    // The time stays at its default of 0, the start of the block; a sender that needs another
    // offset has to set it in the result.
    const clap_event_header header = headerOf<clap_event_param_value>(EventType::paramValue);
    return {header, param, nullptr, wildcard, wildcard, wildcard, wildcard, value};
}

// Serves for both `paramGestureBegin` and `paramGestureEnd`; only the header's type tells them
// apart.
struct clap_event_param_gesture {
    clap_event_header header;
    clap_id param_id;
};

// These bits belong to `clap_event_transport::flags`, not to the flags in the event's header.
constexpr std::uint32_t transportHasTempo = 1 << 0;
constexpr std::uint32_t transportHasSecondsTimeline = 1 << 2;
constexpr std::uint32_t transportIsPlaying = 1 << 4;
/// One second on the fixed-point time line.
constexpr std::int64_t secondsFactor = std::int64_t(1) << 31;

// `tempo` and the positions in seconds count only when their flag is set, so test the flag before
// reading them. Positions are fixed-point: a `song_pos_seconds` of 3221225472 divided by
// `secondsFactor`, 2147483648, is 1.5 seconds.
struct clap_event_transport {
    clap_event_header header;
    std::uint32_t flags;
    std::int64_t song_pos_beats;
    std::int64_t song_pos_seconds;
    double tempo;
    double tempo_inc;
    std::int64_t loop_start_beats;
    std::int64_t loop_end_beats;
    std::int64_t loop_start_seconds;
    std::int64_t loop_end_seconds;
    std::int64_t bar_start;
    std::int32_t bar_number;
    std::uint16_t tsig_num;
    std::uint16_t tsig_denom;
};

// Holds one short message, status byte first; a message with fewer than three bytes leaves the
// rest unused.
struct clap_event_midi {
    clap_event_header header;
    std::uint16_t port_index;
    std::uint8_t data[3];
};

// The functions take the list itself, and `ctx` is for its owner alone. Events come in order of
// time and belong to the list, so keep no pointer to one after the call that supplied the list.
struct clap_input_events {
    void* ctx;
    std::uint32_t (*size)(const clap_input_events*);
    const clap_event_header* (*get)(const clap_input_events*, std::uint32_t index);
};

struct clap_output_events {
    void* ctx;
    // Returns false when the event could not be taken. Push events in order of time.
    bool (*try_push)(const clap_output_events*, const clap_event_header*);
};

// Processing

struct clap_audio_buffer {
    // An array of `channel_count` pointers, one per channel, not interleaved samples. A port's
    // samples are in either `data32` or `data64`.
    float** data32;
    double** data64;
    std::uint32_t channel_count;
    std::uint32_t latency;
    std::uint64_t constant_mask;
};

// `transport` may be null when the host has no time line to offer. The audio arrays have one
// element per port, not per channel, and `frames_count` holds for all of them.
struct clap_process {
    std::int64_t steady_time;
    std::uint32_t frames_count;
    const clap_event_transport* transport;
    const clap_audio_buffer* audio_inputs;
    clap_audio_buffer* audio_outputs;
    std::uint32_t audio_inputs_count;
    std::uint32_t audio_outputs_count;
    const clap_input_events* in_events;
    const clap_output_events* out_events;
};

// The standard knows further states that let a host put the plug-in to sleep. `keepProcessing`
// asks for the next block whatever this one contained.
enum class ProcessStatus : std::int32_t { error = 0, keepProcessing = 1 };

// Host, plug-in, factory and entry

struct clap_host {
    // The type is qualified because the member has the same name; unqualified, the name would
    // change its meaning within the record.
    clap::clap_version clap_version;
    void* host_data;
    const char* name;
    const char* vendor;
    const char* url;
    const char* version;
    // Gives null for an extension that the host lacks. Not to be called before the plug-in's
    // `init`.
    const void* (*get_extension)(const clap_host*, const char* id);
    void (*request_restart)(const clap_host*);
    void (*request_process)(const clap_host*);
    void (*request_callback)(const clap_host*);
};

// The host keeps pointers into this, so the record and its strings must outlive the instances made
// from it. `features` is an array that ends with a null pointer.
struct clap_plugin_descriptor {
    clap::clap_version clap_version;
    const char* id;
    const char* name;
    const char* vendor;
    const char* url;
    const char* manual_url;
    const char* support_url;
    const char* version;
    const char* description;
    const char* const* features;
};

// `plugin_data` is the plug-in's own, and `ownerOf` reads it to find the object behind the record.
// `init` comes first; `destroy` comes last, also after an `init` that returned false. `process`
// runs on the audio thread, so it must not wait for the main thread.
struct clap_plugin {
    const clap_plugin_descriptor* desc;
    void* plugin_data;
    bool (*init)(const clap_plugin*);
    void (*destroy)(const clap_plugin*);
    bool (*activate)(const clap_plugin*, double sampleRate, std::uint32_t minFrames, std::uint32_t maxFrames);
    void (*deactivate)(const clap_plugin*);
    bool (*start_processing)(const clap_plugin*);
    void (*stop_processing)(const clap_plugin*);
    void (*reset)(const clap_plugin*);
    ProcessStatus (*process)(const clap_plugin*, const clap_process*);
    const void* (*get_extension)(const clap_plugin*, const char* id);
    void (*on_main_thread)(const clap_plugin*);
};

struct clap_plugin_factory {
    std::uint32_t (*get_plugin_count)(const clap_plugin_factory*);
    const clap_plugin_descriptor* (*get_plugin_descriptor)(const clap_plugin_factory*, std::uint32_t index);
    // Returns null on failure. The new instance may not call the host until its `init`.
    const clap_plugin* (*create_plugin)(const clap_plugin_factory*, const clap_host*, const char* pluginID);
};

// The host finds this record by its exported symbol and calls `init` before it asks for a factory.
struct clap_plugin_entry {
    clap::clap_version clap_version;
    bool (*init)(const char* pluginPath);
    void (*deinit)();
    const void* (*get_factory)(const char* factoryID);
};

// Parameters

constexpr std::uint32_t paramIsStepped = 1 << 0;
constexpr std::uint32_t paramIsAutomatable = 1 << 5;
constexpr std::uint32_t paramRequiresProcess = 1 << 15;
// Goes together with `paramIsStepped`, as the values of an enumeration are whole numbers.
constexpr std::uint32_t paramIsEnum = 1 << 16;
// Belongs to `clap_host_params::rescan`. It has the same value as `paramIsStepped`, 1, but must
// not be mixed with the flags of a parameter.
constexpr std::uint32_t rescanValues = 1 << 0;

// `id` names the parameter in events and must stay the same for saved automation to find it, while
// the index of `get_info` is only for enumeration.
struct clap_param_info {
    clap_id id;
    std::uint32_t flags;
    void* cookie;
    char name[nameSize];
    char module[pathSize];
    double min_value;
    double max_value;
    double default_value;
};

// `count` and `get_info` work by index, the value functions by identifier. `capacity` includes the
// terminating null. `flush` carries parameter events while no block is processed and never runs at
// the same time as `process`.
struct clap_plugin_params {
    std::uint32_t (*count)(const clap_plugin*);
    bool (*get_info)(const clap_plugin*, std::uint32_t index, clap_param_info*);
    bool (*get_value)(const clap_plugin*, clap_id, double* value);
    bool (*value_to_text)(const clap_plugin*, clap_id, double value, char* text, std::uint32_t capacity);
    bool (*text_to_value)(const clap_plugin*, clap_id, const char* text, double* value);
    void (*flush)(const clap_plugin*, const clap_input_events*, const clap_output_events*);
};

struct clap_host_params {
    void (*rescan)(const clap_host*, std::uint32_t flags);
    void (*clear)(const clap_host*, clap_id, std::uint32_t flags);
    void (*request_flush)(const clap_host*);
};

// Ports

constexpr std::uint32_t audioPortIsMain = 1 << 0;
constexpr std::uint32_t noteDialectMidi = 1 << 1;

// `in_place_pair` is the identifier of the port in the other direction that may share its buffer,
// or `invalidID` for none.
struct clap_audio_port_info {
    clap_id id;
    char name[nameSize];
    std::uint32_t flags;
    std::uint32_t channel_count;
    const char* port_type;
    clap_id in_place_pair;
};

struct clap_plugin_audio_ports {
    std::uint32_t (*count)(const clap_plugin*, bool isInput);
    bool (*get)(const clap_plugin*, std::uint32_t index, bool isInput, clap_audio_port_info*);
};

struct clap_audio_port_configuration_request {
    bool is_input;
    std::uint32_t port_index;
    std::uint32_t channel_count;
    const char* port_type;
    const void* port_details;
};

// The requests of one call stand or fall together: when `apply_configuration` returns false, none
// of them may have taken effect. Only for an inactive plug-in.
struct clap_plugin_configurable_audio_ports {
    bool (*can_apply_configuration)(const clap_plugin*, const clap_audio_port_configuration_request*,
                                    std::uint32_t count);
    bool (*apply_configuration)(const clap_plugin*, const clap_audio_port_configuration_request*,
                                std::uint32_t count);
};

// `supported_dialects` is a mask of dialect bits, `preferred_dialect` exactly one of them.
struct clap_note_port_info {
    clap_id id;
    std::uint32_t supported_dialects;
    std::uint32_t preferred_dialect;
    char name[nameSize];
};

struct clap_plugin_note_ports {
    std::uint32_t (*count)(const clap_plugin*, bool isInput);
    bool (*get)(const clap_plugin*, std::uint32_t index, bool isInput, clap_note_port_info*);
};

// Latency and tail

struct clap_plugin_latency {
    std::uint32_t (*get)(const clap_plugin*);
};

struct clap_host_latency {
    // Latency may change only during activation, which is why `CLAPClient::activate` sends this
    // notice.
    void (*changed)(const clap_host*);
};

struct clap_host_tail {
    void (*changed)(const clap_host*);
};

// State and presets

struct clap_istream {
    void* ctx;
    // May deliver fewer bytes than asked for, so read in a loop: 0 means the end and a negative
    // result an error.
    std::int64_t (*read)(const clap_istream*, void* buffer, std::uint64_t size);
};

struct clap_ostream {
    void* ctx;
    // May take only part of the buffer; go on from the returned count, and treat a negative result
    // as an error.
    std::int64_t (*write)(const clap_ostream*, const void* buffer, std::uint64_t size);
};

struct clap_plugin_state {
    bool (*save)(const clap_plugin*, const clap_ostream*);
    bool (*load)(const clap_plugin*, const clap_istream*);
};

// With `file`, the location is a path. With `plugin`, the presets are inside the plug-in, the
// location is null and the load key alone selects one.
enum class LocationKind : std::uint32_t { file = 0, plugin = 1 };

struct clap_plugin_preset_load {
    bool (*from_location)(const clap_plugin*, LocationKind, const char* location, const char* loadKey);
};

struct clap_host_preset_load {
    void (*on_error)(const clap_host*, LocationKind, const char* location, const char* loadKey,
                     std::int32_t osError, const char* message);
    void (*loaded)(const clap_host*, LocationKind, const char* location, const char* loadKey);
};

// Editor

constexpr const char* windowApiX11 = "x11";

// `api` decides how `handle` is to be read, so compare it first.
struct clap_window {
    const char* api;
    void* handle; ///< The standard's union: an X11 window identifier fills the same eight bytes.
};

// The two aspect numbers form a ratio and count only when `preserve_aspect_ratio` is set.
struct clap_gui_resize_hints {
    bool can_resize_horizontally;
    bool can_resize_vertically;
    bool preserve_aspect_ratio;
    std::uint32_t aspect_ratio_width;
    std::uint32_t aspect_ratio_height;
};

// `create` comes before the calls for size, parent and visibility, and `destroy` ends what it
// began. `adjust_size` changes the proposed size in place to the nearest usable one, without
// resizing; `set_size` resizes. `set_transient` and `suggest_title` are for floating windows.
struct clap_plugin_gui {
    bool (*is_api_supported)(const clap_plugin*, const char* api, bool isFloating);
    bool (*get_preferred_api)(const clap_plugin*, const char** api, bool* isFloating);
    bool (*create)(const clap_plugin*, const char* api, bool isFloating);
    void (*destroy)(const clap_plugin*);
    bool (*set_scale)(const clap_plugin*, double scale);
    bool (*get_size)(const clap_plugin*, std::uint32_t* width, std::uint32_t* height);
    bool (*can_resize)(const clap_plugin*);
    bool (*get_resize_hints)(const clap_plugin*, clap_gui_resize_hints*);
    bool (*adjust_size)(const clap_plugin*, std::uint32_t* width, std::uint32_t* height);
    bool (*set_size)(const clap_plugin*, std::uint32_t width, std::uint32_t height);
    bool (*set_parent)(const clap_plugin*, const clap_window*);
    bool (*set_transient)(const clap_plugin*, const clap_window*);
    void (*suggest_title)(const clap_plugin*, const char* title);
    bool (*show)(const clap_plugin*);
    bool (*hide)(const clap_plugin*);
};

struct clap_host_gui {
    void (*resize_hints_changed)(const clap_host*);
    bool (*request_resize)(const clap_host*, std::uint32_t width, std::uint32_t height);
    bool (*request_show)(const clap_host*);
    bool (*request_hide)(const clap_host*);
    // When `wasDestroyed` is true, the host answers with the plug-in's `destroy`.
    void (*closed)(const clap_host*, bool wasDestroyed);
};

// Preset discovery

constexpr std::uint32_t presetIsFactoryContent = 1 << 0;

struct clap_universal_plugin_id {
    const char* abi;
    const char* id;
};

struct clap_preset_discovery_filetype {
    const char* name;
    const char* description;
    // Without the leading dot.
    const char* file_extension;
};

struct clap_preset_discovery_location {
    std::uint32_t flags;
    const char* name;
    LocationKind kind;
    const char* location;
};

// A sequence, not a set: the calls after `begin_preset` describe that preset until the next
// `begin_preset`. When it returns false, stop reporting presets.
struct clap_preset_discovery_metadata_receiver {
    using Self = const clap_preset_discovery_metadata_receiver*;

    void* receiver_data;
    void (*on_error)(Self, std::int32_t osError, const char* message);
    bool (*begin_preset)(Self, const char* name, const char* loadKey);
    void (*add_plugin_id)(Self, const clap_universal_plugin_id*);
    void (*set_soundpack_id)(Self, const char* soundpackID);
    void (*set_flags)(Self, std::uint32_t flags);
    void (*add_creator)(Self, const char* creator);
    void (*set_description)(Self, const char* description);
    void (*set_timestamps)(Self, std::uint64_t created, std::uint64_t modified);
    void (*add_feature)(Self, const char* feature);
    void (*add_extra_info)(Self, const char* key, const char* value);
};

// The host's side of the discovery. A provider declares its file types and locations here from
// within its `init`.
struct clap_preset_discovery_indexer {
    using Self = const clap_preset_discovery_indexer*;

    clap::clap_version clap_version;
    const char* name;
    const char* vendor;
    const char* url;
    const char* version;
    void* indexer_data;
    bool (*declare_filetype)(Self, const clap_preset_discovery_filetype*);
    bool (*declare_location)(Self, const clap_preset_discovery_location*);
    bool (*declare_soundpack)(Self, const void* soundpack);
    const void* (*get_extension)(Self, const char* id);
};

struct clap_preset_discovery_provider_descriptor {
    clap::clap_version clap_version;
    const char* id;
    const char* name;
    const char* vendor;
};

// `init` comes before `get_metadata`, which reports what it finds at one location through the
// receiver it is given.
struct clap_preset_discovery_provider {
    using Self = const clap_preset_discovery_provider*;

    const clap_preset_discovery_provider_descriptor* desc;
    void* provider_data;
    bool (*init)(Self);
    void (*destroy)(Self);
    bool (*get_metadata)(Self, LocationKind, const char* location,
                         const clap_preset_discovery_metadata_receiver*);
    const void* (*get_extension)(Self, const char* id);
};

struct clap_preset_discovery_factory {
    using Self = const clap_preset_discovery_factory*;

    std::uint32_t (*count)(Self);
    const clap_preset_discovery_provider_descriptor* (*get_descriptor)(Self, std::uint32_t index);
    const clap_preset_discovery_provider* (*create)(Self, const clap_preset_discovery_indexer*,
                                                    const char* providerID);
};

} // namespace vanta::clap
// NOLINTEND(readability-identifier-naming)
