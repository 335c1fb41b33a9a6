#pragma once

#include "vanta/client/client.h"
#include "vanta/vst3/abi.h"

namespace vanta::vst3 {

/// An instance's buses, as the host has arranged them: at most one of each media type and direction. They
/// only describe; processing follows the channels that each block really has. Main thread only.
class Buses {
public:
    explicit Buses(const Client& client) : client_(client) {}

    /// Starts afresh, with every bus active and as wide as the client allows.
    void build();

    int count(MediaType type, BusDirection direction) { return find(type, direction, 0) != nullptr ? 1 : 0; }
    Result getInfo(MediaType type, BusDirection direction, int index, BusInfo& info);
    Result activate(MediaType type, BusDirection direction, int index, bool active);
    Result getArrangement(BusDirection direction, int index, SpeakerArrangement& arrangement);
    /// Accepts only a legal layout of the client's; a refusal changes nothing.
    Result setArrangements(std::span<const SpeakerArrangement> inputs,
                           std::span<const SpeakerArrangement> outputs);

private:
    struct Bus {
        bool active;
        SpeakerArrangement arrangement;
        BusInfo info;
    };

    void add(MediaType type, BusDirection direction, int channels, std::string_view name);
    Bus* find(MediaType type, BusDirection direction, int index);
    void arrange(BusDirection direction, std::span<const SpeakerArrangement> arrangements);

    const Client& client_;
    Vec<Bus> buses_;
};

} // namespace vanta::vst3
