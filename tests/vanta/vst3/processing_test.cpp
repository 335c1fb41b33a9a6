/*
 * Checks how a VST3 plugin processes audio: how automation points turn into ramps or switches, how
 * host blocks are cut into sub-blocks, and how format changes, transport and absent channels are
 * handled. Hosted plays the host: start() announces the format, then play(), process() or flush()
 * sends a block with its parameter lanes. The client inside notes its calls and resets, and the
 * tests compare these and the output with numbers worked out by hand. With an input of ones, the
 * left output is twice the gain and the right output its negative, so a sample tells which gain
 * was in force. The gain starts at 0.5.
 */
#include "tests/support/heap_counter.h"
#include "tests/vanta/vst3/hosted.h"

#include <cmath>
#include <numeric>
#include <thread>

namespace testing_support {
namespace {

constexpr ParamID gain = GainClient::gain;

std::vector<int> takeFrames(GainClient& client) {
    std::vector<int> frames;
    for (const GainClient::Call& call : client.calls)
        frames.push_back(call.frames);
    // Emptying the list makes the next call report only the blocks played since this one.
    client.calls.clear();
    return frames;
}

TEST(Vst3Automation, RampsThroughThePointsFromSubBlockToSubBlock) {
    // Two points on one frame make a jump, and the later one counts: frame 32 takes 0.9. An
    // unreadable point is skipped, so 0.4 falls to 0 over 64 frames and is 0.2 at frame 32. A
    // point beyond the block still shapes the ramp, 32 / 1000 at frame 32, and its value holds
    // once the block is over. The offsets near both ends of the int32 range lie further apart than
    // an int32 can express.
    const struct {
        decltype(Lane::points) points;
        // A sub-block takes the ramp's value at its first frame: 0, 32, 64 or 96. The value from
        // before the block counts as a point at frame -1. So from 0.2 to {50, 0.8} there are 51
        // steps, of which frame 0 has gone 1 and frame 32 has gone 33.
        std::array<double, 4> atSubBlocks;
        double after;
    } cases[] = {
        {{{0, 0}, {99, 1}}, {0, 32 / 99.0, 64 / 99.0, 96 / 99.0}, 1},
        {{{50, 0.8}}, {0.2 + 0.6 / 51, 0.2 + 33 * 0.6 / 51, 0.8, 0.8}, 0.8},
        {{{32, 0.2}, {32, 0.9}, {96, 0.5}}, {0.2, 0.9, 0.7, 0.5}, 0.5},
        {{{0, 0.4}, {Lane::unreadable, 1}, {64, 0}}, {0.4, 0.2, 0, 0}, 0},
        {{{0, 0}, {1000, 1}}, {0, 0.032, 0.064, 0.096}, 1},
        {{{INT32_MIN + 1, 0.5}, {INT32_MAX, 0.5}}, {0.5, 0.5, 0.5, 0.5}, 0.5},
        {{}, {0.2, 0.2, 0.2, 0.2}, 0.2},
    };
    Hosted<GainClient> plugin;
    plugin.start(48000, 128);
    for (const auto& c : cases) {
        // The rows start from 0.2, but playing one leaves its last value behind.
        plugin.controller->setParamNormalized(gain, 0.2);
        // The lane for ID 12345 must not disturb the lane that follows it.
        plugin.play(100, {{12345, {{0, 1}}}, {gain, c.points}});
        EXPECT_EQ(takeFrames(plugin.client), (std::vector{32, 32, 32, 4}));
        for (std::size_t frame = 0; frame < 100; ++frame)
            ASSERT_NEAR(plugin.left[frame], 2 * c.atSubBlocks[frame / 32], 1e-6)
                << &c - cases << ' ' << frame;
        EXPECT_NEAR(plugin.value(gain), c.after, 1e-7);
    }
}

/// Takes a host block of 128 frames whole, but has its parameters set every 32 frames where they ramp.
class SteppedGainClient : public GainClient {
public:
    // With calls of up to 128 frames allowed, only the parameter step can cause the cuts at 32
    // that are expected below.
    SteppedGainClient() : GainClient(128) {}

protected:
    int parameterStepFrames() const override { return 32; }
};

TEST(Vst3Automation, RampsInThePluginsOwnStepsWhereItsSubBlocksAreLonger) {
    Hosted<SteppedGainClient> plugin;
    plugin.start(48000, 128);
    plugin.controller->setParamNormalized(gain, 0.2);
    plugin.play(100, {{12345, {{0, 1}}}, {gain, {{0, 0}, {99, 1}}}});
    EXPECT_EQ(takeFrames(plugin.client), (std::vector{32, 32, 32, 4}));
    // The integer division rounds down to the start of the step: frame 70 gives 64, so the sample
    // is 2 * 64 / 99.
    for (std::size_t frame = 0; frame < 100; ++frame)
        ASSERT_NEAR(plugin.left[frame], 2 * double(frame / 32 * 32) / 99, 1e-6) << frame;

    plugin.play(100);
    EXPECT_EQ(takeFrames(plugin.client), std::vector{100}) << "without a ramp, the block is whole";
}

TEST(Vst3Automation, TheBypassCopiesTheInputAsLateAsTheClientFromTheSubBlockWhereItsRampPassesHalf) {
    Hosted<GainClient> plugin;
    plugin.start(48000, 128);
    // The outputs start at 9, so a frame that is never written shows. The input counts up from 1,
    // so a delay that is off by one frame shows too.
    std::vector<float> input(100), left(100, 9), right(100, 9);
    std::iota(input.begin(), input.end(), 1.0f);
    // Bypass climbs from 0 at frame -1 to 0.7 at frame 50. At frame 32 it is 33 / 51 * 0.7, about
    // 0.45 and still off; at frame 64 it is 0.7 and on. The single input channel leaves the right
    // output silent while bypassed.
    plugin.process(
        Block({input.data()}, {left.data(), right.data()}, 100, {{bypass, {{50, 0.7}}}, {gain, {{0, 1}}}}));
    for (std::size_t frame = 0; frame < 100; ++frame) {
        const float in = input[frame];
        ASSERT_EQ(std::pair(left[frame], right[frame]),
                  frame < 64 ? std::pair(2 * in, -2 * in)
                             : std::pair(input[frame - GainClient::latency], 0.0f))
            << frame;
    }
    // The last point was 0.7, but a switch settles on one of its two ends.
    EXPECT_EQ(plugin.value(bypass), 1);
}

TEST(Vst3Automation, AProgramChangeLoadsOnlyItsLastPointOnce) {
    struct Counter final : IParameterListener {
        int loads = 0;
        void onParameterChanged(Parameter&) override { ++loads; }
    } counter;
    Hosted<GainClient> plugin;
    plugin.start(48000, 128);
    // Loading a preset changes this parameter, so counting its changes counts the loads.
    plugin.client.param(GainClient::shape).addListener(&counter);
    // The point at frame 70 takes effect at the next sub-block, which starts at 96; this gives 96
    // frames of the old sound. The point at frame 10 would show as a second load.
    plugin.play(128, {{program, {{10, 0.5}, {70, 1}}}});
    plugin.client.param(GainClient::shape).removeListener(&counter);

    EXPECT_EQ(counter.loads, 1);
    EXPECT_EQ(plugin.client.presetBank().current(), 2);
    EXPECT_EQ(std::count(plugin.left.begin(), plugin.left.end(), 1.0f), 96);
    EXPECT_EQ(plugin.left.back(), 0) << "the last preset is switched off";
}

TEST(Vst3Automation, OneHostSendsPositionsInPlaceOfIDs) {
    // The host must be recognised although its name is longer than the 128 units of a VST3 string.
    Hosted<GainClient> plugin(u"The VSTHost " + std::u16string(200, u'é'));
    plugin.start(48000, 128);
    // Positions 0 and 1 are bypass and program, so the client's own parameters begin at 2. Frame
    // 32 is 33 of 64 steps along the way from 0.5 to 1, and the output is twice that.
    plugin.play(64, {{2 + gain, {{63, 1}}}, {7, {{0, 1}}}, {1000, {{0, 1}}}});
    EXPECT_FLOAT_EQ(plugin.left[32], 1 + 33 / 64.0f)
        << "the ramp starts at the value of the mapped parameter";
    EXPECT_EQ(plugin.value(bypass), 0);

    plugin.flush({{0, {{0, 1}}}, {1, {{0, 0.5}}}});
    EXPECT_EQ(std::pair(plugin.value(bypass), plugin.value(program)), std::pair(1.0, 0.5));
    // The real ID is still understood from the same host.
    plugin.flush({{bypass, {{0, 0}}}});
    EXPECT_EQ(plugin.value(bypass), 0);
}

TEST(Vst3Processing, AFlushAppliesParametersAndResetsNothing) {
    Hosted<GainClient> plugin;
    plugin.start(48000, 64);
    plugin.play(32);
    const std::size_t resets = plugin.client.resets.size();
    float sample = 9;
    // A block without channels or without frames, even a negative number of them, carries
    // parameters only. The client must not be called for it, which the two noted calls of 32
    // frames prove.
    const std::pair<std::vector<float*>, int> flushes[] = {
        {{}, 0}, {{}, 64}, {{&sample}, 0}, {{&sample}, -1}};
    for (double value = 0; const auto& [channels, frames] : flushes) {
        // The last point wins, and value grows by 0.125 a round so that a flush that did nothing
        // would show.
        plugin.process(Block(channels, channels, frames, {{gain, {{0, 0}, {5, value += 0.125}}}}));
        EXPECT_EQ(plugin.value(gain), value);
    }
    plugin.play(32);
    EXPECT_EQ(takeFrames(plugin.client), (std::vector{32, 32}));
    EXPECT_EQ(plugin.client.resets.size(), resets);
    EXPECT_EQ(sample, 9);
}

TEST(Vst3Processing, ResetsWhenStartedAndWhenTheFormatChanges) {
    using Resets = std::vector<GainClient::Reset>;
    Hosted<GainClient> plugin;
    // Returns only the resets that this block caused: seen holds how many were there before, and
    // the exchange moves it up to the present count.
    auto resetsFor = [&, &all = plugin.client.resets, seen = std::ptrdiff_t(0)](Block&& block) mutable {
        plugin.process(block);
        return Resets(all.begin() + std::exchange(seen, std::ssize(all)), all.end());
    };
    const auto setUp = [&](double rate, int maxFrames) {
        ProcessSetup setup = {0, SampleSize::float32, maxFrames, rate};
        plugin.processor->setupProcessing(setup);
    };
    EXPECT_EQ(resetsFor(plugin.ones(8)), (Resets{{44100, 32, 2, 2}})) << "never set up";
    setUp(96000, 16);
    EXPECT_EQ(resetsFor(plugin.ones(8)), (Resets{{96000, 16, 2, 2}}));
    setUp(96000, 16);
    // Neither the same setup again nor a stop is a reason to reset. Starting is, but the reset
    // waits for the next block with audio, past the empty flush.
    plugin.processor->setProcessing(false);
    EXPECT_EQ(resetsFor(plugin.ones(8)), Resets{});
    plugin.processor->setProcessing(true);
    plugin.flush({});
    EXPECT_EQ(resetsFor(plugin.ones(8)), (Resets{{96000, 16, 2, 2}}));
    // Null channels still count towards the format, here one input and two outputs.
    EXPECT_EQ(resetsFor(Block({nullptr}, {nullptr, nullptr}, 8)), (Resets{{96000, 16, 1, 2}}));
    // An unusable rate and size fall back to 44100 and 32. The second block then must not reset,
    // although NAN never equals itself in a comparison.
    setUp(NAN, 0);
    EXPECT_EQ(resetsFor(plugin.ones(8)), (Resets{{44100, 32, 2, 2}}));
    EXPECT_EQ(resetsFor(plugin.ones(8)), Resets{});
}

template <int limit>
struct LimitedClient : GainClient {
    LimitedClient() : GainClient(limit) {}
};

TEST(Vst3Processing, CutsBlocksToWhatTheClientWasResetFor) {
    const auto cuts = [](auto&& plugin, int announced, int frames) {
        plugin.start(48000, announced);
        plugin.play(frames, {{gain, {{0, 1}}}});
        EXPECT_EQ(plugin.right, std::vector<float>(std::size_t(frames), -2));
        return takeFrames(plugin.client);
    };
    // The cut is the smallest of the client's own limit, the announced size and 512. A limit of 0
    // stands for none, and an announced size of -1 is ignored.
    EXPECT_EQ(cuts(Hosted<LimitedClient<0>>(), 4096, 1100), (std::vector{512, 512, 76}));
    EXPECT_EQ(cuts(Hosted<LimitedClient<1000>>(), 4096, 600), (std::vector{512, 88}));
    EXPECT_EQ(cuts(Hosted<GainClient>(), 16, 40), (std::vector{16, 16, 8}));
    EXPECT_EQ(cuts(Hosted<GainClient>(), -1, 40), (std::vector{32, 8}));
}

TEST(Vst3Processing, TouchesOnlyTheChannelsThatTheHostHas) {
    float a = 0, b = 0, c = 0;
    // In the first row the outputs are the inputs swapped: b becomes a's 1 and a becomes minus b's
    // old 2, which fails if an input is read after its buffer was written. Null inputs count as
    // silence, null outputs are passed over, and a third output is cleared.
    const struct {
        std::vector<float*> inputs, outputs;
        std::array<float, 3> after;
    } cases[] = {
        {{&a, &b}, {&b, &a}, {-2, 1, 3}},
        {{}, {&a, &b}, {0, 0, 3}},
        {{&b}, {&a}, {2, 2, 3}},
        {{&a, &b, &c}, {&a, &b, &c}, {1, -2, 0}},
        {{nullptr, &c}, {&a, nullptr}, {0, 2, 3}},
        {{&a, &b}, {}, {1, 2, 3}},
    };
    Hosted<GainClient> plugin;
    plugin.start(48000, 64);
    for (const auto& row : cases) {
        a = 1, b = 2, c = 3;
        plugin.process(Block(row.inputs, row.outputs, 1));
        EXPECT_EQ((std::array{a, b, c}), row.after) << &row - cases;
    }
}

TEST(Vst3Processing, FollowsTheTransportAndCountsOnWithoutIt) {
    Hosted<GainClient> plugin;
    plugin.start(48000, 64);
    const auto timeAfter = [&](std::optional<std::uint32_t> state, double tempo) {
        ProcessContext context = {};
        context.state = state.value_or(0);
        context.tempo = tempo;
        context.projectTimeSamples = 1000;
        Block block = plugin.ones(40, {{gain, {{0, 1}}}});
        block.data.processContext = state ? &context : nullptr;
        plugin.process(block);
        const TimeInfo& time = plugin.client.calls.back().time;
        return std::tuple(time.tempo, time.timeInSamples, time.hostIsPlaying);
    };
    // The 40 frames are cut into 32 and 8, so the last call is at 1000 + 32. Without a context the
    // next block begins at 1040, and its last call is at 1072. State 0 stops the transport and
    // leaves the tempo of 140 unused.
    EXPECT_EQ(timeAfter(0x402, 90), std::tuple(90, 1032, true));
    EXPECT_EQ(timeAfter(std::nullopt, 0), std::tuple(90, 1072, true));
    EXPECT_EQ(timeAfter(0, 140), std::tuple(90, 1032, false));
}

TEST(Vst3Processing, NeverCallsTheHeap) {
    Hosted<GainClient> plugin;
    plugin.start(48000, 64);
    std::vector<Lane> lanes = {{bypass, {{900, 1}}}, {program, {{0, 0.5}}}, {777, {{0, 1}}}};
    for (ParamID id = 0; id < GainClient::paramCount; ++id)
        lanes.push_back({id, {{0, 0}, {500, 1}}});
    // Both blocks are built before the counting starts, as building them allocates. Going from
    // mono to stereo makes the second block reset the client as well, and its 1000 frames exceed
    // the 64 announced.
    Block mono({nullptr}, {nullptr, nullptr}, 8), stereo = plugin.ones(1000, lanes);
    for (Block* block : {&mono, &stereo})
        EXPECT_EQ(countHeapCalls([&] { plugin.process(*block); }), 0);
}

TEST(Vst3Processing, BearsStateSetupAndEditorCallsFromOtherThreads) {
    Hosted<EditorClient> plugin;
    plugin.start(48000, 64);
    const State state = plugin.saveState();
    // Declared before the threads, like the plugin and the state, so that the threads are stopped
    // and joined before what they use is destroyed.
    std::atomic<int> blocks = 0;
    const std::jthread audio([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++blocks) {
            plugin.play(48, {{program, {{0, blocks % 2 * 0.5}}}, {gain, {{47, 0.5}}}});
            ASSERT_LE(plugin.right.back(), 0) << "an output was left as it came";
        }
    });
    const std::jthread saver([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            ASSERT_TRUE(plugin.loadState(state) && plugin.loadState(plugin.saveState()));
    });
    for (int round = 0; (round < 200 || blocks < 200) && !HasFailure(); ++round) {
        // The announced size runs from 16 to 115, so the 48 frames of a block are cut in some
        // rounds and whole in others.
        plugin.start(round % 2 == 0 ? 44100 : 96000, 16 + round % 100);
        EXPECT_TRUE(plugin.openEditor(&plugin));
    }
}

} // namespace
} // namespace testing_support
