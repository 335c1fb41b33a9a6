/*
 * Exercises the extensions of a running CLAP plugin: parameters, text conversion, edits made in
 * the editor, port configurations, state and presets. Most tests derive from a hosted MidiClient
 * and use its helpers directly; two set up their own plugin because the host or the order of calls
 * matters. Results are compared with values returned by the plugin and with the calls and events
 * the host has recorded.
 */
#include "tests/vanta/clap/hosted.h"

#include <cmath>

namespace {

using namespace testing_support;
using namespace vanta;

struct Plugin : testing::Test, Hosted<MidiClient> {};

TEST_F(Plugin, DeclaresItsParameters) {
    using Row = std::tuple<std::string, std::uint32_t, double, double, double>;
    // Rows are looked up by parameter ID, so they must stay in ID order. Comparisons are exact,
    // hence the cast to float on the cutoff's default: 1000 Hz on a logarithmic scale from 20 to
    // 20000 is log(50) / log(1000).
    const Row expected[] = {
        {"Enabled", 0x8021, 0, 1, 1},  {"Shape", 0x18021, 0, 2, 1},
        {"Gain", 0x8020, 0, 1, 0.5},   {"Cutoff", 0x8020, 0, 1, float(std::log(50) / std::log(1000))},
        {"Steps", 0x8001, -10, 10, 0},
    };
    ASSERT_EQ(params().size(), std::size(expected));
    for (const clap_param_info& p : params()) {
        EXPECT_EQ(Row(p.name, p.flags, p.min_value, p.max_value, p.default_value), expected[p.id]);
        EXPECT_EQ(value(p.id), p.default_value);
    }

    const auto* table = extension<clap_plugin_params>(id::params);
    clap_param_info info;
    // There are five parameters, so index 5 is the first that doesn't exist.
    EXPECT_FALSE(table->get_info(plugin(), 5, &info));
    EXPECT_FALSE(table->get_value(plugin(), invalidID, &info.min_value));
}

TEST(FloatParameters, ArePlainUntilTheHostHasBeenToldTheirRange) {
    const ModuleOf<GainClient> loaded;
    // The plugin is created by hand so that the test asks for no parameter info before reading the
    // value. The cutoff then reads as 1000, while DeclaresItsParameters sees the same default as
    // about 0.57.
    const clap_plugin_factory* factory = &loaded.module.factory();
    const Host host;
    const clap_plugin* plugin = factory->create_plugin(factory, &host.record(), "example.test.gain");
    plugin->init(plugin);
    double value = 0;
    static_cast<const clap_plugin_params*>(plugin->get_extension(plugin, id::params))
        ->get_value(plugin, GainClient::cutoff, &value);
    EXPECT_EQ(value, 1000);
    plugin->destroy(plugin);
}

TEST_F(Plugin, ConvertsValuesToTextAndBack) {
    // Each row is checked in both directions, and parsing must return the very same double. Gain
    // and cutoff are normalized, so 0.25 shows as 0.50, but steps keep their plain numbers.
    const struct {
        clap_id param;
        double value;
        const char* text;
    } cases[] = {
        {GainClient::enabled, 0, "no"},   {GainClient::shape, 2, "µ-Saw"},
        {GainClient::gain, 0.25, "0.50"}, {GainClient::cutoff, 1, "20000 Hz"},
        {GainClient::steps, -7, "-7 °"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.param, c.value), c.text);
        EXPECT_EQ(parse(c.param, c.text), c.value);
    }
    // Values out of range are clamped, here to the maximum of 10, and NaN falls back to the first
    // choice.
    EXPECT_EQ(text(GainClient::steps, 1e300), "10 °");
    EXPECT_EQ(text(GainClient::shape, NAN), "Sine");
    EXPECT_EQ(parse(GainClient::shape, "Noise"), std::nullopt);
    for (const char* numberless : {"", "garbage", "-", "e5"})
        EXPECT_EQ(parse(GainClient::gain, numberless), std::nullopt) << numberless;
    // paramCount is one past the last valid ID.
    EXPECT_EQ(parse(GainClient::paramCount, "1"), std::nullopt);
}

