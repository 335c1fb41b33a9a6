/*
 * Drives the component and processor interfaces of the adapter as a host would, with test clients
 * behind them. The bus tests list the buses through one helper after each change of arrangement,
 * and the setup tests watch the restart requests that reach the host. The state tests share one
 * edited state, pass it through a memory stream that can be made slow, short or dishonest, and
 * compare what the plug-in saves afterwards.
 */
#include "tests/vanta/vst3/hosted.h"

#include <cmath>

namespace testing_support {
namespace {

using enum BusDirection;

/// Such as "Audio Input 2", for each bus.
std::string describeBuses(IComponent& component) {
    std::string text;
    for (const MediaType type : {MediaType::audio, MediaType::event}) {
        for (const BusDirection direction : {input, output}) {
            BusInfo info = {};
            const int count = component.getBusCount(type, direction);
            for (int i = 0; i < count; ++i) {
                // Deactivating comes first, so the flags checked below must still read 1 on an
                // inactive bus.
                EXPECT_EQ(component.activateBus(type, direction, i, false), Result::ok);
                EXPECT_EQ(component.getBusInfo(type, direction, i, info), Result::ok);
                EXPECT_EQ(std::tuple(info.mediaType, info.direction, int(info.busType), info.flags),
                          std::tuple(type, direction, 0, 1u));
                text += toUtf8(info.name) + ' ' + std::to_string(info.channelCount) + ';';
            }
            // An index equal to the count is the first one out of range. Where a kind has no
            // buses, that is index 0.
            EXPECT_EQ(component.getBusInfo(type, direction, count, info), Result::no);
            EXPECT_EQ(component.activateBus(type, direction, -1, true), Result::no);
        }
    }
    return text;
}

TEST(Vst3Buses, FollowThePlugin) {
    EXPECT_EQ(describeBuses(*Hosted<GainClient>().component), "Audio Input 2;Audio Output 2;");
    EXPECT_EQ(describeBuses(*Hosted<SynthClient>().component), "Audio Output 2;MIDI Input 16;MIDI Output 1;");
}

TEST(Vst3Buses, TakeOnlyLegalArrangements) {
    // Each set bit is one speaker, so the channel count is the number of bits: 1 << 19 has one, 3
    // and 0x600 have two each, 0x3F has six.
    constexpr SpeakerArrangement mono = 1 << 19, stereo = 3, sides = 0x600, surround = 0x3F;
    const struct {
        std::vector<SpeakerArrangement> inputs, outputs;
        bool accepted;
    } cases[] = {
        {{mono}, {stereo}, true},        {{sides}, {sides}, true}, {{stereo}, {mono}, false},
        {{mono}, {mono}, false},         {{}, {stereo}, false},    {{stereo, stereo}, {stereo}, false},
        {{surround}, {surround}, false},
    };
    for (const auto& c : cases) {
        Hosted<GainClient> plugin;
        // The output count is fixed at 1, so each case must list exactly one output. The input
        // count follows the list, down to 0.
        EXPECT_EQ(
            plugin.processor->setBusArrangements(c.inputs.data(), int(c.inputs.size()), c.outputs.data(), 1),
            okIf(c.accepted));
        SpeakerArrangement in = 0, out = 0;
        plugin.processor->getBusArrangement(input, 0, in);
        plugin.processor->getBusArrangement(output, 0, out);
        // A refusal changes neither bus. Mono to mono leaves the input at stereo too, although a
        // mono input is accepted together with a stereo output.
        EXPECT_EQ(in, c.accepted ? c.inputs[0] : stereo);
        EXPECT_EQ(out, c.accepted ? c.outputs[0] : stereo);
        EXPECT_EQ(describeBuses(*plugin.component),
                  in == mono ? "Audio Input 1;Audio Output 2;" : "Audio Input 2;Audio Output 2;");

        // Initializing again undoes an accepted arrangement, so a mono input is back at 2
        // channels.
        plugin.component->initialize(nullptr);
        EXPECT_EQ(describeBuses(*plugin.component), "Audio Input 2;Audio Output 2;");
    }

    Hosted<SynthClient> synth;
    SpeakerArrangement found = stereo;
    EXPECT_EQ(synth.processor->setBusArrangements(nullptr, 0, &found, 1), Result::ok);
    EXPECT_EQ(synth.processor->setBusArrangements(&found, -1, &found, 1), Result::invalidArgument);
    EXPECT_EQ(synth.processor->getBusArrangement(input, 0, found), Result::invalidArgument);
}

TEST(Vst3Setup, AnnouncesTheLatencyOncePerRateEvenToAHostThatAnswersBySettingUp) {
    Hosted<GainClient> plugin;
    ProcessSetup setup = {0, SampleSize::float32, 64, 0};
    // The host answers a restart by setting up again at the same rate, inside the outer call. The
    // adapter has to remember the rate before it tells the host, or the nested call would announce
    // it again without end.
    plugin.host.onRestart = [&] { plugin.processor->setupProcessing(setup); };
    const auto restartsAt = [&](double rate) {
        setup.sampleRate = rate;
        plugin.processor->setupProcessing(setup);
        return std::exchange(plugin.host.restarts, {});
    };
    for (const double rate : {44100.0, 12345.678}) { // no float holds the second
        EXPECT_EQ(restartsAt(rate), std::vector{8});
        EXPECT_TRUE(restartsAt(rate).empty());
    }
    // A new initialization forgets the announced rate, so the rate used just before counts as new.
    plugin.component->initialize(plugin.host.context());
    EXPECT_EQ(restartsAt(12345.678), std::vector{8});

    setup.symbolicSampleSize = SampleSize::float64;
    EXPECT_EQ(plugin.processor->setupProcessing(setup), Result::no);
}

TEST(Vst3Setup, TheTailIsAtLeastTwoSamplesAndMayBeEndless) {
    // Four seconds give 4 * 44100 = 176400 samples, although the test itself sets no rate. A
    // million seconds would be 4.41e10 samples, which 32 bits cannot hold, so the result is the
    // same 0xFFFFFFFF as for infinity.
    const std::pair<float, std::uint32_t> cases[] = {
        {4, 176400}, {0, 2}, {NAN, 2}, {1e6f, 0xFFFFFFFF}, {INFINITY, 0xFFFFFFFF}};
    Hosted<GainClient> plugin;
    for (const auto& [seconds, samples] : cases) {
        plugin.client.tailSeconds = seconds;
        EXPECT_EQ(plugin.processor->getTailSamples(), samples) << seconds;
    }
}

/// Bypassed, at the second preset, with an edit on top and extra state.
State editedState() {
    Hosted<MidiClient> plugin;
    // The gain comes after the program, because selecting a preset loads that preset's own gain
    // and would replace the edit.
    plugin.flush({{bypass, {{0, 1}}}, {program, {{0, 0.5}}}, {GainClient::gain, {{0, 0.25}}}});
    plugin.client.note = "edited";
    return plugin.saveState();
}

TEST(Vst3State, ComesBackWholeThroughAStreamThatMovesAFewBytesAtATime) {
    const State state = editedState();
    // Pins the leading bytes of the saved form. A round trip alone would still pass if writer and
    // reader changed together.
    EXPECT_EQ(State(state.begin(), state.begin() + 6), (State{0, 1, 0x0B, 0x20, 0xBA, 0x92}));

    Hosted<MidiClient> plugin;
    MemoryStream in(state), out;
    in.bytes.insert(in.bytes.begin(), 5, 0xFF); // the host's own header
    in.position = 5;
    // The state is longer than three bytes, so both directions must repeat their calls until all
    // of it has moved.
    in.mostPerCall = out.mostPerCall = 3;
    EXPECT_EQ(plugin.component->setState(&in), Result::ok);
    EXPECT_EQ(std::tuple(plugin.value(bypass), plugin.value(program), plugin.value(GainClient::gain),
                         plugin.client.note),
              std::tuple(1, 0.5, 0.25, "edited"));
    EXPECT_EQ(plugin.component->getState(&out), Result::ok);
    EXPECT_EQ(out.bytes, state);
}

TEST(Vst3State, ARefusedOneChangesNothing) {
    const State state = editedState();
    std::vector<std::function<void(MemoryStream&)>> damages = {
        [](MemoryStream& stream) { stream.bytes[0] = 1; },
        [](MemoryStream& stream) { stream.bytes[2] = 0; },
        [](MemoryStream& stream) { stream.bytes.end()[-6] = '!'; },
        [](MemoryStream& stream) { stream.canSeek = false; },
        [](MemoryStream& stream) { stream.claimedEnd = INT64_MAX; },
        [](MemoryStream& stream) { stream.claimedEnd = INT64_MIN; },
    };
    // Adds every shorter length, from an empty stream to one that lacks just the last byte.
    for (std::size_t size = 0; size < state.size(); ++size)
        damages.emplace_back([size](MemoryStream& stream) { stream.bytes.resize(size); });

    // One instance takes all the damaged streams in turn. It holds default values, unlike the
    // sample, so a partly applied state would show in the next save.
    Hosted<MidiClient> plugin;
    const State before = plugin.saveState();
    for (const auto& damage : damages) {
        MemoryStream stream(state);
        damage(stream);
        EXPECT_EQ(plugin.component->setState(&stream), Result::no) << &damage - damages.data();
        EXPECT_EQ(plugin.saveState(), before);
    }
}

TEST(Vst3State, AStreamThatDoesNotCountStillCarriesItButNotWhenShort) {
    const State state = editedState();
    Hosted<MidiClient> plugin;
    MemoryStream in(state), out;
    in.reportsCounts = out.reportsCounts = false;
    EXPECT_EQ(plugin.component->setState(&in), Result::ok);
    EXPECT_EQ(std::tuple(plugin.value(bypass), plugin.value(program), plugin.client.note),
              std::tuple(1, 0.5, "edited"));
    EXPECT_EQ(plugin.component->getState(&out), Result::ok);
    EXPECT_EQ(out.bytes, state);

    // The first plug-in now holds the sample itself, so a partial load would go unnoticed there. A
    // new one starts from the defaults.
    Hosted<MidiClient> fresh;
    const State before = fresh.saveState();
    for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(2), state.size() - 1}) {
        MemoryStream shortened(State(state.begin(), state.begin() + std::ptrdiff_t(size)));
        shortened.reportsCounts = false;
        EXPECT_EQ(fresh.component->setState(&shortened), Result::no) << size;
        EXPECT_EQ(fresh.saveState(), before) << size;
    }
}

TEST(Vst3State, AStreamThatFillsUpIsAFailure) {
    Hosted<GainClient> plugin;
    // The last capacity is one byte too small, so a failure of the final write must be reported as
    // well.
    for (const int capacity : {0, 1, 2, int(plugin.saveState().size()) - 1}) {
        MemoryStream stream;
        stream.capacity = capacity;
        EXPECT_EQ(plugin.component->getState(&stream), Result::no) << capacity;
    }
}

} // namespace
} // namespace testing_support
