#include "tests/support/heap_counter.h"
#include "tests/vanta/aax/hosted.h"
#include "vanta/aax/render_context.h"

#include <thread>

namespace {

using namespace testing_support;
using Frame = std::array<float, 2>;

TEST(AAXRendering, ProcessesOrBypassesTheHostsRealChannels) {
    const struct {
        StemFormat in, out;
        bool bypassed;
        Frame result;
    } cases[] = {
        {0x10002, 0x10002, false, {1, -2}}, {0x00001, 0x10002, false, {1, -1}},
        {0x10002, 0x10002, true, {1, 2}},   {0x00001, 0x10002, true, {1, 0}},
        {noStem, 0x10002, false, {0, 0}},   {noStem, 0x00001, false, {0, 2}},
    };
    for (const auto& c : cases) {
        HostedAAX<GainClient> aax;
        aax.controller.inputStem = c.in;
        aax.controller.outputStem = c.out;
        aax.parameters().SetParameterNormalizedValue("MasterBypassID", c.bypassed);
        EXPECT_EQ(aax.renderConstants(2500), c.result) << &c - cases;
        EXPECT_FALSE(aax.client.calls.empty()) << "it runs also when bypassed";
    }
}

TEST(AAXRendering, ResetsOncePerChangeAndReportsLatencyForEachRate) {
    HostedAAX<GainClient> aax;
    const auto expectAfterRendering = [&](std::size_t resets, std::size_t latencyReports) {
        aax.renderConstants();
        aax.renderConstants();
        EXPECT_EQ(aax.client.resets.size(), resets);
        EXPECT_EQ(aax.controller.latencies, std::vector(latencyReports, GainClient::latency));
    };
    aax.renderConstants(0);
    EXPECT_TRUE(aax.client.resets.empty());
    expectAfterRendering(1, 2);
    aax.resetFields();
    expectAfterRendering(2, 2);
    aax.controller.inputStem = 1;
    expectAfterRendering(3, 2);
    aax.controller.sampleRate = 96000;
    expectAfterRendering(4, 3);
    EXPECT_EQ(aax.client.resets.back(), (GainClient::Reset{96000, 32, 1, 2}));
}

TEST(AAXRendering, LeavesTheOutputsAloneWhenTheHostCannotSayWhatToRender) {
    HostedAAX<GainClient> aax;
    aax.controller.sampleRate = 0;
    EXPECT_EQ(aax.renderConstants(), (Frame{1, 2}));
    EXPECT_TRUE(aax.client.resets.empty());
}

TEST(AAXRendering, OneCallRendersEveryContextThatHasAnInstance) {
    HostedAAX<SynthClient> first(0), second(0);
    second.parameters().SetParameterNormalizedValue("2", 1);
    adapter::AAXClient* clients[3] = {};
    first.parameters().ResetFieldData(7, &clients[0], 8);
    second.parameters().ResetFieldData(7, &clients[2], 8);

    const std::int32_t frames = 1;
    std::array<float, 4> left = {};
    float* outputs[4][2] = {{&left[0]}, {&left[1]}, {&left[2]}, {&left[3]}};
    adapter::RenderContext contexts[4] = {};
    void* pointers[4];
    for (int i = 0; i < 4; ++i) {
        contexts[i].outputs = outputs[i];
        contexts[i].frames = &frames;
        contexts[i].client = i > 0 ? &clients[i - 1] : nullptr;
        pointers[i] = &contexts[i];
    }
    adapter::renderProcCallback(std::begin(pointers), std::end(pointers));
    EXPECT_EQ(left, (std::array<float, 4>{0, 1, 0, 2}));
}

TEST(AAXRendering, PassesTheTransportAndMidi) {
    HostedAAX<MidiClient> aax;
    aax.controller.playing = true;
    aax.controller.position = 5'000'000'000;
    aax.midiInput.packets = {{3, 3, {0x91, 60, 100}, 0}, {40, 2, {0xC0, 5}, 0}, {41, 1, {0xF8}, 0}};
    aax.renderConstants(64);

    const vanta::TimeInfo time = aax.client.calls.front().time;
    EXPECT_EQ(std::tuple(time.tempo, time.timeInSamples, time.hostIsPlaying),
              std::tuple(90, 5'000'000'000, true));
    std::vector<std::vector<unsigned>> sent;
    for (const MidiPacket& packet : aax.midiOutput.packets)
        sent.emplace_back(packet.data, packet.data + packet.length).push_back(packet.timestamp);
    EXPECT_EQ(sent, (std::vector<std::vector<unsigned>>{{0x91, 60, 100, 3}, {0xC0, 5, 40}}));
}

TEST(AAXRendering, CallsNoHeapWhileTheMainThreadWorks) {
    HostedAAX<EditorClient> aax;
    aax.renderConstants();
    aax.resetFields();
    std::atomic<bool> rendering = true;
    const std::jthread audioThread([&] {
        const auto work = [&] {
            float left[1024] = {}, right[1024] = {};
            const std::array channels = {left, right};
            for (int block = 0; block < 300; ++block) {
                aax.parameters().UpdateParameterNormalizedValue("2", block / 1000.0, 0);
                aax.render(channels, channels, 1024);
            }
        };
        EXPECT_EQ(countHeapCalls(work), 0);
        rendering = false;
    });
    ViewContainer view(&aax);
    for (int round = 0; rendering; ++round) {
        EXPECT_EQ(aax.loadState(aax.saveState()), 0);
        aax.parameters().SetParameterNormalizedValue("MasterBypassID", round % 2);
        aax.gui().SetViewContainer(moduleSide(view.unknown()));
        aax.gui().SetViewContainer(nullptr);
    }
}

} // namespace
