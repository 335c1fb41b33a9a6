/*
 * Tests the client and the layers that feed it without a plugin format around them: `Client` cuts
 * host blocks and schedules MIDI, `AudioDriver` adapts the host's layout and buffers to it, and
 * the stream functions read and write state. The test clients record each reset and processing
 * call, so a test configures, processes, and then compares both the samples and the recorded
 * calls. Inputs are mostly ramps, where every sample differs and a shifted or swapped one shows
 * up.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/test_clients.h"
#include "vanta/client/audio_driver.h"
#include "vanta/client/state_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <thread>

namespace {

using namespace vanta;
using namespace testing_support;
using Samples = std::vector<float>;

// `ramp(3, 101)` is 101, 102, 103; whole numbers this small are exact in a float, so tests can
// compare with ==.
Samples ramp(std::size_t frames, float first) {
    Samples samples(frames);
    std::iota(samples.begin(), samples.end(), first);
    return samples;
}

// Works on its own copy, so the caller's samples stay as they are. This is the expected right
// channel, which the gain client inverts.
Samples negated(Samples samples) {
    std::ranges::transform(samples, samples.begin(), std::negate());
    return samples;
}

std::vector<int> framesOfCalls(const GainClient& client) {
    std::vector<int> frames;
    for (const GainClient::Call& call : client.calls)
        frames.push_back(call.frames);
    return frames;
}

TEST(Client, CutsBlocksIntoSubBlocks) {
    // A limit of 0 means no cutting. An empty block then still reaches the client as one call of 0
    // frames, while with a limit it produces no call.
    const struct {
        int limit, frames;
        std::vector<int> calls;
    } cases[] = {{32, 100, {32, 32, 32, 4}}, {32, 0, {}}, {0, 100, {100}}, {0, 0, {0}}};
    for (const auto& c : cases) {
        const auto client = makeClient<GainClient>(c.limit);
        client->resetFromHost(48000, 4096, 1, 2);
        EXPECT_EQ(client->resets.back().maxFrames, c.limit != 0 ? c.limit : 4096);

        const Samples input = ramp(std::size_t(c.frames), 1);
        Samples left(input.size()), right(input.size());
        client->processAudioFromHost(std::array{input.data()}, std::array{left.data(), right.data()},
                                     c.frames, {.timeInSamples = 1000});
        EXPECT_EQ(framesOfCalls(*client), c.calls);
        EXPECT_EQ(right, negated(input));
        for (std::size_t i = 0; i < client->calls.size(); ++i) {
            // Each sub-block gets its own position: 1000, 1032, 1064 and 1096 for 100 frames.
            EXPECT_EQ(client->calls[i].time.timeInSamples, 1000 + 32 * std::int64_t(i));
            EXPECT_EQ(client->calls[i].hostBlocks, 1) << "the block starts once, before its first sub-block";
        }
    }
}

TEST(Client, DeliversMidiInTimeOrderAcrossSubBlocksAndBlocks) {
    const auto client = makeClient<MidiClient>();
    client->resetFromHost(48000, 100, 2, 2);
    Samples samples(100);
    // Uses the same buffers for input and output, and returns a copy of the sent messages because
    // the next block clears them.
    const auto processBlock = [&] {
        const std::array channels = {samples.data(), samples.data()};
        client->clearAccumulatedOutputMidiMessages();
        client->processAudioFromHost(channels, channels, 100, {});
        const auto sent = client->accumulatedOutputMidi();
        return std::vector(sent.begin(), sent.end());
    };
    using Messages = std::vector<MidiMessage>;

    // The first number is the frame, the second identifies the message. Those at frame 70 must
    // keep their order of arrival, the late one at -9 moves to frame 0, and 130 and 250 wait for
    // later blocks.
    for (const MidiMessage& message :
         Messages{{70, 1}, {130, 2}, {5, 3}, {70, 4}, {70, 5}, {-9, 6}, {250, 7}})
        client->enqueueMIDIFromHost(message);
    EXPECT_EQ(processBlock(), (Messages{{0, 6}, {5, 3}, {70, 1}, {70, 4}, {70, 5}}));

    // Message 2 has moved from 130 to 30 after one block of 100, and the UI's message joins it in
    // the same order of time.
    client->sendMIDIMessagesFromUI(Messages{{99, 8}});
    EXPECT_EQ(processBlock(), (Messages{{30, 2}, {99, 8}}));

    // Message 7 is still waiting here, 50 frames ahead; three blocks would be more than enough to
    // bring it out.
    client->resetFromHost(48000, 100, 2, 2);
    for (int block = 0; block < 3; ++block)
        EXPECT_EQ(processBlock(), Messages{}) << "a reset drops what was waiting";
}

TEST(MidiQueue, KeepsTimeBeyondTwoToThe31Frames) {
    MidiQueue queue;
    Vec<MidiMessage> due;
    // Moves the clock to 5 frames before the 32-bit limit, so the message 10 frames ahead falls
    // beyond it. Message 2 is due in the first 8 frames, and message 1 comes 10 - 8 = 2 frames
    // into the next 8.
    queue.advance(INT32_MAX - 5, due);
    queue.insertElement({10, 1});
    queue.insertElement({2, 2});
    queue.advance(8, due);
    queue.advance(8, due);
    EXPECT_EQ(due, (Vec<MidiMessage>{{2, 2}, {2, 1}}));
}

TEST(Client, LendsItsEditorToOneUserAndOutwaitsIt) {
    auto client = makeClient<EditorClient>();
    // Acquiring does not create an editor; only `ensureGraphics` does.
    EXPECT_EQ(client->tryAcquireGraphics(), nullptr);
    IGraphics* editor = client->ensureGraphics();
    EXPECT_EQ(client->ensureGraphics(), editor);
    ASSERT_EQ(client->tryAcquireGraphics(), editor);
    EXPECT_EQ(client->tryAcquireGraphics(), nullptr);

    // The thread needs its own pointer, since the main thread resets `client` meanwhile.
    Client* lender = client.get();
    std::atomic<bool> released = false;
    const std::jthread audio([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Set before the release, so a destructor that really waits for the release cannot return
        // while this is still false.
        released = true;
        lender->releaseGraphics();
    });
    client.reset();
    EXPECT_TRUE(released);
}

TEST(Daw, IsTheFirstKnownNameInsideTheHostsName) {
    // Names match regardless of case and anywhere inside the host's name.
    const std::pair<const char*, DAW> cases[] = {
        {"BITWIG Studio", DAW::bitwig}, {"ableton live 12", DAW::live}, {"cubase or reaper", DAW::reaper},
        {"VSTHost", DAW::vsthost},      {"obs studio", DAW::unknown},   {"", DAW::unknown},
    };
    for (const auto& [name, daw] : cases)
        EXPECT_EQ(identifyDAW(name), daw) << name;
}

struct Driver : testing::Test {
    Owned<GainClient> client = makeClient<GainClient>();
    // Refers to the client, so it must be declared after it: it is then built later and destroyed
    // first.
    AudioDriver driver{*client};
};

TEST_F(Driver, ResetsTheClientWithSaneValuesWhateverTheHostAnnounces) {
    // Rates of 0 and NaN fall back to 44100, and frame counts that are zero, negative or above the
    // client's 32 become 32. Layouts the client lacks are replaced by one it has: {1, 1} becomes
    // {1, 2}, and {0, 1} and {6, 6} become {2, 2}.
    const struct {
        double rate;
        int frames;
        LegalIO layout;
        GainClient::Reset reset;
    } cases[] = {
        {96000, 16, {1, 2}, {96000, 16, 1, 2}}, {48000, INT32_MAX, {2, 2}, {48000, 32, 2, 2}},
        {0, 0, {0, 1}, {44100, 32, 2, 2}},      {NAN, -1, {1, 1}, {44100, 32, 1, 2}},
        {1234.5, 1, {6, 6}, {1234.5, 1, 2, 2}},
    };
    for (const auto& c : cases) {
        driver.configure(c.rate, c.frames, c.layout);
        EXPECT_EQ(client->resets.back(), c.reset);
    }
}

TEST_F(Driver, CutsALongBlockAndSurvivesCrossedInPlaceBuffers) {
    driver.configure(48000, 16, {2, 2});
    Samples a = ramp(40, 1), b = ramp(40, 101);
    // Left goes from `a` to `b` and right from `b` to `a`. Writing the left output before the
    // right input has been read would destroy that input.
    const float* inputs[] = {a.data(), b.data()};
    float* outputs[] = {b.data(), a.data()};
    driver.process<float>({inputs, 2}, {outputs, 2}, 40, {});
    EXPECT_EQ(framesOfCalls(*client), (std::vector{16, 16, 8}));
    EXPECT_EQ(client->calls.back().time.timeInSamples, 32);
    EXPECT_EQ(b, ramp(40, 1));
    EXPECT_EQ(a, negated(ramp(40, 101)));
}

TEST_F(Driver, ServesTheChannelsThatTheHostReallyHas) {
    using Frame = std::array<double, 3>;
    const struct {
        int hostInputs, hostOutputs;
        RenderMode mode;
        Frame output;
    } cases[] = {
        {2, 3, RenderMode::replace, {1, -2, 0}},    {0, 1, RenderMode::replace, {0, 9, 9}},
        {2, 3, RenderMode::accumulate, {10, 7, 9}}, {2, 2, RenderMode::bypass, {0, 0, 9}},
        {1, 2, RenderMode::bypass, {0, 0, 9}},
    };
    const double samples[] = {1, 2};
    const double* inputs[] = {&samples[0], &samples[1]};
    for (const auto& c : cases) {
        // The 9s reveal what was written. Replacing clears the surplus third channel, accumulating
        // adds to it (9 + 1, 9 - 2, 9 + 0), and channels the host did not pass keep their 9. The
        // bypassed frame is 0 because the delay is still empty.
        Frame frame = {9, 9, 9};
        double* outputs[] = {&frame[0], &frame[1], &frame[2]};
        driver.configure(48000, 64, {c.hostInputs, c.hostOutputs});
        driver.process<double>({inputs, c.hostInputs}, {outputs, c.hostOutputs}, 1, {}, c.mode);
        EXPECT_EQ(frame, c.output);
    }
}

TEST_F(Driver, BypassesAsLateAsTheClientReportsAndWithoutStaleSamples) {
    constexpr int frames = 60;
    constexpr int latency = GainClient::latency;
    const Samples left = ramp(frames, 1), right = ramp(frames, 101);
    // Pieces as hosts send them, some longer than the driver's blocks of 16.
    const struct {
        int first, frames;
        // The delay has to be fed during normal processing too: the first bypassed frame, 20, must
        // play the input of frame 13, which arrived before the bypass began.
        RenderMode mode;
    } pieces[] = {{0, 20, RenderMode::replace},
                  {20, 3, RenderMode::bypass},
                  {23, 27, RenderMode::bypass},
                  {50, 10, RenderMode::replace}};
    for (const int numInputs : {2, 1}) {
        const float* inputs[] = {left.data(), numInputs == 2 ? right.data() : left.data()};
        Samples outLeft(frames), outRight(frames);
        float* outputs[] = {outLeft.data(), outRight.data()};
        driver.configure(48000, 16, {numInputs, 2});
        // Drops the calls of the previous round, which would spoil the sum of frames below.
        client->calls.clear();
        const int heapCalls = countHeapCalls([&] {
            for (const auto& piece : pieces)
                driver.process<float>({inputs, numInputs, piece.first}, {outputs, 2, piece.first},
                                      piece.frames, {}, piece.mode);
        });
        EXPECT_EQ(heapCalls, 0);

        for (int i = 0; i < frames; ++i) {
            const bool bypassed = i >= 20 && i < 50;
            const float expectedLeft = bypassed ? left[std::size_t(i - latency)] : left[std::size_t(i)];
            // A mono input feeds both sides of the client, but when bypassed it reaches only the
            // left output and the right one is silent.
            const float expectedRight = !bypassed        ? -inputs[1][i]
                                        : numInputs == 2 ? right[std::size_t(i - latency)]
                                                         : 0;
            ASSERT_EQ(std::pair(outLeft[std::size_t(i)], outRight[std::size_t(i)]),
                      std::pair(expectedLeft, expectedRight))
                << numInputs << " inputs, frame " << i;
        }
        const std::vector<int> calls = framesOfCalls(*client);
        EXPECT_EQ(std::accumulate(calls.begin(), calls.end(), 0), frames) << "the client runs throughout";
    }

    // The delay still holds the end of the previous run; configuring again must replace it with 7
    // frames of silence.
    driver.configure(48000, 16, {2, 2});
    const float* inputs[] = {left.data(), right.data()};
    Samples outLeft(frames), outRight(frames);
    float* outputs[] = {outLeft.data(), outRight.data()};
    driver.process<float>({inputs, 2}, {outputs, 2}, 10, {}, RenderMode::bypass);
    EXPECT_EQ(Samples(outLeft.begin(), outLeft.begin() + 10), (Samples{0, 0, 0, 0, 0, 0, 0, 1, 2, 3}))
        << "a reset empties the delay";
}

TEST_F(Driver, TakesInterleavedPiecesAndNullChannels) {
    Samples frames = ramp(6, 1);
    // The numbers after the pointers are channel count, first frame and stride. In the second
    // call, frame 1 with a stride of 2 starts at index 2, so 3 and 5 pass as left, while 4 and 6
    // are negated as right.
    float* both[] = {&frames[0], &frames[1]};
    driver.process<float>({}, {both, 1, 0, 2}, 1, {});
    EXPECT_EQ(frames, (Samples{0, 2, 3, 4, 5, 6})) << "silence before the first configuration";

    driver.configure(48000, 64, {2, 2});
    driver.process<float>({both, 2, 1, 2}, {both, 2, 1, 2}, 2, {});
    EXPECT_EQ(frames, (Samples{0, 2, 3, -4, 5, -6}));

    // A null input counts as silence and a null output is skipped. The stride is 1 here, so the
    // right channel writes indices 1 and 2.
    float* rightOnly[] = {nullptr, &frames[1]};
    driver.process<float>({nullptr, 2}, {rightOnly, 2}, 2, {});
    EXPECT_EQ(frames, (Samples{0, 0, 0, -4, 5, -6}));
}

TEST(StateStream, GrowsOnlyAsBytesArrive) {
    std::size_t left = 0;
    std::size_t largestRequest = 0;
    // Hands out at most 7 bytes per call, counting down, and returns 0 once nothing is left.
    const auto trickle = [&](std::span<std::uint8_t> to) {
        largestRequest = std::max(largestRequest, to.size());
        const std::size_t count = std::min({to.size(), left, std::size_t(7)});
        for (std::uint8_t& byte : to.first(count))
            byte = std::uint8_t(left--);
        return std::int64_t(count);
    };

    left = 10'000;
    const auto bytes = readAnnounced(trickle, 10'000);
    ASSERT_EQ(bytes.value().size(), 10'000U);
    for (std::size_t i = 0; i < bytes->size(); ++i)
        ASSERT_EQ((*bytes)[i], std::uint8_t(10'000 - i));

    left = 10'000;
    // The announced size is absurd but only 10,000 bytes arrive. The bound on the largest request
    // shows that the buffer follows the bytes received, not the announcement.
    EXPECT_FALSE(readAnnounced(trickle, INT64_MAX));
    EXPECT_LE(largestRequest, 10'000U);
    EXPECT_FALSE(readAnnounced(trickle, -1));
}

TEST(StateStream, RefusesErrorsStallsAndImpossibleCounts) {
    std::uint8_t bytes[4] = {};
    // An error, a stall, and more bytes than the 4 that were asked for.
    for (const std::int64_t answer : {-1, 0, 5}) {
        const auto stream = [answer](auto) { return answer; };
        EXPECT_FALSE(readAll(stream, bytes));
        EXPECT_FALSE(writeAll(stream, bytes));
    }
}

} // namespace
