/*
 * Exercises the edit controller from the host's side: listing, converting and setting parameters,
 * and reporting program changes and edits back to the host. Selecting a program changes other
 * parameters, and the host is told of that later, from a timer or, without one, from a later call
 * that stores or saves. The tests therefore select first, check that nothing has been reported,
 * and then let the host idle or make such a call. The callback reads the gain at that moment, to
 * show that the new values are already in place.
 */
#include "tests/vanta/vst3/hosted.h"

#include <cmath>
#include <thread>

namespace testing_support {
namespace {

TEST(Vst3Parameters, AreListedAfterTheBypassAndTheProgram) {
    using Row = std::tuple<ParamID, std::string, std::string, std::string, int, double, int>;
    // Controller parameters come in groups of 130 per channel: 137 = 1 * 130 + 7 is controller 7
    // of channel 1, and 2079 = 15 * 130 + 129 is the last one of channel 15.
    const std::pair<int, Row> cases[] = {
        {0, {998, "Bypass", "Byp", "", 1, 0, 0x10001}},
        {1, {999, "Preset", "Pre", "", 2, 0, 0x8000}},
        {2, {0, "Enabled", "Enabled", "", 0, 1, 1}},
        {6, {4, "Steps", "Steps", "°", 0, 0.5, 0}},
        {7 + 137, {firstController + 137, "MIDI CC 1|7", "", "", 0, 0, 0}},
        {7 + 2079, {firstController + 2079, "MIDI CC 15|129", "", "", 0, 0, 0}},
    };
    Hosted<MidiClient> plugin;
    ParameterInfo info = {};
    for (const auto& [position, row] : cases) {
        ASSERT_EQ(plugin.controller->getParameterInfo(position, info), Result::ok);
        EXPECT_EQ(Row(info.id, toUtf8(info.title), toUtf8(info.shortTitle), toUtf8(info.units),
                      info.stepCount, info.defaultNormalizedValue, info.flags),
                  row);
        EXPECT_EQ(plugin.value(info.id), info.defaultNormalizedValue);
    }
    // Seven entries come first, the bypass, the program and five of the client's own, followed by
    // 16 * 130 = 2080 controllers.
    EXPECT_EQ(plugin.controller->getParameterCount(), 7 + 2080);
    EXPECT_EQ(plugin.controller->getParameterInfo(7 + 2080, info), Result::no);
    EXPECT_EQ(plugin.controller->getParameterInfo(-1, info), Result::no);
}

TEST(Vst3Parameters, ConvertToAndFromText) {
    // The three programs share the range equally: 0.34 * 3 = 1.02 selects index 1, "Loud", while 1
    // is held to the last index. NaN falls back to the first program.
    const struct {
        ParamID id;
        double value;
        std::u16string text;
        bool readsBack;
    } cases[] = {
        {bypass, 0.5, u"Yes", false},
        {bypass, 0.49, u"No", false},
        {program, 1, u"Off", false},
        {program, 0.34, u"Loud", false},
        {program, NAN, u"Default", false},
        {GainClient::shape, 1, u"µ-Saw", true},
        {GainClient::gain, 0.25, u"0.50", true},
        {firstController, 0.125, u"0.1250", true},
    };
    Hosted<MidiClient> plugin;
    String128 text = {};
    double read = -1;
    for (const auto& c : cases) {
        EXPECT_EQ(plugin.controller->getParamStringByValue(c.id, c.value, text), Result::ok);
        EXPECT_TRUE(text == c.text) << toUtf8(text);
        // The assignment resets the result before each call, so a refusal is seen to leave it at
        // -1.
        EXPECT_EQ(plugin.controller->getParamValueByString(c.id, c.text.c_str(), read = -1),
                  okIf(c.readsBack));
        EXPECT_EQ(read, c.readsBack ? c.value : -1);
    }

    // "-" and "e5" begin like numbers but hold no digits before the exponent, so they must not be
    // read as 0.
    for (const char16_t* numberless : {u"", u"garbage", u"-", u"e5"}) {
        for (const ParamID id : {ParamID(GainClient::gain), firstController}) {
            EXPECT_EQ(plugin.controller->getParamValueByString(id, numberless, read = -1), Result::no);
            EXPECT_EQ(read, -1);
        }
    }

    // These 128 characters fill a whole String128 without a terminator. The reader must stop at
    // that length, as the vector ends there too.
    const std::vector<char16_t> unterminated(128, u'x');
    for (const ParamID id : {ParamID(GainClient::shape), firstController})
        EXPECT_EQ(plugin.controller->getParamValueByString(id, unterminated.data(), read), Result::no);
    EXPECT_EQ(plugin.controller->getParamStringByValue(bypass, 0, nullptr), Result::no);
}

TEST(Vst3Parameters, KeepWhatTheyAreSetToAndHaveAPlainForm) {
    // Switches snap and programs become an index: 0.66 * 3 = 1.98 gives index 1, kept as 0.5, and
    // 0.67 * 3 = 2.01 gives index 2, kept as 1. Values outside 0 to 1 are clamped. The plain gain
    // equals the normalized one, even though its text shows twice that.
    const struct {
        ParamID id;
        double set, kept, plain;
    } cases[] = {
        {bypass, 0.6, 1, 1},
        {bypass, 0.4, 0, 0},
        {program, 0.66, 0.5, 1},
        {program, 0.67, 1, 2},
        {program, 7, 1, 2},
        {program, -7, 0, 0},
        {GainClient::gain, 0.3, 0.3, 0.3},
        {firstController + 9, 0.7, 0.7, 0.7},
    };
    Hosted<MidiClient> plugin;
    for (const auto& c : cases) {
        EXPECT_EQ(plugin.controller->setParamNormalized(c.id, c.set), Result::ok);
        EXPECT_EQ(plugin.value(c.id), c.kept) << c.id;
        EXPECT_EQ(plugin.controller->normalizedParamToPlain(c.id, c.set), c.plain) << c.id;
        EXPECT_EQ(plugin.controller->plainParamToNormalized(c.id, c.plain), c.kept) << c.id;
    }
    EXPECT_TRUE(plugin.host.edits.empty()) << "the host's own changes are echoed";
}

TEST(Vst3Parameters, UnknownOnesAreRefused) {
    Hosted<GainClient> plugin;
    String128 text = u"1";
    double value = 0;
    // 997 and 1000 are the neighbours of the bypass and the program. The first controller is
    // unknown here because this client, unlike the MIDI one, lists no controllers. The text "1" is
    // a readable number, so a refusal can come only from the id.
    for (const ParamID id : {5u, 997u, 1000u, firstController, 0xFFFFFFFFu}) {
        EXPECT_EQ(plugin.controller->setParamNormalized(id, 1), Result::no);
        EXPECT_EQ(plugin.controller->getParamStringByValue(id, 1, text), Result::no);
        EXPECT_EQ(plugin.controller->getParamValueByString(id, text, value), Result::no);
        EXPECT_EQ(plugin.value(id), 0);
        EXPECT_EQ(plugin.controller->normalizedParamToPlain(id, 1), 0);
        EXPECT_EQ(plugin.controller->plainParamToNormalized(id, 1), 0);
    }
}

TEST(Vst3Parameters, TheProgramOfAPluginWithoutPresetsIsNone) {
    Hosted<PresetlessClient> plugin;
    String128 text = {};
    // The call succeeds, but with no presets to choose from the value stays 0.
    EXPECT_EQ(plugin.controller->setParamNormalized(program, 1), Result::ok);
    EXPECT_EQ(plugin.value(program), 0);
    plugin.controller->getParamStringByValue(program, 1, text);
    EXPECT_EQ(toUtf8(text), "None");
}

TEST(Vst3Programs, TheHostHearsOfTheNewValuesLaterOnItsMainThreadWhereverTheProgramCame) {
    // The unary plus in the loop below turns both lambdas into function pointers of one type,
    // which the braced list needs.
    const auto fromController = [](Hosted<GainClient>& plugin) {
        EXPECT_EQ(plugin.controller->setParamNormalized(program, 0.5), Result::ok);
    };
    const auto fromAudioThread = [](Hosted<GainClient>& plugin) {
        plugin.start(48000, 64);
        plugin.host.restarts.clear(); // for the latency
        // The join ends the block before the checks start, so the selection is complete but still
        // unreported.
        std::thread([&] { plugin.play(64, {{program, {{10, 0.5}}}}); }).join();
    };
    for (const auto& select : {+fromController, +fromAudioThread}) {
        Hosted<GainClient> plugin;
        select(plugin);
        EXPECT_TRUE(plugin.host.restarts.empty()) << "not from inside the host's own call";
        std::vector<double> seen;
        const std::thread::id mainThread = std::this_thread::get_id();
        plugin.host.onRestart = [&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            seen.push_back(plugin.value(GainClient::gain));
        };
        // The first idle delivers the pending change, and the second must find nothing left to
        // report.
        plugin.host.idle();
        EXPECT_EQ(plugin.host.restarts, std::vector{4});
        EXPECT_EQ(seen, std::vector{1.0}) << "the gain of the preset \"Loud\"";
        plugin.host.idle();
        EXPECT_EQ(plugin.host.restarts.size(), 1u) << "once for each change";
    }
}

TEST(Vst3Programs, AHostWithoutATimerHearsOfThemAtItsNextCallThatStoresOrSaves) {
    if (thisPlatform.backend == GraphicsBackend::win32)
        GTEST_SKIP() << "Windows has timers of its own";
    Hosted<GainClient> plugin;
    // The adapter has already received this handler together with a run loop. Setting it again
    // makes the adapter look anew, find no run loop and give up its timer.
    plugin.host.lendsRunLoop = false;
    plugin.controller->setComponentHandler(&plugin.host);
    ASSERT_TRUE(plugin.host.timers.empty());
    std::vector<double> seen;
    plugin.host.onRestart = [&] { seen.push_back(plugin.value(GainClient::gain)); };

    EXPECT_EQ(plugin.controller->setParamNormalized(program, 0.5), Result::ok);
    // Two selections before a report are merged into one. The second must not deliver the first
    // either, since it is a selection itself.
    EXPECT_EQ(plugin.controller->setParamNormalized(program, 0.5), Result::ok);
    EXPECT_TRUE(seen.empty()) << "not from inside a selection";
    plugin.saveState();
    EXPECT_EQ(seen, std::vector{1.0}) << "\"Loud\", before it is saved";

    EXPECT_EQ(plugin.controller->setParamNormalized(program, 1), Result::ok);
    // Storing the gain first delivers the pending report, so the host reads the preset's 0.5, and
    // only then is 0.3 kept.
    EXPECT_EQ(plugin.controller->setParamNormalized(GainClient::gain, 0.3), Result::ok);
    EXPECT_EQ(seen, (std::vector{1.0, 0.5})) << "\"Off\" has the default gain, before the host's own value";
    EXPECT_EQ(plugin.value(GainClient::gain), 0.3);
    EXPECT_EQ(plugin.host.restarts, (std::vector{4, 4}));
}

TEST(Vst3Programs, NoHostIsCalledAfterTheHandlerOrTheInstanceHasGone) {
    Hosted<GainClient> plugin;
    EXPECT_EQ(plugin.controller->setParamNormalized(program, 0.5), Result::ok);
    // The change is still pending here, and without a handler the next idle must not report it.
    EXPECT_EQ(plugin.controller->setComponentHandler(nullptr), Result::ok);
    plugin.host.idle();
    EXPECT_TRUE(plugin.host.restarts.empty());
    // With the handler back, termination has to let go of it and of the timers by itself.
    EXPECT_EQ(plugin.controller->setComponentHandler(&plugin.host), Result::ok);
    EXPECT_EQ(plugin.component->terminate(), Result::ok);
    plugin.host.idle();
    EXPECT_TRUE(plugin.host.restarts.empty());
    EXPECT_TRUE(plugin.host.timers.empty()) << "every timer is given back";
    EXPECT_EQ(plugin.component->initialize(plugin.host.context()), Result::ok);
}

TEST(Vst3Parameters, AGestureReachesTheHandlerIfThereIsOne) {
    Hosted<GainClient> plugin;
    // The second round has no handler. Its gesture must pass without a call, so the edits below
    // hold the first round alone.
    for (IComponentHandler* handler : std::initializer_list<IComponentHandler*>{&plugin.host, nullptr}) {
        plugin.controller->setComponentHandler(handler);
        Parameter& gain = plugin.client.param(GainClient::gain);
        gain.beginParamEdit();
        gain.setFromGUINormalized(0.25);
        gain.endParamEdit();
    }
    using enum Edit::Kind;
    EXPECT_EQ(plugin.host.edits, (std::vector<Edit>{{begin, 2}, {set, 2, 0.25}, {end, 2}}));
}

} // namespace
} // namespace testing_support
