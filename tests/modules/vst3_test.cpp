/*
 * Drives a VST3 plug-in, loaded from MODULE_VST3_PATH, in two ways. An adapter puts a hosted
 * instance behind the HostedProduct interface, and the factory function at the end hands it out.
 * Two tests work on instances directly, because they need what the adapter does not pass on:
 * restart requests, the host's idle call and the reported latency.
 */
#include "quorel/factory_presets.h"
#include "tests/modules/product/hosted_product.h"
#include "tests/support/loaded_module.h"
#include "tools/vst3host/instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace product {
namespace {

class Vst3Product final : public HostedProduct {
public:
    void start(double sampleRate, int maxFrames) override { instance_.start(sampleRate, maxFrames); }

    void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) override {
        instance_.process(vst3host::Block({inputs[0], inputs[1]}, {outputs[0], outputs[1]}, frames));
    }

    void setParameter(int index, double value) override { instance_.flush({{idOf(index), {{0, value}}}}); }
    double parameter(int index) override { return instance_.controller->getParamNormalized(idOf(index)); }
    State saveState() override { return instance_.saveState(); }
    bool loadState(const State& state) override { return instance_.loadState(state); }
    bool openEditor(void* parent) override { return instance_.openEditor(parent); }
    void closeEditor() override { instance_.closeEditor(); }

    std::vector<Edit> takeEdits() override {
        std::vector<Edit> edits;
        // The exchange empties the host's list as it is read, so an edit is reported once. The
        // kind is cast by number, so both enumerations must give the same number to the same kind.
        for (const vst3host::Edit& edit : std::exchange(instance_.host.edits, {}))
            edits.push_back({Edit::Kind(edit.kind), int(edit.id), edit.value});
        return edits;
    }

private:
    // An index and a parameter ID are the same number, which is why takeEdits can turn an ID back
    // with a plain cast.
    static vst3host::ParamID idOf(int index) { return vst3host::ParamID(index); }

    // Must stay above instance_: the factory is looked up in the loaded module, and members die in
    // reverse order, so the plug-in's code outlives the instance that runs it.
    testing_support::LoadedModule module_{MODULE_VST3_PATH};
    vst3host::Instance instance_{module_.find<vst3host::GetFactory>("GetPluginFactory")};
};

TEST(Vst3Module, AProgramChangeReachesTheHostOnItsMainThreadByATimerOfItsOwn) {
    constexpr vst3host::ParamID program = 999;
    constexpr int makeItFit = 3;
    const quorel::FactoryPreset& preset = quorel::factoryPresets[makeItFit];
    testing_support::LoadedModule module(MODULE_VST3_PATH);
    vst3host::Instance instance(module.find<vst3host::GetFactory>("GetPluginFactory"));
    std::vector<double> seen;
    // Reads the pan during the restart call itself, which shows that the preset's values are
    // already in place when the host is told.
    instance.host.onRestart = [&] {
        seen.push_back(instance.controller->getParamNormalized(quorel::paramPan));
    };

    // Programs are spread evenly over 0 to 1, so the last index is the divisor: with 11 presets,
    // index 3 would be 0.3.
    const double last = double(std::size(quorel::factoryPresets) - 1);
    EXPECT_EQ(instance.controller->setParamNormalized(program, makeItFit / last), vst3host::Result::ok);
    EXPECT_TRUE(instance.host.restarts.empty());
    instance.host.idle();
    EXPECT_EQ(instance.host.restarts, std::vector{4});
    EXPECT_EQ(seen, std::vector{double(preset.values[quorel::paramPan])});
}

TEST(Vst3Module, TheHostsBypassIsAsLateAsThePowerSwitchAndAsTheReportedLatency) {
    constexpr vst3host::ParamID bypass = 998;
    constexpr int frames = 128;
    testing_support::LoadedModule module(MODULE_VST3_PATH);
    // Where an impulse comes out, and how loud, in each channel.
    const auto impulseThrough = [&](vst3host::ParamID off, std::uint32_t& latency) {
        vst3host::Instance instance(module.find<vst3host::GetFactory>("GetPluginFactory"));
        instance.start(48000, frames);
        latency = instance.processor->getLatencySamples();
        // The two switches have opposite senses: bypass is on at 1, the power switch is off at 0.
        instance.flush({{off, {{0, off == bypass ? 1 : 0}}}});
        std::vector<float> left(frames), right(frames);
        left[0] = 1;
        right[0] = -0.5f;
        instance.process(vst3host::Block({left.data(), right.data()}, {left.data(), right.data()}, frames));
        std::vector<std::pair<long, float>> peaks;
        for (const std::vector<float>* channel : {&left, &right}) {
            // Compares magnitudes but keeps the iterator, so the right channel's peak is still
            // reported as -0.5.
            const auto peak = std::ranges::max_element(*channel, {}, [](float x) { return std::abs(x); });
            peaks.emplace_back(peak - channel->begin(), *peak);
        }
        return peaks;
    };
    std::uint32_t latency = 0, latencyWhenOff = 0;
    const auto bypassed = impulseThrough(bypass, latency);
    const auto switchedOff = impulseThrough(quorel::paramEnabled, latencyWhenOff);
    EXPECT_EQ(latency, 63u);
    EXPECT_EQ(latencyWhenOff, latency);
    EXPECT_EQ(bypassed, (std::vector<std::pair<long, float>>{{63, 1.0f}, {63, -0.5f}}));
    ASSERT_EQ(switchedOff.size(), 2u);
    for (std::size_t channel = 0; channel < 2; ++channel) {
        EXPECT_EQ(switchedOff[channel].first, 63) << channel;
        // Bypass has to return the exact samples; the power switch may differ by a rounding error.
        EXPECT_NEAR(switchedOff[channel].second, bypassed[channel].second, 1e-6) << channel;
    }
}

} // namespace

std::unique_ptr<HostedProduct> hostProduct() {
    return std::make_unique<Vst3Product>();
}

} // namespace product
