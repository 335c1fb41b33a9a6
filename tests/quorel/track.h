/*
 * Holds the audio that the tests play and passes stretches of it through a plug-in client, whose
 * output overwrites the input.
 */
#pragma once

#include "quorel/client.h"
#include "quorel/model/parameter_index.h"
#include "vanta/core/fp_guard.h"

#include <vector>

namespace quorel {

/// A track as a host sees it: two channels of the same length, processed in place.
struct Track {
    std::vector<float> left, right;

    explicit Track(std::size_t frames, float valueL = 0, float valueR = 0)
        : left(frames, valueL), right(frames, valueR) {}

    // The stretch from `start` must lie within the track. With fewer inputs than 2 the client
    // still writes both channels. The guard lasts for the whole call.
    void process(vanta::Client& client, int start, int frames, std::size_t numInputs = 2) {
        const vanta::FPGuard guard;
        const std::array channels = {left.data() + start, right.data() + start};
        client.processAudioFromHost(std::span(channels).first(numInputs), channels, frames, {});
    }

    void process(vanta::Client& client) { process(client, 0, int(left.size())); }
};

// Values are normalised, so mode 4 is set as 4 / 16 = 0.25. Bypass is chosen by switching the
// plug-in off.
inline void selectMode(vanta::Client& client, PanMode mode) {
    client.param(paramEnabled).setFromHost(mode != PanMode::bypass);
    client.param(paramPanMode).setFromHost(int(mode) / 16.0);
}

} // namespace quorel
