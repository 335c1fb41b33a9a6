#pragma once

#include "tests/support/test_clients.h"
#include "tools/vst3host/instance.h"
#include "vanta/core/text.h"
#include "vanta/vst3/entry.h"

#include <gtest/gtest.h>

namespace testing_support {

using namespace vanta;
using namespace vst3host;

constexpr ParamID bypass = 998;
constexpr ParamID program = 999;
constexpr ParamID firstController = 0x6D636D00;

template <class Plugin>
constexpr GetFactory* factoryOf = GetPluginFactoryInternal<createClient<Plugin>>;

/// A test client behind the adapter, inside a host, with both ends in reach.
template <class Plugin>
struct Hosted : Instance {
    explicit Hosted(std::u16string hostName = u"Test Host")
        : Instance(factoryOf<Plugin>, std::move(hostName)) {}

    Plugin& client = static_cast<Plugin&>(*GainClient::newest());
    std::vector<float> left;
    std::vector<float> right;

    double value(ParamID id) { return controller->getParamNormalized(id); }

    /// A stereo block of ones, processed in place.
    Block ones(int frames, const std::vector<Lane>& lanes = {}) {
        left.assign(std::size_t(frames), 1);
        right = left;
        return Block({left.data(), right.data()}, {left.data(), right.data()}, frames, lanes);
    }

    void play(int frames, const std::vector<Lane>& lanes = {}) { process(ones(frames, lanes)); }
};

/// The gain effect without a single preset.
class PresetlessClient : public GainClient {
    Vec<Preset> buildPresets() const override { return {}; }
};

} // namespace testing_support
