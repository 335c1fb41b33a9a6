#pragma once

#include "tests/support/test_clients.h"
#include "tools/claphost/instance.h"
#include "vanta/clap/entry.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace claphost;

template <class Plugin>
struct ModuleOf {
    Module module{entryFor<vanta::createClient<Plugin>>};
};

/// A test client behind the adapter, inside a host, with both ends in reach.
template <class Plugin>
struct Hosted : ModuleOf<Plugin>, Instance {
    explicit Hosted(HostOptions options = {}) : Instance(this->module, std::move(options)) {}

    Plugin& client = static_cast<Plugin&>(*GainClient::newest());

    /// One block of silence, through the ports as they are declared.
    ProcessStatus processSilence(int frames, const clap_event_transport* transport = nullptr) {
        float samples[2][256] = {};
        const std::array channels = {samples[0], samples[1]};
        return process(std::span(channels).first(std::size_t(numChannels(true))), channels, frames,
                       transport);
    }
};

} // namespace testing_support
