/*
 * Lets a test build a plug-in from a list of parameters and an editor factory. The parameters wait
 * in the object until buildParameters hands them over, and createGraphics passes the client itself
 * to the factory, so that the editor can bind to them. Audio input is ignored and the output is
 * zeros.
 */
#pragma once

#include "vanta/client/client.h"

#include <algorithm>
#include <functional>

namespace testing_support {

using namespace vanta;

/// A silent plug-in that is nothing but the parameters it is given and, if wanted, an editor for them.
class ParameterClient : public Client {
public:
    using EditorFactory = std::function<Owned<IGraphics>(Client&)>;

    /// In index order.
    template <class... Kinds>
    explicit ParameterClient(Owned<Kinds>... parameters) {
        (given_.pushBack(std::move(parameters)), ...);
    }

    EditorFactory makeEditor;

    int latencySamples(double) const override { return 0; }
    float tailSizeInSeconds() const override { return 0; }

private:
    PluginInfo buildPluginInfo() const override {
        return {.pluginName = "Parameters", .hasGUI = true, .clapIdentifier = "test.parameters"};
    }
    Vec<LegalIO> buildLegalIO() const override {
        Vec<LegalIO> layouts;
        layouts.pushBack({2, 2});
        return layouts;
    }
    // Moves the parameters out, which is why `given_` is mutable in a const method. They can be
    // handed over once; afterwards the client no longer holds them here.
    Vec<Owned<Parameter>> buildParameters() const override { return std::move(given_); }
    Vec<Preset> buildPresets() const override {
        Vec<Preset> presets;
        presets.pushBack(makeDefaultPreset());
        return presets;
    }
    int maxFramesInProcess() const override { return 0; }
    // `makeEditor` must be set before graphics are first asked for, as calling an empty
    // std::function throws.
    Owned<IGraphics> createGraphics() override { return makeEditor(*this); }
    void reset(double, int, int, int) override {}
    void processAudio(std::span<const float* const>, std::span<float* const> outputs, int frames,
                      const TimeInfo&) override {
        for (float* output : outputs)
            std::fill_n(output, frames, 0.0f);
    }

    mutable Vec<Owned<Parameter>> given_;
};

} // namespace testing_support
