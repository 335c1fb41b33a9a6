#pragma once

#include "tests/support/test_clients.h"
#include "tools/aaxhost/instance.h"
#include "vanta/aax/entry.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace aaxhost;
namespace adapter = vanta::aax;

/// An object of the host's as the plug-in sees it. The two sides share no declaration, only the memory, as
/// with a real host.
inline adapter::IACFUnknown* moduleSide(Object* object) {
    return reinterpret_cast<adapter::IACFUnknown*>(object);
}
inline adapter::AAX_IString* moduleSide(HostString& text) {
    return reinterpret_cast<adapter::AAX_IString*>(text.object());
}

template <class Plugin>
struct AAXModuleOf : Module {
    AAXModuleOf()
        : Module(
              reinterpret_cast<ACFRegisterPlugin*>(&adapter::registerPlugin<vanta::createClient<Plugin>>)) {}
};

/// A test client behind the adapter, inside a host, with both ends in reach.
template <class Plugin>
struct HostedAAX : AAXModuleOf<Plugin>, Instance {
    explicit HostedAAX(int inputs = 2) : Instance(*this, inputs) {}

    Plugin& client = static_cast<Plugin&>(*GainClient::newest());

    /// The instance as the adapter declares it, for calls whose place in the table matters not.
    adapter::AAX_IACFEffectParameters_V3& parameters() const {
        return *reinterpret_cast<adapter::AAX_IACFEffectParameters_V3*>(Instance::parameters());
    }
    adapter::AAX_IACFEffectGUI& gui() {
        return *reinterpret_cast<adapter::AAX_IACFEffectGUI*>(Instance::gui());
    }

    /// Renders the constants 1 and 2 in place, and returns the last frame.
    std::array<float, 2> renderConstants(int frames = 4) {
        std::vector<float> left(std::size_t(std::max(frames, 1)), 1), right(left.size(), 2);
        const std::array channels = {left.data(), right.data()};
        render(channels, channels, frames);
        return {left.back(), right.back()};
    }
};

} // namespace testing_support