TEST(Edits, ReachAnyHostInItsOwnTerms) {
    for (const bool canFlush : {true, false}) {
        // A host without extensions can't be asked for a flush, so there the edits have to wait
        // for the next process call.
        Hosted<GainClient> hosted(canFlush ? HostOptions() : HostOptions{.extensions = {}});
        hosted.activate(48000, 64);
        Parameter& gain = hosted.client.param(GainClient::gain);
        gain.beginParamEdit();
        // The plain 1.5 must reach the host as the normalized 0.75.
        gain.setPlainFromGUI(1.5);
        gain.endParamEdit();
        // An edit of a parameter that doesn't exist must add no event to the text expected below.
        hosted.client.hostCommand()->beginParamEdit(GainClient::paramCount);

        EXPECT_EQ(hosted.host().takeFlushRequest(), canFlush);
        // Both branches of the conditional must have type void, hence the cast.
        canFlush ? hosted.flush() : void(hosted.processSilence(1));
        EXPECT_EQ(hosted.received().takeText(), "begin 2, set 2 0.75, end 2");
    }
}

TEST_F(Plugin, AcceptsAPortConfigurationOnlyWhenOneLayoutMeetsAllOfIt) {
    const auto request = [](bool isInput, std::uint32_t port, std::uint32_t channels) {
        return clap_audio_port_configuration_request{isInput, port, channels, nullptr, nullptr};
    };
    // Steps build on each other: `inputs` is the channel count after the step, and a refused
    // request must leave the former count in place. An empty request is accepted and brings 1
    // input, and the next step goes back to 2 while asking for no channels on a second port.
    const struct {
        std::vector<clap_audio_port_configuration_request> requests;
        bool accepted;
        int inputs;
    } steps[] = {
        {{request(true, 0, 6), request(false, 0, 6)}, false, 2},
        {{request(true, 0, 1), request(false, 0, 1)}, false, 2},
        {{request(true, 1, 2)}, false, 2},
        {{}, true, 1},
        {{request(true, 0, 2), request(true, 1, 0)}, true, 2},
        {{request(true, 0, 1), request(false, 0, 2)}, true, 1},
    };
    const auto* ports = extension<clap_plugin_configurable_audio_ports>(id::configurableAudioPorts);
    for (const auto& step : steps) {
        const auto count = std::uint32_t(step.requests.size());
        // The query and the change must agree, and the query comes first so that it judges the
        // layout still in use.
        EXPECT_EQ(ports->can_apply_configuration(plugin(), step.requests.data(), count), step.accepted);
        EXPECT_EQ(ports->apply_configuration(plugin(), step.requests.data(), count), step.accepted);
        EXPECT_EQ(numChannels(true), step.inputs);
    }
    // CLAP allows port configurations to change only while the plugin is inactive, so activation
    // waits until the steps are done. Rendering one input into two outputs then proves that the
    // last layout took effect.
    activate(48000, 64);
    EXPECT_EQ(render({{3}}), (Audio{{3}, {-3}}));
}

TEST_F(Plugin, DescribesItsPorts) {
    using Row = std::tuple<std::string, std::uint32_t, std::string, clap_id>;
    setChannels(1, 2);
    const auto* audio = extension<clap_plugin_audio_ports>(id::audioPorts);
    const auto* notes = extension<clap_plugin_note_ports>(id::notePorts);
    for (const bool isInput : {true, false}) {
        clap_audio_port_info port;
        ASSERT_TRUE(audio->get(plugin(), 0, isInput, &port));
        // The port type follows the channel count. An in-place pair of ~0U is CLAP's invalid ID,
        // which means that there is none.
        EXPECT_EQ(Row(port.name, port.flags, port.port_type, port.in_place_pair),
                  isInput ? Row("Input", 1, "mono", ~0U) : Row("Output", 1, "stereo", ~0U));
        // The count itself is the first index out of range.
        EXPECT_FALSE(audio->get(plugin(), audio->count(plugin(), isInput), isInput, &port));

        clap_note_port_info note;
        ASSERT_TRUE(notes->get(plugin(), 0, isInput, &note));
        EXPECT_STREQ(note.name, "Events");
        EXPECT_EQ(note.supported_dialects, 2U);
        EXPECT_FALSE(notes->get(plugin(), notes->count(plugin(), isInput), isInput, &note));
    }
}

