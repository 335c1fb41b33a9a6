/*
 * Puts a test client behind the VST2 adapter and gives a test both sides of it, the host's and the
 * client's.
 */
#pragma once

#include "tests/support/test_clients.h"
#include "tools/vst2host/instance.h"
#include "vanta/vst2/client.h"

#include <gtest/gtest.h>

namespace vanta::vst2 {

using namespace testing_support;
using vst2host::HostCall;
using vst2host::HostOptions;

/// A test plug-in behind the adapter, inside the test host.
template <class Plugin>
struct Hosted : vst2host::Instance {
    explicit Hosted(HostOptions options = {}) : Instance(entry, std::move(options)) {}

    static AEffect* entry(Dispatch* callback) {
        return VSTPluginMainInternal(callback, createClient<Plugin>);
    }

    // Taken by value, since `dispatch` gets a pointer to writable characters.
    std::intptr_t send(Opcode opcode, std::string argument, int index = 0) {
        return dispatch(opcode, index, 0, argument.data());
    }

    // The base class has created the client by now, so the newest one is this instance's.
    Plugin& plugin = static_cast<Plugin&>(*GainClient::newest());
};

} // namespace vanta::vst2
