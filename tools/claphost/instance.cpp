/*
 * Drives one plug-in through its life: create, activate, process, deactivate, destroy. Events wait
 * in `pending_` until the next block or flush moves them to `sending_`, where the plug-in reads
 * them; its answers gather in `received_`. `activeFrames_` holds the block size while the plug-in
 * is active and is empty otherwise, which is how `deactivate` knows whether there is anything to
 * undo. `render` cuts whole signals into calls of `process`.
 */
#include "tools/claphost/instance.h"

#include "vanta/core/fatal.h"

#include <algorithm>

namespace claphost {
namespace {

// Borrows the array of pointers, which must live until the plug-in has returned. The C struct
// lacks the const, hence the cast.
clap_audio_buffer portOf(std::span<float* const> channels) {
    return {const_cast<float**>(channels.data()), nullptr, std::uint32_t(channels.size()), 0, 0};
}

std::vector<float*> pointersInto(Audio& audio, std::size_t frame) {
    std::vector<float*> pointers;
    for (std::vector<float>& channel : audio)
        pointers.push_back(channel.data() + frame);
    return pointers;
}

// Moves at most `bytesPerCall` bytes a time, so that a plug-in must cope with short reads and
// writes. With 10 bytes of state and a limit of 4, reads return 4, 4, 2 and then 0, which means
// the end.
struct MemoryStream {
    Instance::State bytes;
    std::size_t bytesPerCall;
    std::size_t position = 0;

    static std::int64_t write(const clap_ostream* stream, const void* buffer, std::uint64_t size) {
        auto& self = *static_cast<MemoryStream*>(stream->ctx);
        const std::size_t count = std::min(size, self.bytesPerCall);
        std::copy_n(static_cast<const std::uint8_t*>(buffer), count, std::back_inserter(self.bytes));
        return std::int64_t(count);
    }

