/*
 * Runs audio and MIDI through the adapter and checks what reaches the client and what comes back.
 * A test announces a rate, block size or channel count, may queue events, and then processes
 * blocks of constant samples. The client records its resets and the time it was given, and the
 * MIDI client's echoes arrive in `receivedEvents`. A change of set-up can wait for the next block
 * that has frames.
 */
#include "tests/vanta/vst2/hosted.h"
#include "vanta/core/fp_guard.h"

#include <cmath>
#include <thread>

namespace vanta::vst2 {
namespace {

using Resets = std::vector<GainClient::Reset>;

/// Channels of constant value, and a list of exactly as many pointers: ASan sees any step beyond either.
template <class Sample = float>
struct Channels {
    Channels(std::vector<Sample> values, int frames) {
        // Growing `samples` moves the inner vectors but not their heap buffers, so the pointers
        // taken earlier stay valid.
        for (const Sample value : values)
            pointers.push_back(samples.emplace_back(std::size_t(frames), value).data());
    }
    operator Sample**() { return pointers.data(); }
    bool operator==(const Channels& other) const { return samples == other.samples; }

    std::vector<std::vector<Sample>> samples;
    std::vector<Sample*> pointers;
};

void processSilence(vst2host::Instance& instance, int frames) {
    Channels<> audio({0, 0}, frames);
    instance.process(audio, audio, frames);
}

TEST(VST2Processing, ReplacesAccumulatesAndTakesDoublesInBlocksLongerThanAnnounced) {
    for (const int announced : {0, 5, 4096}) {
        SCOPED_TRACE(announced);
        constexpr int frames = 1000;
        Hosted<GainClient> hosted;
        hosted.start(48000, announced);
        // Normalized 1 is a gain of 2, and the client inverts the second channel: 1 and 3 become 2
        // and -6, or 12 and 14 when added to 10 and 20.
        hosted.setParameter(GainClient::gain, 1);

        Channels<> floats({1, 3}, frames), sums({10, 20}, frames);
        hosted.accumulate(floats, sums, frames);
        EXPECT_EQ(sums, Channels<>({12, 14}, frames));
        hosted.process(floats, floats, frames);
        EXPECT_EQ(floats, Channels<>({2, -6}, frames));
        Channels<double> doubles({1, 3}, frames);
        hosted.process(doubles, doubles, frames);
        EXPECT_EQ(doubles, Channels<double>({2, -6}, frames));
    }
}

TEST(VST2Processing, ASetUpTakesEffectOnceAtTheNextBlockWithFrames) {
    struct SlowClient : GainClient {
        SlowClient() : GainClient(0) {}
        // Follows the rate, 441 at 44100 and 960 at 96000, so `initialDelay` shows whether it was
        // asked again.
        int latencySamples(double sampleRate) const override { return int(sampleRate / 100); }
    };
    Hosted<SlowClient> hosted;
    const auto resetsOfABlock = [&](int frames = 16) {
        const auto before = std::ssize(hosted.plugin.resets);
        processSilence(hosted, frames);
        return Resets(hosted.plugin.resets.begin() + before, hosted.plugin.resets.end());
    };
    EXPECT_EQ(hosted.effect().initialDelay, 441);
    EXPECT_EQ(resetsOfABlock(), (Resets{{44100, 128, 2, 2}}));

    hosted.start(96000, 64);
    EXPECT_EQ(hosted.effect().initialDelay, 960);
    // Answered with 1, but the size stays 64, as the reset below shows.
    EXPECT_EQ(hosted.dispatch(effSetBlockSize, 0, -1), 1);
    // An empty block neither resets the client nor uses up the waiting set-up.
    EXPECT_EQ(resetsOfABlock(0), Resets{});
    EXPECT_EQ(resetsOfABlock(), (Resets{{96000, 64, 2, 2}}));

    hosted.dispatch(effMainsChanged, 0, 1);
    EXPECT_EQ(resetsOfABlock(), Resets{});
    hosted.dispatch(effMainsChanged, 0, 0);
    EXPECT_EQ(resetsOfABlock(), (Resets{{96000, 64, 2, 2}}));

    // A rate or size that cannot be used is replaced, by 44100 and 512.
    hosted.start(NAN, 0);
    EXPECT_EQ(hosted.effect().initialDelay, 441);
    EXPECT_EQ(resetsOfABlock(), (Resets{{44100, 512, 2, 2}}));
}

TEST(VST2Processing, ABlockThatArrivesWhileRoomIsBeingMadeIsSilentAndDoesNotWait) {
    struct InterruptedClient : GainClient {
        std::function<void()> duringReset;
        void reset(double sampleRate, int maxFrames, int numInputs, int numOutputs) override {
            // Taken out before it runs, so that it fires for one reset only. The join makes this
            // reset wait for the other thread; if `process` waited for the reset in turn, neither
            // would end.
            if (const auto interrupt = std::exchange(duringReset, nullptr))
                std::thread(interrupt).join();
            GainClient::reset(sampleRate, maxFrames, numInputs, numOutputs);
        }
    };
    Hosted<InterruptedClient> hosted;
    Channels<> input({1}, 40), replaced({9}, 40), sums({9}, 40);
    hosted.plugin.duringReset = [&] {
        hosted.process(input, replaced, 40);
        hosted.accumulate(input, sums, 40);
    };
    // No block is processed on this thread before the checks, so the reset that is interrupted
    // runs within these calls.
    hosted.setChannels(1, 1);
    hosted.start(96000, 64);
    // Silence replaces the 9 with 0 but, when added, leaves it at 9.
    EXPECT_EQ(replaced, Channels<>({0}, 40));
    EXPECT_EQ(sums, Channels<>({9}, 40));

    hosted.process(input, replaced, 40);
    EXPECT_EQ(replaced, Channels<>({1}, 40));
}

TEST(VST2Processing, TouchesOnlyTheChannelsThatWereAgreedOn) {
    // `legalInputs` is what the client is reset with. A refused layout leaves two in and two out;
    // no inputs at all still give the client two, silent ones. It is also reset with two outputs
    // when the host has one.
    const struct {
        int inputs, outputs;
        bool isAccepted;
        int legalInputs;
        std::vector<float> input, output;
    } cases[] = {
        {2, 2, true, 2, {1, 3}, {1, -3}},  {1, 2, true, 1, {1}, {1, -1}},
        {0, 2, true, 2, {}, {0, 0}},       {1, 1, true, 1, {1}, {1}},
        {6, 6, false, 2, {1, 3}, {1, -3}}, {1, -1, false, 2, {1, 3}, {1, -3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputs << " in, " << c.outputs << " out");
        Hosted<GainClient> hosted;
        EXPECT_EQ(hosted.setChannels(c.inputs, c.outputs), c.isAccepted);
        Channels<> input(c.input, 40), output(std::vector<float>(c.output.size(), 9), 40);
        hosted.process(input, output, 40);
        EXPECT_EQ(output, Channels<>(c.output, 40));
        EXPECT_EQ(hosted.plugin.resets, (Resets{{44100, 32, c.legalInputs, 2}}));
    }
}

TEST(VST2Processing, PassesTheHostsTimeOrCountsFrames) {
    // In `flags`, 0x400 says that the tempo is valid and 2 that the host is playing. 999.6 rounds
    // to 1000, and an unusable tempo or position becomes 120 or 0. With no time from the host, the
    // three blocks of 10 frames before give 30.
    const struct {
        std::optional<VstTimeInfo> host;
        std::tuple<double, std::int64_t, bool> seen;
    } cases[] = {
        {VstTimeInfo{.samplePos = 999.6, .sampleRate = 1, .tempo = 90, .flags = 0x402}, {90, 1000, true}},
        {VstTimeInfo{.samplePos = 5, .sampleRate = 1, .tempo = 90, .flags = 0}, {120, 5, false}},
        {VstTimeInfo{.samplePos = NAN, .sampleRate = 1, .tempo = 0, .flags = 0x400}, {120, 0, false}},
        {std::nullopt, {120, 30, false}},
    };
    Hosted<GainClient> hosted;
    for (const auto& c : cases) {
        hosted.time = c.host;
        processSilence(hosted, 10);
        const TimeInfo time = hosted.plugin.calls.back().time;
        EXPECT_EQ(std::tie(time.tempo, time.timeInSamples, time.hostIsPlaying), c.seen);
    }
}

TEST(VST2Processing, RunsInItsOwnFloatingPointEnvironment) {
    struct ProbingClient : GainClient {
        unsigned control = 0;
        void processAudio(std::span<const float* const>, std::span<float* const>, int,
                          const TimeInfo&) override {
            control = _mm_getcsr();
        }
    };
    Hosted<ProbingClient> hosted;
    const unsigned before = _mm_getcsr();
    processSilence(hosted, 1);
    // In the x86 control register MXCSR this sets flush-to-zero and denormals-are-zero, masks the
    // exceptions and rounds to nearest.
    EXPECT_EQ(hosted.plugin.control, 0x9FFFU);
    EXPECT_EQ(_mm_getcsr(), before);
}

std::vector<MidiMessage> takeEchoes(vst2host::Instance& instance) {
    std::vector<MidiMessage> messages;
    for (const VstMidiEvent& event : std::exchange(instance.receivedEvents, {}))
        messages.push_back({event.deltaFrames, event.midiData[0], event.midiData[1], event.midiData[2]});
    return messages;
}

TEST(VST2Midi, ChannelMessagesComeBackAtTheirFrames) {
    Hosted<MidiClient> hosted;
    hosted.sendEvents({{.deltaFrames = 0, .midiData = {0x90, 1, 1}}});
    hosted.start(48000, 64); // forgets that note
    // Sent out of order, returned by frame. 0xC2 has one data byte, so the 99 comes back as 0;
    // 0xF8 is no channel message and type 6 no MIDI event, so both are dropped. Frame 210 lies in
    // the second block of 200, at 10.
    hosted.sendEvents({{.deltaFrames = 150, .midiData = {0x91, 60, 100}},
                       {.deltaFrames = 3, .midiData = {0xC2, 5, 99}},
                       {.deltaFrames = 4, .midiData = {0xF8}},
                       {.type = 6, .midiData = {0x90, 2, 2}},
                       {.deltaFrames = 210, .midiData = {0x81, 60, 0}}});
    processSilence(hosted, 200);
    EXPECT_EQ(takeEchoes(hosted), (std::vector<MidiMessage>{{3, 0xC2, 5, 0}, {150, 0x91, 60, 100}}));
    processSilence(hosted, 200);
    EXPECT_EQ(takeEchoes(hosted), (std::vector<MidiMessage>{{10, 0x81, 60, 0}}));
}

TEST(VST2Midi, AFloodCostsTheOldestMessagesButNeverTheReset) {
    std::vector<VstMidiEvent> flood;
    for (int frame = 0; frame < 3000; ++frame)
        flood.push_back({.deltaFrames = frame, .midiData = {0xB0, 1, 2}});
    Hosted<MidiClient> hosted;
    hosted.start(96000, 16);
    hosted.plugin.resets.clear();
    hosted.sendEvents(flood);
    processSilence(hosted, 3000);
    EXPECT_EQ(hosted.plugin.resets, (Resets{{96000, 16, 2, 2}}));
    const std::vector<MidiMessage> echoes = takeEchoes(hosted);
    ASSERT_EQ(echoes.size(), 2048U);
    // The 2048 newest are kept, so the first one left is from frame 952.
    EXPECT_EQ(echoes.front().offset, 3000 - 2048);

    LockedQueue ofAnEffect(0);
    ofAnEffect.pushMidi({});
    EXPECT_FALSE(ofAnEffect.tryPop());
}

TEST(VST2Midi, NothingIsLostBetweenThreads) {
    // Below the 2048 that are kept, so nothing may be dropped even if no block runs meanwhile.
    constexpr std::size_t count = 2000;
    Hosted<MidiClient> hosted;
    {
        const std::jthread sender([&] {
            for (std::size_t i = 0; i < count; ++i)
                hosted.sendEvents({{.midiData = {0x90, std::uint8_t(i % 128), 1}}});
        });
        for (int block = 0; block < 2000; ++block)
            processSilence(hosted, 8);
    }
    // The sender has been joined by now; this block fetches what came after the last one.
    processSilence(hosted, 8);
    const std::vector<MidiMessage> echoes = takeEchoes(hosted);
    ASSERT_EQ(echoes.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(echoes[i].data1, i % 128);
}

} // namespace
} // namespace vanta::vst2
