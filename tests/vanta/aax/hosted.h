#pragma once

#include "tests/support/test_clients.h"
#include "tools/aaxhost/instance.h"
#include "vanta/aax/entry.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace aaxhost;

template <class Plugin>
struct AAXModuleOf : Module {
    AAXModuleOf() : Module(registerPlugin<vanta::createClient<Plugin>>) {}
};

/// A test client behind the adapter, inside a host, with both ends in reach.
template <class Plugin>
struct HostedAAX : AAXModuleOf<Plugin>, Instance {
    explicit HostedAAX(int inputs = 2) : Instance(*this, inputs) {}

    Plugin& client = static_cast<Plugin&>(*GainClient::newest());

    /// Renders the constants 1 and 2 in place, and returns the last frame.
    std::array<float, 2> renderConstants(int frames = 4) {
        std::vector<float> left(std::size_t(std::max(frames, 1)), 1), right(left.size(), 2);
        const std::array channels = {left.data(), right.data()};
        render(channels, channels, frames);
        return {left.back(), right.back()};
    }
};

} // namespace testing_support
