/*
 * Runs test clients behind the plug-in adapter inside a small host and checks what crosses the
 * border between them: announcements, parameters, state, audio, time, MIDI, voices and the editor.
 * A test sends messages or calls operations as a host would, then looks at the client, at the
 * rendered frames or at what the host has recorded. Many message numbers and flags are written as
 * plain numbers, so that the tests pin the values on the wire and not just the names. The last
 * test runs both threads at once.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/test_clients.h"
#include "tools/flphost/instance.h"
#include "vanta/flp/client.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>
#include <thread>

namespace {

using namespace flphost;
using namespace testing_support;
using namespace vanta;
using Samples = std::vector<float>;
using Words = std::vector<std::intptr_t>;

/// A test client behind the adapter, inside a host, with both ends in reach.
template <class Plugin>
struct Hosted : Instance {
    Hosted() : Instance(std::bind_front(createPlugInstance, createClient<Plugin>)) {}

    // The base class has created the client by the time this member is initialized, so the newest
    // client is the one that belongs to this instance, even when a test holds two.
    Plugin& client = static_cast<Plugin&>(*GainClient::newest());

    /// In place, as the host renders.
    Samples render(Samples frames) {
        // Two interleaved floats make one frame. The length is not const because Gen_Render takes
        // it by reference.
        std::int32_t length = std::int32_t(frames.size() / 2);
        if (client.info().isSynth)
            plug().Gen_Render(frames.data(), length);
        else
            plug().Eff_Render(frames.data(), frames.data(), length);
        return frames;
    }

    // Messages reach the host during rendering, so one silent frame is rendered to collect them.
    Words renderMidi() {
        host.midi.clear();
        render({0, 0});
        return host.midi;
    }

    // The pitch is in hundredths of a semitone, so 6000 is note 60. A result of 0 means that no
    // voice was given.
    VoiceHandle trigger(float pitch, float volume = 0.5f) {
        const TVoiceParams params = {.initialLevels = {0, volume, pitch, 0, 0}, .finalLevels = {}};
        return plug().TriggerVoice(&params, 1);
    }
};

std::int32_t bitsOf(float value) {
    return std::bit_cast<std::int32_t>(value);
}

struct EndlessClient : EditorClient {
    EndlessClient() { tailSeconds = INFINITY; }
};

struct MonoClient : GainClient {
    Vec<LegalIO> buildLegalIO() const override { return {{1, 2}}; }
};

// The host writes its messages down as number=value. Taking them empties the record, so the second
// text holds just what the message in between has caused.
template <class Plugin>
void expectAnnouncement(std::int32_t flags, const char* atCreation, const char* atProcessMode) {
    Hosted<Plugin> fl;
    EXPECT_EQ(std::int32_t(fl.plug().info->flags), flags);
    EXPECT_EQ(fl.host.takeMessages(), atCreation);
    fl.send(PluginMessage(1), 0);
    EXPECT_EQ(fl.host.takeMessages(), atProcessMode);
}

TEST(FLCreation, AnnouncesWhatTheClientCanDo) {
    expectAnnouncement<GainClient>(0x200400, "13=0", "9=3");
    expectAnnouncement<EndlessClient>(0xA00000, "13=0", "9=3");
    expectAnnouncement<SynthClient>(0x204411, "5=1 13=0", "9=3 4=0");
}

TEST(FLCreation, NeedsAHostAndAStereoLayout) {
    Host host;
    EXPECT_EQ(createPlugInstance(createClient<GainClient>, nullptr, 1), nullptr);
    EXPECT_EQ(createPlugInstance(createClient<MonoClient>, &host, Host::tag), nullptr);
    // No client may survive a refusal: the one made for the second call has to be destroyed again.
    EXPECT_EQ(GainClient::newest(), nullptr);
    EXPECT_EQ(host.takeMessages(), "");
}

TEST(FLQueries, NamesAndNumbers) {
    const Hosted<GainClient> fl;
    const struct {
        int section, index;
        // Where a section or an index has no name, the text that was in the buffer before must
        // stay as it was.
        const char* text;
    } names[] = {{0, 3, "Cutoff"},    {1, 3, "1000Hz"},     {1, 2, "1.00"},      {6, 1, "Loud"},
                 {0, 5, "untouched"}, {1, -1, "untouched"}, {6, 3, "untouched"}, {2, 0, "untouched"}};
    for (const auto& c : names)
        EXPECT_EQ(fl.name(NameSection(c.section), c.index), c.text);

    const struct {
        std::intptr_t id, index, answer;
    } numbers[] = {{26, 0, 1}, {26, 1, 1},  {26, 2, 0}, {26, 4, 1},
                   {26, 5, 0}, {49, 0, 40}, {50, 0, 1}, {77, 0, 0}};
    for (const auto& c : numbers)
        EXPECT_EQ(fl.send(PluginMessage(c.id), 0, c.index), c.answer) << c.id << " " << c.index;
}

TEST(FLParameters, EachEncodingSetsThePlainValue) {
    using P = GainClient;
    // Flag 0x1 sets, 0x2 gets, and 0x20 marks the value as a fraction of the range. Full scale is
    // 65536 for hosts before 0x14000000 and 1 << 30 from there on. For the steps, which run from
    // -10 to 10, 8192 is 1/8 or -7.5 and becomes -8, while 3 << 28 is 3/4 or 5. Without 0x20 the
    // value is plain: whole for stepped parameters, the bits of a float for the others.
    constexpr std::int32_t old = 0x13FFFFFF, recent = 0x14000000;
    const struct {
        std::int32_t version, index, value, flags, result;
        double plain;
    } cases[] = {
        {recent, P::enabled, 0, 0x1, 0, 0},
        {recent, P::enabled, -3, 0x1, -3, 1},
        {recent, P::steps, -4, 0x1, -4, -4},
        {recent, P::steps, 99, 0x1, 99, 10},
        {recent, P::cutoff, bitsOf(440), 0x1, bitsOf(440), 440},
        {recent, P::gain, bitsOf(NAN), 0x1, bitsOf(NAN), 1},
        {old, P::enabled, 32767, 0x21, 0, 0},
        {old, P::enabled, 32768, 0x21, 1, 1},
        {old, P::steps, 8192, 0x21, -8, -8}, // -7.5, away from zero
        {recent, P::steps, 3 << 28, 0x21, 5, 5},
        {recent, P::gain, 1 << 28, 0x21, 1 << 28, 0.5},
        {recent, P::steps, 1 << 30, 0x20, 10, 0}, // only converted
        {recent, P::shape, 0, 0x2, 1, 1},
        {recent, P::cutoff, 0, 0x2, bitsOf(1000), 1000},
        {recent, P::shape, 2, 0x3, 2, 2}, // setting goes before getting
    };
    for (const auto& c : cases) {
        // A new instance for each row, so a row that sets nothing finds the default value.
        Hosted<GainClient> fl;
        fl.host.hostVersion = c.version;
        // The answer to a plain set is the value that came in, even where the parameter limits it:
        // 99 is returned while the steps stop at 10. A NaN leaves the gain at its default of 1.
        EXPECT_EQ(fl.plug().ProcessParam(c.index, c.value, c.flags), c.result) << &c - cases;
        EXPECT_NEAR(fl.client.param(c.index).getPlain(), c.plain, 1e-9) << &c - cases;
    }
    // An index outside the parameters hands the value back and touches nothing.
    for (const int index : {-1, 5})
        EXPECT_EQ(Hosted<GainClient>().plug().ProcessParam(index, 12, 0x3), 12);
}

TEST(FLParameters, ARecordedEditPlaysBackAsItWasMade) {
    const std::pair<int, double> edits[] = {
        {GainClient::enabled, 0}, {GainClient::shape, 2}, {GainClient::cutoff, 90}, {GainClient::steps, -7}};
    Hosted<GainClient> recording, playback;
    for (const auto& [index, plain] : edits) {
        recording.client.param(index).setPlainFromGUI(plain);
        const Host::ParamChange change = recording.host.paramChanges.back();
        EXPECT_EQ(change.value, recording.value(index));
        // The recorded value goes back in with flag 0x1 alone, so the adapter has to report edits
        // in the same plain encoding that it accepts.
        playback.plug().ProcessParam(change.index, change.value, 0x1);
        EXPECT_NEAR(playback.client.param(index).getPlain(), plain, 1e-9);
    }
}

TEST(FLParameters, APresetSetsTheValuesButNotTheBanksChoice) {
    Hosted<GainClient> fl;
    for (const std::intptr_t index : {1, 3, -1})
        fl.send(PluginMessage(9), 0, index);
    EXPECT_EQ(fl.value(GainClient::gain), bitsOf(2));
    // The values come from the preset, but the bank's own choice must still be the first one.
    EXPECT_EQ(fl.client.presetBank().current(), 0);
}

TEST(FLState, IsFramedAndSurvivesShortTransfers) {
    Hosted<MidiClient> saved, restored;
    saved.client.param(GainClient::gain).setFromHost(0.25);
    saved.client.note = "kept";
    Vec<std::uint8_t> chunk;
    saved.client.presetBank().writeStateChunk(chunk);
    // The frame is four letters, the length of the chunk in four bytes with the lowest first, and
    // the chunk. Writing the length as one byte and three zeros holds as long as the chunk is
    // shorter than 256 bytes.
    Instance::State expected = {'V', 'F', 'L', '0', std::uint8_t(chunk.size()), 0, 0, 0};
    std::ranges::copy(chunk, std::back_inserter(expected));

    // The stream moves at most 5 bytes at a time here and 3 below, so the adapter has to repeat
    // its calls until everything is through.
    EXPECT_EQ(saved.saveState(5), expected);
    restored.loadState(expected, 3);
    // The host's 0.25 is a fraction of the gain's range from 0 to 2, hence a plain 0.5.
    EXPECT_EQ(restored.value(GainClient::gain), bitsOf(0.5f));
    EXPECT_EQ(restored.client.note, "kept");
}

TEST(FLState, ADamagedStreamChangesNothing) {
    Hosted<MidiClient> saved, fl;
    // The saved state has to differ from the one it is loaded into, or a wrongly accepted stream
    // would go unnoticed.
    saved.send(PluginMessage::setPreset, 0, 1);
    const Instance::State good = saved.saveState(), before = fl.saveState();
    // Every shorter beginning of a good stream is tried, from nothing at all to one byte missing.
    for (std::size_t length = 0; length < good.size(); ++length)
        fl.loadState({good.data(), good.data() + length});
    // Another magic, a huge length, a negative length, another chunk.
    for (const auto& [position, byte] : {std::pair(3, 0x31), {7, 0x7F}, {7, 0xFF}, {8, 0}}) {
        Instance::State damaged = good;
        damaged[std::size_t(position)] = std::uint8_t(byte);
        fl.loadState(damaged);
    }
    EXPECT_EQ(fl.saveState(), before);
}

TEST(FLRendering, ProcessesInterleavedFramesOrPassesThemWhenDisabled) {
    Hosted<GainClient> effect;
    Hosted<SynthClient> synth;
    // The effect turns the sign of the right channel, so processed frames can be told from passed
    // ones.
    EXPECT_EQ(effect.render({1, 2, 3, 4}), (Samples{1, -2, 3, -4}));
    EXPECT_EQ(synth.render({5, 5, 5, 5}), (Samples{1, -1, 1, -1}));
    effect.send(PluginMessage(11), 0);
    synth.send(PluginMessage(11), 0);
    // As late as the client's own output, which is reported as 7 frames, and from what it had before.
    EXPECT_EQ(effect.render({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}),
              (Samples{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 11, 12, 13, 14}));
    EXPECT_EQ(synth.render({5, 5}), (Samples{0, 0}));
    EXPECT_EQ(effect.client.calls.size(), 2U) << "it runs also when disabled";
}

TEST(FLRendering, ResetsOncePerChangeAndNeverExceedsWhatItAnnounced) {
    const struct {
        std::intptr_t blockSize, rate;
        GainClient::Reset reset;
    } changes[] = {{0, 0, {44100, 32, 2, 2}},
                   {8, 96000, {96000, 8, 2, 2}},
                   {-1, 96000, {96000, 32, 2, 2}},
                   {std::intptr_t(1) << 40, 8000, {8000, 32, 2, 2}}};
    Hosted<GainClient> fl;
    for (const auto& change : changes) {
        fl.client.resets.clear();
        fl.host.takeMessages();
        fl.send(PluginMessage(3), change.blockSize);
        // Both messages merely note the new values. The reset waits for the next block that has
        // frames, so the empty render must not cause it, and two changes together cause one reset.
        fl.send(PluginMessage(4), change.rate);
        fl.render({});
        EXPECT_TRUE(fl.client.resets.empty());
        for (int block = 0; block < 2; ++block)
            EXPECT_EQ(fl.render(Samples(2 * 700, 1)).back(), -1);
        // A rate of 0 becomes 44100. Block sizes of 0, -1 and 1 << 40 all end as 32, while 8 is
        // kept, so the 700 frames have to reach the client in several pieces.
        EXPECT_EQ(fl.client.resets, std::vector{change.reset});
        EXPECT_EQ(fl.host.takeMessages(), "30=7");
    }
}

TEST(FLRendering, FollowsTempoAndSongPosition) {
    Hosted<GainClient> fl;
    // The client sees the position of the start of its block, so each call also moves the song on
    // by 10 samples for the next one.
    const auto positionOfNextBlock = [&] {
        fl.render(Samples(2 * 10));
        return fl.client.calls.back().time.timeInSamples;
    };
    const auto jumpTo = [&](double ticks) {
        fl.host.songTicks = ticks;
        fl.send(PluginMessage(13), 0);
    };
    jumpTo(2);
    EXPECT_EQ(positionOfNextBlock(), 64);
    // From here a tick lasts 10.5 samples. That alone must not move the position, which goes on
    // from 64 to 74; it counts at the next jump, where 101 ticks are 1060.5 samples and give 1060.
    fl.send(PluginMessage(20), bitsOf(10.5f));
    fl.send(PluginMessage(12), 1);
    fl.plug().ProcessEvent(EventID(0), bitsOf(133.5f), 0);
    // An event of another kind must not be taken for a tempo, which is still 133.5 at the end.
    fl.plug().ProcessEvent(EventID(1), bitsOf(1), 0);
    EXPECT_EQ(positionOfNextBlock(), 74);
    jumpTo(101);
    EXPECT_EQ(positionOfNextBlock(), 1060);
    // A song position that is not a number is ignored, and the count simply runs on.
    jumpTo(NAN);
    EXPECT_EQ(positionOfNextBlock(), 1070);
    EXPECT_EQ(fl.client.calls.back().time.tempo, 133.5);
    EXPECT_TRUE(fl.client.calls.back().time.hostIsPlaying);
}

TEST(FLMidi, ChannelMessagesGoInAndOut) {
    Hosted<MidiClient> fl;
    // The status is the lowest byte. The unused top byte is cleared, a program change (0xC2) loses
    // its meaningless third byte, and the system message 0xF2 is dropped.
    for (std::int32_t message : {0x7F403C91, 0x5507C2, 0x0102F2})
        fl.plug().MIDIIn(message);
    EXPECT_EQ(fl.renderMidi(), (Words{0x403C91, 0x07C2}));
    EXPECT_EQ(fl.renderMidi(), Words{});
}

TEST(FLVoices, BecomeNotesEvenBeforeTheFirstRender) {
    // Pitches are rounded to the nearest note: 6049 is note 60, 12749 is 127 and -49 is 0, whereas
    // 12750 and -50 would round out of the range and get no voice. A volume of 9 is limited to
    // velocity 127. NaN becomes 1 and not 0, because a note-on with velocity 0 means note-off.
    const struct {
        float pitch, volume;
        Words sent;
    } cases[] = {{6049, 0.5f, {0x403C90, 0x3C80}},
                 {12749, 9, {0x7F7F90, 0x7F80}},
                 {-49, NAN, {0x010090, 0x80}},
                 {12750, 1, {}},
                 {-50, 1, {}},
                 {NAN, 1, {}}};
    for (const auto& c : cases) {
        Hosted<SynthClient> fl;
        const VoiceHandle voice = fl.trigger(c.pitch, c.volume);
        EXPECT_EQ(voice == 0, c.sent.empty());
        fl.plug().Voice_Release(voice);
        // Killing a voice that is already released, or a handle that was never given, must not
        // send a second note-off.
        for (const VoiceHandle silent : {voice, VoiceHandle(0), VoiceHandle(-1), VoiceHandle(101)})
            fl.plug().Voice_Kill(silent);
        EXPECT_EQ(fl.renderMidi(), c.sent) << c.pitch;
    }
    // Receiving MIDI is not enough: a client that is no synth gets no voices.
    EXPECT_EQ(Hosted<MidiClient>().trigger(6000), 0);
}

TEST(FLVoices, AreAHundredAndAreUsedAgain) {
    Hosted<SynthClient> fl;
    std::set<VoiceHandle> voices;
    for (int i = 0; i < 100; ++i)
        voices.insert(fl.trigger(6000));
    EXPECT_EQ(voices.size(), 100U);
    // Handles start at 1, as 0 stands for no voice.
    EXPECT_EQ(*voices.begin(), 1);
    // With all hundred taken the next trigger fails instead of stealing a voice; once 42 is
    // killed, it is the one free handle.
    EXPECT_EQ(fl.trigger(6000), 0);
    fl.plug().Voice_Kill(42);
    EXPECT_EQ(fl.trigger(6000), 42);
}

TEST(FLEditor, IsShownSizedAndHidden) {
    Hosted<EditorClient> fl;
    std::array<std::int32_t, 4> limits = {};
    std::array<std::int32_t, 2> steps = {};
    // Both arguments carry addresses, through which the adapter fills in the limits and the steps.
    fl.send(PluginMessage(5), std::intptr_t(&steps), std::intptr_t(&limits));
    EXPECT_EQ(limits, (std::array{300, 200, 1200, 800}));
    EXPECT_EQ(steps, (std::array{1, 1}));

    FakeEditor& editor = fl.client.editor();
    const auto show = [&](void* parent) {
        fl.send(PluginMessage(0), std::intptr_t(parent));
        return fl.plug().editorHandle;
    };
    // Any address that is not null serves as a parent window here.
    EXPECT_EQ(show(&limits), &editor);
    EXPECT_EQ(editor.parent, &limits);
    fl.host.takeMessages();
    // The request is answered with false, yet the client can still tell the host about a size that
    // has already changed, and that goes out as message 2.
    EXPECT_FALSE(editor.client->requestResize(600, 400));
    EXPECT_TRUE(editor.client->notifyResized());
    EXPECT_EQ(fl.host.takeMessages(), "2=0");
    EXPECT_EQ(show(nullptr), nullptr);
    EXPECT_EQ(editor.parent, nullptr);
    show(&limits); // and is destroyed with its window open
}

TEST(FLThreads, RenderingCallsNoHeapWhileTheMainThreadWorks) {
    Hosted<SynthClient> fl;
    // The first render carries out the pending reset, which may allocate, so it happens before the
    // counting starts.
    fl.render({0, 0});
    // Declared before the thread, so that it outlives it: the thread is joined when it goes out of
    // scope.
    std::atomic<bool> rendering = true;
    const std::jthread audioThread([&] {
        const auto work = [&] {
            float frames[2 * 600];
            for (std::int32_t block = 0, length = 600; block < 300; ++block) {
                fl.host.midi.clear();
                fl.plug().ProcessParam(GainClient::gain, block << 20, 0x21);
                fl.plug().Voice_Release(fl.trigger(6000));
                fl.plug().Gen_Render(frames, length);
            }
        };
        // The main thread allocates all the while, so the count has to cover the calling thread
        // alone.
        EXPECT_EQ(countHeapCalls(work), 0);
        rendering = false;
    });
    // The main thread goes on for as long as the audio thread renders, so that state, play and
    // position changes fall into running blocks. The number of rounds depends on timing, and the
    // MIDI messages are therefore limited to the first hundred.
    for (std::int32_t round = 0, message = 0x4007B0; rendering; ++round) {
        fl.loadState(fl.saveState());
        fl.send(PluginMessage::setPlaying, round % 2);
        fl.send(PluginMessage::songPositionChanged, 0);
        if (round < 100)
            fl.plug().MIDIIn(message);
    }
}

} // namespace
