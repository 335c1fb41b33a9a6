// The whole plug-in behind the VST3 adapter, treated as validators treat it, where the sanitizers can watch.

#include "tests/support/heap_counter.h"
#include "tests/support/loaded_module.h"
#include "tools/vst3host/instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vst3host {
namespace {

struct Vst3Module : testing::Test {
    testing_support::LoadedModule module{MODULE_VST3_PATH};
    Instance plugin{module.find<GetFactory>("GetPluginFactory")};
    std::minstd_rand random;

    double uniform() { return std::uniform_real_distribution()(random); }

    // Asks for one index after the other until the controller refuses, so the number found so far
    // is also the next index.
    std::vector<ParamID> ids() {
        std::vector<ParamID> found;
        for (ParameterInfo info = {};
             plugin.controller->getParameterInfo(int(found.size()), info) == Result::ok;)
            found.push_back(info.id);
        return found;
    }
};

TEST_F(Vst3Module, StaysFiniteAndOffTheHeapAtAnyRateAndBlockSizeWithEverythingAutomated) {
    for (const double rate : {1234.5678, 22050.0, 44100.0, 123456.78, 384000.0, 12345678.0}) {
        // Announces 256 frames, though the blocks below have up to 599.
        plugin.start(rate, 256);
        for (int round = 0; round < 100; ++round) {
            // The first three rounds have 0, 1 and 2 frames, so that the shortest blocks occur at
            // every rate.
            const int frames = round < 3 ? round : int(random() % 600);
            std::vector<Lane> lanes;
            // Every parameter gets two points in each block. With 300 frames they are at 100 and
            // 299, with one frame both are at 0, and with none the second is at -1, outside the
            // block.
            for (const ParamID id : ids())
                lanes.push_back({id, {{frames / 3, uniform()}, {frames - 1, uniform()}}});
            std::vector<float> samples(2 * std::size_t(frames));
            std::ranges::generate(samples, [this] { return float(uniform() - 0.5); });
            const std::vector stereo = {samples.data(), samples.data() + frames};

            // The later 50 rounds feed only the left channel and still expect two outputs. Input
            // and output share their memory.
            Block block(round < 50 ? stereo : std::vector{stereo[0]}, stereo, frames, lanes);
            // Lanes, samples and block are built beforehand, so only what `process` itself
            // allocates is counted.
            ASSERT_EQ(testing_support::countHeapCalls([&] { plugin.process(block); }), 0)
                << rate << ' ' << round;
            ASSERT_TRUE(std::ranges::all_of(samples, [](float x) { return std::isfinite(x); }))
                << rate << ' ' << round;
        }
    }
}

TEST_F(Vst3Module, IsSilentOnceTheTailThatItReportsHasPassed) {
    plugin.start(8000, 512);
    // Room for 100 frames of noise, the whole tail and the last 100 frames, which are the ones
    // that must be silent.
    std::vector<float> left(plugin.processor->getTailSamples() + 200), right(left.size());
    // 1/32 is exact in binary, so the sum reaches 1 without an error and the loop makes 33 rounds,
    // the last one included.
    for (double program = 0; program <= 1; program += 1.0 / 32) {
        // Processing has written its output into both buffers, so the old sound must be cleared
        // before the next burst.
        std::ranges::fill(left, 0.0f);
        std::generate_n(left.begin(), 100, [this] { return float(uniform() - 0.5); });
        right = left;
        const std::vector stereo = {left.data(), right.data()};
        plugin.process(Block(stereo, stereo, int(left.size()), {{999, {{0, program}}}}));
        for (std::size_t i = left.size() - 100; i < left.size(); ++i)
            ASSERT_LT(std::max(std::abs(left[i]), std::abs(right[i])), 1e-7f) << program;
    }
}

TEST_F(Vst3Module, RestoresEveryParameterAndTheVerySameStateAfterItWasDisturbed) {
    const auto disturb = [this] {
        for (const ParamID id : ids())
            plugin.controller->setParamNormalized(id, uniform());
    };
    for (int round = 0; round < 500; ++round) {
        disturb();
        std::vector<std::pair<ParamID, double>> saved;
        for (const ParamID id : ids())
            saved.emplace_back(id, plugin.controller->getParamNormalized(id));
        // With an empty list the comparisons below would pass without having compared anything.
        ASSERT_EQ(saved.size(), 27u);
        const State state = plugin.saveState();
        // Moves everything once more, so that the saved values can only come back through
        // `loadState`.
        disturb();
        ASSERT_TRUE(plugin.loadState(state));
        for (const auto& [id, value] : saved)
            EXPECT_NEAR(plugin.controller->getParamNormalized(id), value, 1e-6) << id;
        // The values above may be off by 1e-6, but the saved bytes must be identical, so a value
        // may not drift when it is loaded and saved again.
        ASSERT_EQ(plugin.saveState(),
                  state); // Hosts compare the bytes to tell whether a project has changed.
    }
}

} // namespace
} // namespace vst3host