TEST_F(Plugin, RestoresExactlyWhatTheHostSawThroughSlowStreams) {
    // These numbers have more digits than a float holds, so any difference between the restored
    // value and the one the host saw would show up in the exact comparison below.
    setParam(GainClient::gain, 0.123456789);
    setParam(GainClient::cutoff, 0.987654321);
    setParam(GainClient::steps, -3);
    flush();
    // A long note makes the state span many small reads and writes.
    client.note = std::string(5000, 'n');
    const State state = saveState(3).value();
    // The stream opens with a little-endian 32-bit length that doesn't count its own four bytes.
    EXPECT_EQ(loadLE<std::uint32_t>(state.data()), state.size() - 4);

    Hosted<MidiClient> other;
    ASSERT_TRUE(other.loadState(state, 1));
    EXPECT_EQ(other.host().takeCalls(), "rescan 1");
    for (const clap_param_info& param : params())
        EXPECT_EQ(other.value(param.id), value(param.id)) << param.name;
    // Saving again from the second plugin must give the same bytes, which also covers the note.
    EXPECT_EQ(other.saveState(), state);
    EXPECT_EQ(saveState(0), std::nullopt) << "a stream that takes nothing";
}

TEST_F(Plugin, KeepsItsStateWhenAStreamIsEmptyOrDamaged) {
    const State before = saveState().value();
    // In order: nothing at all, too few bytes for the length, a length far beyond the data, a
    // correct length with unusable content, and a state lacking its last byte. A length of 0 with
    // nothing after it is accepted, but changes nothing.
    const std::pair<State, bool> cases[] = {
        {{}, false},
        {{0, 0}, false},
        {{0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}, false},
        {{3, 0, 0, 0, 1, 2, 3}, false},
        {State(before.begin(), before.end() - 1), false},
        {{0, 0, 0, 0}, true},
    };
    for (const auto& [stream, accepted] : cases)
        EXPECT_EQ(loadState(stream), accepted);
    EXPECT_EQ(saveState(), before);
    // No rescan may be requested, not even for the empty state that was accepted.
    EXPECT_EQ(host().takeCalls(), "");
}

TEST_F(Plugin, LoadsPresetsByKey) {
    // Leading blanks and trailing letters in a key are ignored, so this loads preset 1. The host
    // gets the key back exactly as it was passed, which explains the two spaces below.
    ASSERT_TRUE(loadPreset(" 1abc"));
    EXPECT_EQ(value(GainClient::gain), 1);
    EXPECT_EQ(host().takeCalls(), "loaded  1abc, rescan 1");

    const auto load = extension<clap_plugin_preset_load>(id::presetLoad)->from_location;
    // 4294967296 is 2 to the power of 32 and would become the valid key 0 if cut to 32 bits. The
    // last row has a valid key but the wrong kind of location.
    const std::pair<LocationKind, const char*> refused[] = {
        {LocationKind::plugin, "3"},          {LocationKind::plugin, "-1"},    {LocationKind::plugin, "x"},
        {LocationKind::plugin, "4294967296"}, {LocationKind::plugin, nullptr}, {LocationKind::file, "0"},
    };
    for (const auto& [kind, key] : refused) {
        EXPECT_FALSE(load(plugin(), kind, nullptr, key));
        EXPECT_EQ(host().takeCalls(), "Couldn't load preset");
    }
    // The refused loads must leave the preset loaded at the start selected.
    EXPECT_EQ(client.presetBank().current(), 1);
}

} // namespace
