/*
 * Keeps the list of buses that the host sees and answers its questions about them. `build` fills
 * the list from the client's limits, and until then there is nothing to report. Lookups go through
 * `find`, and a miss reaches the host as an error code. Afterwards the host may switch a bus on or
 * off, or give the audio buses a layout that the client accepts.
 */
#include "vanta/vst3/buses.h"

#include "vanta/core/text.h"

#include <bit>

namespace vanta::vst3 {
namespace {

constexpr int midiInputChannels = 16;
constexpr int midiOutputChannels = 1;

// Sets one bit per speaker from the lowest up: 2 channels give (1 << 2) - 1 = 3. From 64 on every
// bit is set, because shifting a 64-bit value by its full width is undefined.
SpeakerArrangement firstSpeakers(int count) {
    return count < 64 ? (SpeakerArrangement(1) << count) - 1 : ~SpeakerArrangement(0);
}

int channelsOf(std::span<const SpeakerArrangement> arrangements) {
    return arrangements.empty() ? 0 : std::popcount(arrangements.front());
}

/// The answer about a bus that is not there.
Result refusal(MediaType type, BusDirection direction) {
    // A valid kind of bus that this plug-in merely lacks gives `no`; a type or direction outside
    // the known values is the caller's error.
    const bool known = (type == MediaType::audio || type == MediaType::event) &&
                       (direction == BusDirection::input || direction == BusDirection::output);
    return known ? Result::no : Result::invalidArgument;
}

} // namespace

void Buses::build() {
    const PluginInfo& info = client_.info();
    buses_.clear();
    add(MediaType::audio, BusDirection::input, client_.maxInputs(), "Audio Input");
    add(MediaType::audio, BusDirection::output, client_.maxOutputs(), "Audio Output");
    add(MediaType::event, BusDirection::input, info.receivesMIDI ? midiInputChannels : 0, "MIDI Input");
    add(MediaType::event, BusDirection::output, info.sendsMIDI ? midiOutputChannels : 0, "MIDI Output");
}

void Buses::add(MediaType type, BusDirection direction, int channels, std::string_view name) {
    // Without channels there is no entry at all, so `count` gives 0 for this type and direction.
    if (channels == 0)
        return;
    BusInfo info = {type, direction, channels, {}, BusType::main, BusInfo::defaultActive};
    copyText(info.name, name);
    buses_.pushBack({true, type == MediaType::audio ? firstSpeakers(channels) : 0, info});
}

Buses::Bus* Buses::find(MediaType type, BusDirection direction, int index) {
    for (Bus& bus : buses_) {
        if (bus.info.mediaType == type && bus.info.direction == direction && index == 0)
            return &bus;
    }
    return nullptr;
}

Result Buses::getInfo(MediaType type, BusDirection direction, int index, BusInfo& info) {
    const Bus* bus = find(type, direction, index);
    if (bus == nullptr)
        return refusal(type, direction);
    info = bus->info;
    return Result::ok;
}

Result Buses::activate(MediaType type, BusDirection direction, int index, bool active) {
    Bus* bus = find(type, direction, index);
    if (bus == nullptr)
        return refusal(type, direction);
    bus->active = active;
    return Result::ok;
}

Result Buses::getArrangement(BusDirection direction, int index, SpeakerArrangement& arrangement) {
    const Bus* bus = find(MediaType::audio, direction, index);
    if (bus == nullptr)
        return Result::invalidArgument;
    arrangement = bus->arrangement;
    return Result::ok;
}

Result Buses::setArrangements(std::span<const SpeakerArrangement> inputs,
                              std::span<const SpeakerArrangement> outputs) {
    // The sizes guard `arrange`, which dereferences the bus unchecked: a non-empty list gets past
    // here only if its bus exists.
    if (std::ssize(inputs) > count(MediaType::audio, BusDirection::input) ||
        std::ssize(outputs) > count(MediaType::audio, BusDirection::output) ||
        !client_.isLegalIO({channelsOf(inputs), channelsOf(outputs)}))
        return Result::no;
    arrange(BusDirection::input, inputs);
    arrange(BusDirection::output, outputs);
    return Result::ok;
}

void Buses::arrange(BusDirection direction, std::span<const SpeakerArrangement> arrangements) {
    if (arrangements.empty())
        return;
    Bus& bus = *find(MediaType::audio, direction, 0);
    bus.arrangement = arrangements.front();
    // Keeps the count in step with the mask: 3 has two bits set, hence 2 channels.
    bus.info.channelCount = channelsOf(arrangements);
}

} // namespace vanta::vst3
