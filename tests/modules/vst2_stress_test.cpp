// The product behind the VST2 adapter, built for Linux so that the sanitizers and the heap counter see it.

#include "tests/support/heap_counter.h"
#include "tests/support/loaded_module.h"
#include "tools/vst2host/instance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

namespace {

using namespace vst2host;

struct VST2Module : testing::Test {
    static constexpr int longestBlock = 3000;

    // Loaded before the instance is made from its entry point, and unloaded only after the
    // instance has gone.
    testing_support::LoadedModule module{MODULE_VST2_PATH};
    Instance instance{*module.find<EntryPoint>("VSTPluginMain")};
    std::minstd_rand random;
    std::vector<float> audio = std::vector<float>(2 * longestBlock);

    /// In place, with one parameter moved first. False when the output is not finite.
    bool processRandomBlock() {
        const auto unit = [this] { return float(random() % 1001) / 1000; };
        instance.setParameter(int(random() % 25), unit());
        // One block in four has only 0 to 2 frames, the others up to 2999. Empty blocks are meant
        // to occur.
        const int frames = random() % 4 == 0 ? int(random() % 3) : int(random() % longestBlock);
        // The right channel starts directly behind the left one, wherever that ends, so `samples`
        // covers just the frames in use.
        float* channels[] = {audio.data(), audio.data() + frames};
        const std::span samples(audio.data(), std::size_t(2 * frames));
        std::ranges::generate(samples, unit);
        instance.process(channels, channels, frames);
        return std::ranges::all_of(samples, [](float x) { return std::isfinite(x); });
    }
};

TEST_F(VST2Module, DescribesQuorel) {
    EXPECT_EQ(instance.text(effGetProductString, 64), "Corvex Zazira Quorel 2");
    EXPECT_EQ(instance.text(effGetProgramNameIndexed, 24, 24), "Vocal Doubler");
    const AEffect& effect = instance.effect();
    EXPECT_EQ(
        std::tie(effect.numPrograms, effect.numParams, effect.flags, effect.initialDelay, effect.version),
        std::tuple(25, 25, 0x1031, 63, 2000));
}

TEST_F(VST2Module, CallsNoHeapOnceTheHostHasResumed) {
    // The blocks are as long as 2999 frames, whatever length was announced, so blocks longer than
    // the host promised must do without the heap as well.
    for (const auto& [rate, maxFrames] : {std::pair(48000.0f, 64), {192000, 64}, {192000, 2048}, {8000, 1}}) {
        // This first start is outside the count and may allocate. The one in the middle of `work`,
        // with the same rate and length, may not.
        instance.start(rate, maxFrames);
        const auto work = [this, rate = rate, maxFrames = maxFrames] {
            for (int block = 0; block < 100; ++block) {
                processRandomBlock();
                instance.dispatch(effSetProgram, 0, block % 25);
                if (block == 50)
                    instance.start(rate, maxFrames); // as hosts do when the transport stops
            }
        };
        EXPECT_EQ(testing_support::countHeapCalls(work), 0) << rate << ' ' << maxFrames;
    }
}

TEST_F(VST2Module, StaysFiniteWhileAnotherThreadChangesEverything) {
    // This thread plays the host's main thread and the test body its audio thread. It must not
    // draw from `random`, which only the test body uses and which has no lock. The thread is
    // joined when the test returns, also after a failed assertion, and so before the fixture
    // destroys the instance.
    const std::jthread mainThread([this](const std::stop_token& stop) {
        constexpr float rates[] = {44100, 1234.5f, 0, 192000, NAN, 8000, -1};
        constexpr int blocks[] = {512, 0, 1, 33, 1 << 30};
        for (std::size_t round = 0; !stop.stop_requested(); ++round) {
            // Seven rates and five lengths have no common divisor, so 35 rounds go through every
            // pair, such as NaN with 2^30 frames.
            instance.start(rates[round % std::size(rates)], blocks[round % std::size(blocks)]);
            // Goes through 0, 1 and 2 inputs, always with two outputs.
            instance.setChannels(int(round % 3), 2);
            instance.dispatch(effSetProgram, 0, std::intptr_t(round % 25));
            EXPECT_TRUE(instance.loadState(instance.saveState()));
            EXPECT_TRUE(instance.editorRect());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Each block also moves a parameter, so both threads change settings at the same time.
    for (int block = 0; block < 500; ++block)
        ASSERT_TRUE(processRandomBlock()) << block;
}

} // namespace
