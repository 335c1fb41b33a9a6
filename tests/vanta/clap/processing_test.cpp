/*
 * Runs clients as a CLAP host does: `send` queues input events, `render` and `processSilence`
 * process a block, and `received()` holds what the plugin sent back. The fixture activates the
 * plugin before each test, so a reset and a latency announcement have already happened when the
 * test body starts. Results are checked from both ends, in the host's records and in the calls the
 * client itself recorded.
 */
#include "tests/support/heap_counter.h"
#include "tests/vanta/clap/hosted.h"

#include <cmath>
#include <thread>

namespace {

using namespace testing_support;
using namespace vanta;

struct Processing : testing::Test, Hosted<MidiClient> {
    void SetUp() override { ASSERT_TRUE(activate(48000, 256)); }
};

TEST_F(Processing, ActivationResetsTheClientAndAnnouncesOnlyLatency) {
    EXPECT_EQ(host().takeCalls(), "latency");
    EXPECT_EQ(latency(), GainClient::latency);
    plugin()->reset(plugin());
    // One reset comes from activation and one from the explicit call. The client is told 32
    // frames, not the host's 256, because it is fed in sub-blocks.
    EXPECT_EQ(client.resets, (std::vector<GainClient::Reset>(2, {48000, 32, 2, 2})));
    EXPECT_FALSE(activate(48000, INT32_MIN));
}

TEST_F(Processing, AnUnchangedLatencyIsNotAnnouncedAgain) {
    // Discards the announcement made by the activation in `SetUp`.
    host().takeCalls();
    ASSERT_TRUE(activate(48000, 256));
    EXPECT_EQ(host().takeCalls(), "") << "a host that answers with a restart would never get out of it";
}

TEST_F(Processing, AppliesTheBlocksEventsBeforeItsAudio) {
    // The event sits at frame 2, yet frame 0 is already scaled: 0.25 halves the signal, so 1
    // becomes 0.5, and 4 becomes -2 on the inverted right channel.
    clap_event_param_value late = paramValueEvent(GainClient::gain, 0.25);
    late.header.time = 2;
    send(late);
    EXPECT_EQ(render({{1, 2, 3}, {4, 6, 8}}), (Audio{{0.5, 1, 1.5}, {-2, -3, -4}}));
}

TEST_F(Processing, IgnoresEventsThatItCannotUnderstand) {
    // Each entry spoils one aspect of a valid event that would set the gain to 0. If one of them
    // got through, the output would be silent instead of 1 and -1.
    const std::function<void(clap_event_param_value&)> spoilers[] = {
        [](auto& e) { e.param_id = GainClient::paramCount; },
        [](auto& e) { e.header.size = 40; },
        [](auto& e) { e.header.space_id = 0xB33F; },
        [](auto& e) { e.header.time = 1U << 31; },
        [](auto& e) { e.header.type = EventType::paramMod; },
        [](auto& e) { e.header.type = EventType::transport; }, // too short for one
        [](auto& e) { e.value = NAN; },
    };
    for (const auto& spoil : spoilers) {
        clap_event_param_value event = paramValueEvent(GainClient::gain, 0);
        spoil(event);
        send(event);
    }
    EXPECT_EQ(render({{1}, {1}}), (Audio{{1}, {-1}}));
}

TEST_F(Processing, RefusesBuffersThatDifferFromItsPorts) {
    float sample = 5;
    const std::array channels = {&sample, &sample};
    const auto one = std::span(channels).first(1);
    EXPECT_EQ(process(one, channels, 1), ProcessStatus::error);
    EXPECT_EQ(process(channels, one, 1), ProcessStatus::error);
    EXPECT_EQ(process({}, channels, 1), ProcessStatus::error);
    EXPECT_EQ(process(channels, channels, INT32_MIN), ProcessStatus::error);
    // A refused block must leave the buffers untouched.
    EXPECT_EQ(sample, 5);
}

TEST_F(Processing, FollowsTheTransport) {
    clap_event_transport transport = {};
    transport.flags = 0b10101; // playing, with seconds and tempo
    transport.tempo = 90;
    // CLAP stores seconds as fixed point with 31 fractional bits, so this is one second, or 48000
    // samples at the activated rate.
    transport.song_pos_seconds = 1LL << 31;
    processSilence(10, &transport);
    // Without flags the transport offers neither tempo nor position. The tempo stays at 90 and the
    // position runs on by the 10 frames already played, to 48010.
    transport = {};
    processSilence(10, &transport);

    const TimeInfo first = client.calls.at(0).time;
    const TimeInfo second = client.calls.at(1).time;
    EXPECT_EQ(std::tuple(first.tempo, first.timeInSamples, first.hostIsPlaying), std::tuple(90, 48000, true));
    EXPECT_EQ(std::tuple(second.tempo, second.timeInSamples, second.hostIsPlaying),
              std::tuple(90, 48010, false));
}

TEST_F(Processing, TurnsNotesIntoMidiAndSendsMidiOnce) {
    // Velocity scales to 127 and rounds, so 0.5 gives 64 (40 hex). 0.001 is raised to 1, because a
    // MIDI note-on with velocity 0 means note-off, and 1.5 is capped at 127. Channel -1 becomes
    // channel 0, while key -1 and a choke yield no MIDI.
    const struct {
        EventType type;
        std::int16_t channel, key;
        double velocity;
        const char* echo;
    } notes[] = {
        {EventType::noteOn, 2, 60, 0.5, "midi 92 3C 40 at 70"},
        {EventType::noteOn, -1, 60, 0.001, "midi 90 3C 01 at 70"},
        {EventType::noteOn, 0, 60, 1.5, "midi 90 3C 7F at 70"},
        {EventType::noteOff, 15, 60, 1, "midi 8F 3C 00 at 70"},
        {EventType::noteOn, 0, -1, 1, ""},
        {EventType::noteChoke, 0, 60, 1, ""},
    };
    for (const auto& n : notes) {
        // Frame 70 lies in the third sub-block of 32, but the echo must carry the time within the
        // whole block.
        send(clap_event_note{headerOf<clap_event_note>(n.type, 70), -1, 0, n.channel, n.key, n.velocity});
        processSilence(100);
        EXPECT_EQ(received().takeText(), n.echo);
    }

    // Status C1 takes a single data byte, so its second one comes back as 00.
    for (const std::uint8_t status : {0xE1, 0xC1})
        send(clap_event_midi{headerOf<clap_event_midi>(EventType::midi, 3), 0, {status, 5, 6}});
    processSilence(100);
    // The flush would send the messages again if the block had left them in the output queue.
    flush();
    EXPECT_EQ(received().takeText(), "midi E1 05 06 at 3, midi C1 05 00 at 3");
}

TEST_F(Processing, RunsInItsOwnFloatingPointModeAndRestoresTheHosts) {
    const unsigned hostMode = _mm_getcsr();
    // 1e-40 is below the smallest normal float, about 1.2e-38.
    const Audio output = render({{1e-40f}, {1}});
    EXPECT_EQ(_mm_getcsr(), hostMode);
    EXPECT_EQ(output[0][0], 0) << "a denormal counts as zero";
}

TEST_F(Processing, LosesNoEditAndCallsNoHeapWhileAnEditorWorks) {
    constexpr int gestures = 200;
    std::atomic<bool> editing = true;
    std::jthread audio([&] {
        const auto work = [&] {
            // Runs at least once, even if the editor finishes before this thread starts.
            do {
                setParam(GainClient::cutoff, 0.3);
                processSilence(100);
            } while (editing);
            plugin()->reset(plugin());
        };
        EXPECT_EQ(countHeapCalls(work), 0);
    });

    std::string expected;
    Parameter& steps = client.param(GainClient::steps);
    for (int i = 0; i < gestures; ++i) {
        steps.beginParamEdit();
        steps.setPlainFromGUI(i % 10);
        steps.endParamEdit();
        expected += ", begin 4, set 4 " + std::to_string(i % 10) + ", end 4";
        // Saving and loading state in the middle of the traffic must neither drop a queued edit
        // nor add one of its own.
        EXPECT_TRUE(loadState(saveState().value()));
    }
    editing = false;
    // Joining first keeps the flush from overlapping a block; the flush then collects the edits
    // that no block has picked up yet.
    audio.join();
    flush();
    EXPECT_EQ(", " + received().takeText(), expected);
}

TEST(Instrument, PlaysWithoutAnInputPortOrEventLists) {
    Hosted<SynthClient> synth;
    ASSERT_TRUE(synth.activate(44100, 64));
    std::array<float, 2> frame = {};
    float* channels[] = {&frame[0], &frame[1]};
    clap_audio_buffer port = {channels, nullptr, 2, 0, 0};
    // The null pointers are the transport, the input ports and both event lists.
    const clap_process block = {0, 1, nullptr, nullptr, &port, 0, 1, nullptr, nullptr};
    EXPECT_EQ(synth.plugin()->process(synth.plugin(), &block), ProcessStatus::keepProcessing);
    EXPECT_EQ(frame, (std::array{1.0f, -1.0f}));
}

} // namespace
