// The module as it ships, loaded the way a host loads it.

#include "tests/support/heap_counter.h"
#include "tests/support/x11_desktop.h"
#include "tools/claphost/editor_window.h"
#include "tools/claphost/instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

namespace {

using namespace claphost;

// The fixed seed gives each test the same random sequence on every run, so a failure can be
// repeated.
struct ClapModule : testing::Test {
    Module module{MODULE_CLAP_PATH};
    std::mt19937 random{1};

    // A module that failed to load ends the test here, before its body uses it.
    void SetUp() override { ASSERT_EQ(module.error(), ""); }

    double uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

    // One vector per channel, filled with independent samples from -1 up to 1.
    Audio noise(int channels, std::size_t frames) {
        Audio audio(std::size_t(channels), std::vector<float>(frames, 0));
        for (std::vector<float>& channel : audio)
            std::ranges::generate(channel, [&] { return float(uniform(-1, 1)); });
        return audio;
    }

    void randomize(Instance& instance) {
        for (const clap_param_info& param : instance.params()) {
            const double value = uniform(param.min_value, param.max_value);
            // A stepped parameter gets a whole number: a draw of 1.6 becomes 2.
            instance.setParam(param.id, (param.flags & paramIsStepped) != 0 ? std::round(value) : value);
        }
    }
};

TEST_F(ClapModule, DescribesQuorel) {
    EXPECT_STREQ(module.descriptor().name, "Quorel 2");
    EXPECT_STREQ(module.descriptor().version, "2.0.0");
    const std::vector<PresetEntry> presets = module.presets();
    ASSERT_EQ(presets.size(), 25U);
    // Presets are numbered from zero, so the last of 25 is 24.
    EXPECT_EQ(presets.back(), (PresetEntry{"Vocal Doubler", "24"}));

    Instance instance(module);
    EXPECT_EQ(instance.params().size(), 25U);
    EXPECT_EQ(instance.text(instance.findParam("Pan").value(), 0.25), "-45 °");
    ASSERT_TRUE(instance.activate(96000, 64));
    // The AAX test expects the same 63 samples, so a change of latency touches both.
    EXPECT_EQ(instance.latency(), 63);
}

TEST_F(ClapModule, EveryTextSurvivesARoundTrip) {
    const Instance instance(module);
    for (const clap_param_info& param : instance.params()) {
        // Dividing by 499 makes the 500 steps include both ends of the range.
        for (int step = 0; step <= 499; ++step) {
            const std::string text =
                instance.text(param.id, std::lerp(param.min_value, param.max_value, step / 499.0));
            // The texts are compared, not the values: a text may be rounded, so parsing it need
            // only give a value that prints the same.
            ASSERT_EQ(instance.text(param.id, instance.parse(param.id, text).value()), text) << param.name;
        }
    }
}

TEST_F(ClapModule, AnotherInstanceRestoresTheSameValuesAndBytes) {
    Instance first(module), second(module);
    // The second instance is not reset between rounds, so each state also has to replace
    // everything the previous one left.
    for (int round = 0; round < 200; ++round) {
        randomize(first);
        first.flush();
        const Instance::State state = first.saveState().value();
        ASSERT_TRUE(second.loadState(state, 17));
        // The values must match exactly, with no tolerance, and so must the bytes saved from the
        // second instance.
        for (const clap_param_info& param : first.params())
            ASSERT_EQ(second.value(param.id), first.value(param.id)) << param.name;
        ASSERT_EQ(second.saveState(23), state);
    }
}

TEST_F(ClapModule, StaysFiniteUnderRandomAndHostileAutomationAtOddRates) {
    const struct {
        double rate;
        int blockFrames, inputs;
    } setups[] = {{44100, 512, 2}, {1234.5678, 1, 1}, {8000, 33, 2}, {45678.901, 100, 1}, {768000, 4096, 2}};
    constexpr double hostile[] = {NAN, INFINITY, -INFINITY, 1e300, -7};
    Instance instance(module);
    for (const auto& setup : setups) {
        // CLAP allows a change of ports or a new activation only while the plugin is inactive.
        instance.deactivate();
        ASSERT_TRUE(instance.setChannels(setup.inputs, 2) &&
                    instance.activate(setup.rate, setup.blockFrames));
        for (int round = 0; round < 100; ++round) {
            randomize(instance);
            // Runs after randomize, so one parameter ends on a hostile value. The index serves as
            // the id, which relies on ids counting up from 0.
            instance.setParam(random() % instance.params().size(), hostile[random() % std::size(hostile)]);
            // The 500 frames exceed the block limits of 1, 33 and 100, and stay below 512 and
            // 4096.
            const Audio output = instance.render(noise(setup.inputs, 500));
            ASSERT_EQ(output.size(), 2U);
            for (const std::vector<float>& channel : output)
                ASSERT_TRUE(std::ranges::all_of(channel, [](float x) { return std::isfinite(x); }))
                    << setup.rate;
        }
    }
}

TEST_F(ClapModule, TheAudioThreadCallsNoHeapWhileTheMainThreadSavesAndLoads) {
    Instance instance(module);
    ASSERT_TRUE(instance.activate(48000, 128));
    // Two channels of input and two of output, allocated before the thread starts so that they do
    // not count.
    Audio audio = noise(4, 128);
    std::atomic<bool> processing = true;
    // Declared last, so it is joined before the audio, the flag and the instance go away, even
    // when an assertion below returns early.
    const std::jthread audioThread([&] {
        const auto work = [&] {
            for (int block = 0; block < 500; ++block) {
                // Only this thread draws random numbers while it runs, since the generator has no
                // lock. Setting the parameters falls within the counted work as well.
                randomize(instance);
                instance.process(std::array{audio[0].data(), audio[1].data()},
                                 std::array{audio[2].data(), audio[3].data()}, 128);
            }
            instance.plugin()->reset(instance.plugin());
        };
        EXPECT_EQ(testing_support::countHeapCalls(work), 0);
        // Set after the count is taken, and ends the main thread's loop.
        processing = false;
    });
    for (int round = 0; processing; ++round) {
        // Cycles through the presets 0 to 24, so that saving and loading meet changing states
        // while blocks are processed.
        ASSERT_TRUE(instance.loadPreset(std::to_string(round % 25)));
        ASSERT_TRUE(instance.loadState(instance.saveState().value()));
    }
}

// The editor's handler for a host that has none lives in the module, which a host may unload next.
TEST(ClapModuleEditor, LeavesNoIOErrorHandlerOfTheModuleBehind) {
    const testing_support::IOErrorHandler before = testing_support::currentIOErrorHandler();
    {
        // Leaving the block destroys window, instance and module in that order, so the editor is
        // closed before the module is unloaded.
        const Module module(MODULE_CLAP_PATH);
        ASSERT_EQ(module.error(), "");
        Instance instance(module);
        const EditorWindow window(instance);
        ASSERT_EQ(window.error(), "");
        // Shows that the open editor did install a handler; without this the last check could pass
        // for nothing.
        EXPECT_NE(testing_support::currentIOErrorHandler(), before);
    }
    EXPECT_EQ(testing_support::currentIOErrorHandler(), before);
}

} // namespace