    static std::int64_t read(const clap_istream* stream, void* buffer, std::uint64_t size) {
        auto& self = *static_cast<MemoryStream*>(stream->ctx);
        const std::size_t count = std::min({size, self.bytesPerCall, self.bytes.size() - self.position});
        std::copy_n(self.bytes.data() + self.position, count, static_cast<std::uint8_t*>(buffer));
        self.position += count;
        return std::int64_t(count);
    }
};

} // namespace

Instance::Instance(const Module& module, HostOptions options)
    : host_(std::move(options)),
      plugin_(module.factory().create_plugin(&module.factory(), &host_.record(), module.descriptor().id)) {
    vanta::require(plugin_ != nullptr && plugin_->init(plugin_), "the plug-in cannot be created");
    // Drops what the plug-in asked during creation, so that the first `takeCalls` shows only later
    // calls.
    host_.takeCalls();
    // `sending_` and `pending_` swap storage at every block, so both need the room.
    sending_.reserve(EventList::reserved);
    params_.resize(paramsExtension().count(plugin_));
    for (std::uint32_t i = 0; i < params_.size(); ++i)
        paramsExtension().get_info(plugin_, i, &params_[i]);
}

Instance::~Instance() {
    deactivate();
    // `host_` is a member and outlives this call, so the plug-in can still reach its host while it
    // is being destroyed.
    plugin_->destroy(plugin_);
}

std::optional<clap_id> Instance::findParam(const std::string& name) const {
    // An exact match; of several parameters with one name, the first wins.
    const auto found = std::ranges::find_if(params_, [&](const auto& info) { return info.name == name; });
    return found != params_.end() ? std::optional(found->id) : std::nullopt;
}

double Instance::value(clap_id param) const {
    double value = 0;
    vanta::require(paramsExtension().get_value(plugin_, param, &value), "the parameter has no value");
    return value;
}

std::string Instance::text(clap_id param, double value) const {
    char text[nameSize];
    return paramsExtension().value_to_text(plugin_, param, value, text, sizeof text) ? text : "";
}

std::optional<double> Instance::parse(clap_id param, const std::string& text) const {
    double value = 0;
    const bool parsed = paramsExtension().text_to_value(plugin_, param, text.c_str(), &value);
    return parsed ? std::optional(value) : std::nullopt;
}

clap_input_events Instance::takePending() {
    // `sending_` has no lock of its own and is overwritten here, so `process` and `flush` must not
    // overlap. The events stay valid until the next call; those added meanwhile wait for it.
    pending_.takeInto(sending_);
    return EventList::asInput(sending_);
}

void Instance::flush() {
    const clap_input_events events = takePending();
    paramsExtension().flush(plugin_, &events, &received_.asOutput());
}

bool Instance::setChannels(int inputs, int outputs) {
    const auto* ports = extension<clap_plugin_configurable_audio_ports>(id::configurableAudioPorts);
    // Both directions go in one call, so the plug-in judges the combination, such as 1 in and 2
    // out, as a whole.
    const clap_audio_port_configuration_request requests[] = {
        {true, 0, std::uint32_t(inputs), nullptr, nullptr},
        {false, 0, std::uint32_t(outputs), nullptr, nullptr},
    };
    return ports != nullptr && ports->apply_configuration(plugin_, requests, std::size(requests));
}

int Instance::numChannels(bool isInput) const {
    clap_audio_port_info port;
    const bool exists = extension<clap_plugin_audio_ports>(id::audioPorts)->get(plugin_, 0, isInput, &port);
    return exists ? int(port.channel_count) : 0;
}

bool Instance::activate(double sampleRate, int maxFrames) {
    deactivate();
    if (!plugin_->activate(plugin_, sampleRate, 1, std::uint32_t(maxFrames)))
        return false;
    // Set before processing starts, so that `deactivate` also undoes an activation whose start
    // failed.
    activeFrames_ = maxFrames;
    return plugin_->start_processing(plugin_);
}

void Instance::deactivate() {
    if (!activeFrames_)
        return;
    plugin_->stop_processing(plugin_);
    plugin_->deactivate(plugin_);
    activeFrames_.reset();
}

int Instance::latency() const {
    const auto* latency = extension<clap_plugin_latency>(id::latency);
    return latency != nullptr ? int(latency->get(plugin_)) : 0;
}

ProcessStatus Instance::process(std::span<float* const> inputs, std::span<float* const> outputs, int frames,
                                const clap_event_transport* transport) {
    const clap_audio_buffer input = portOf(inputs);
    clap_audio_buffer output = portOf(outputs);
    const clap_input_events events = takePending();
    const clap_process block = {
        .steady_time = steadyTime_,
        .frames_count = std::uint32_t(frames),
        .transport = transport,
        .audio_inputs = &input,
        .audio_outputs = &output,
        .audio_inputs_count = inputs.empty() ? 0U : 1U,
        .audio_outputs_count = outputs.empty() ? 0U : 1U,
        .in_events = &events,
        .out_events = &received_.asOutput(),
    };
    // Runs on over the instance's whole life, even across a new activation: blocks of 512 begin at
    // 0, 512, 1024. `block` has already taken the old value.
    steadyTime_ += frames;
    return plugin_->process(plugin_, &block);
}

// Needs an active instance and at least one channel; `value` and `at` throw otherwise. With blocks
// of 512, 1200 frames go out as 512, 512 and 176. `input` is a copy because the plug-in's buffers
// take pointers to mutable samples.
Audio Instance::render(Audio input) {
    const std::size_t frames = input.at(0).size();
    const auto blockFrames = std::size_t(activeFrames_.value());
    Audio output(std::size_t(numChannels(false)), std::vector<float>(frames));
    for (std::size_t done = 0; done < frames; done += blockFrames) {
        const int count = int(std::min(blockFrames, frames - done));
        if (process(pointersInto(input, done), pointersInto(output, done), count) == ProcessStatus::error)
            return {};
    }
    return output;
}

std::optional<Instance::State> Instance::saveState(std::size_t bytesPerCall) const {
    MemoryStream memory = {{}, bytesPerCall};
    const clap_ostream stream = {&memory, MemoryStream::write};
    const bool saved = extension<clap_plugin_state>(id::state)->save(plugin_, &stream);
    // Bytes written before a failure are dropped, so a caller never gets half a state.
    return saved ? std::optional(memory.bytes) : std::nullopt;
}

bool Instance::loadState(const State& state, std::size_t bytesPerCall) {
    MemoryStream memory = {state, bytesPerCall};
    const clap_istream stream = {&memory, MemoryStream::read};
    return extension<clap_plugin_state>(id::state)->load(plugin_, &stream);
}

bool Instance::loadPreset(const std::string& loadKey) {
    const auto* presets = extension<clap_plugin_preset_load>(id::presetLoad);
    // No location is given because the preset lies within the plug-in; the key alone picks it.
    return presets != nullptr &&
           presets->from_location(plugin_, LocationKind::plugin, nullptr, loadKey.c_str());
}

} // namespace claphost
