/*
 * Drives the plug-in client as a host does: reads its identity, parameters and presets, then sends
 * audio through it. The audio tests call `resetFromHost` with a rate, a block size and channel
 * counts before they process a `Track`, whose samples the output replaces. Parameters and smoothed
 * gains live on in the client between blocks, so a test with several cases has to bring it back to
 * a known state itself.
 */
#include "quorel/factory_bank.h"
#include "tests/quorel/track.h"
#include "tests/support/heap_counter.h"

#include <gtest/gtest.h>

namespace quorel {
namespace {

// Each test gets a fixture of its own, and with it a new client at its default parameters, so what
// one test sets cannot reach another.
class QuorelClientTest : public testing::Test {
protected:
    /// As a host shows it.
    std::string shown(int index) {
        char buffer[64];
        const vanta::Parameter& parameter = client->param(index);
        // Copied into a string before the return, since the text may lie in `buffer`, which ends
        // with this call.
        return std::string(parameter.name()) + "=" + std::string(parameter.toDisplayN(buffer)) +
               std::string(parameter.label());
    }

    vanta::Owned<QuorelClient> client = vanta::makeClient<QuorelClient>();
};

TEST_F(QuorelClientTest, KeepsTheIdentityThatSavedProjectsReferTo) {
    const vanta::PluginInfo& info = client->info();
    EXPECT_EQ(vanta::toInteger(info.vendorUniqueID), vanta::fourCC("Crvx"));
    EXPECT_EQ(vanta::toInteger(info.pluginUniqueID), vanta::fourCC("@s82"));
    EXPECT_EQ(info.clapIdentifier, QUOREL_IDENTIFIER_PREFIX ".Quorel--");
    // The same 63 samples show up at 44100 in the test of the switched-off client, so the latency
    // is a count of samples and not a time.
    EXPECT_EQ(client->latencySamples(192000), 63);
    EXPECT_TRUE(client->isLegalIO({1, 2}) && client->isLegalIO({2, 2}));
    EXPECT_FALSE(client->isLegalIO({2, 1}) || client->isLegalIO({2, 4}));

    std::string parameters;
    // One string in index order, so that a parameter added, removed, moved or renamed fails here
    // just as a changed default or unit does.
    for (int index = 0; index < client->numParams(); ++index)
        parameters += shown(index) + ", ";
    EXPECT_EQ(
        parameters,
        "Enabled=yes, Pan Mode=Qor-2, Pan= 0°, Width=100%, ITD=100%, Spectral=100%, Pan Law=-4.5dB, "
        "Dual L=-90°, Dual R=90°, ILD=100%, Mushift HP=10Hz, Mushift Wet=50%, Haas Delay=18ms, "
        "Haaas HP=10Hz, Haas Wet=100%, Chor. Amt=50%, Chor. Speed=0.5Hz, Chor. Depth=7.4ms, Bass ITD= 0%, "
        "Bass Pan= 0°, Peak Hz=1.00kHz, Peak Gain=9.0dB, Peak Q=1.0, Rotate L=-90°, Rotate R=90°, ");
}

TEST_F(QuorelClientTest, LoadsTheFactoryPresets) {
    EXPECT_EQ(factoryBank().size(), 4056u);
    vanta::PresetBank& bank = client->presetBank();
    // Fatal, because the cases below load presets up to index 24, the last of 25.
    ASSERT_EQ(bank.count(), 25);
    const struct {
        int preset;
        const char* name;
        ParameterIndex parameter;
        const char* value;
    } cases[] = {
        {12, "Listen S", paramRotateR, "Rotate R=-135°"},
        {17, "Unisson", paramPanMode, "Pan Mode=µ-Shift M/S"},
        {18, "Mono Bass", paramPeakHz, "Peak Hz=0.04kHz"},
        {24, "Vocal Doubler", paramPanMode, "Pan Mode=Doubler"},
    };
    for (const auto& c : cases) {
        bank.loadPresetFromHost(c.preset);
        EXPECT_EQ(bank.name(c.preset), c.name);
        EXPECT_EQ(shown(c.parameter), c.value);
    }
}

TEST_F(QuorelClientTest, SwitchedOffItDelaysAMonoInputToBothSides) {
    selectMode(*client, PanMode::bypass);
    client->resetFromHost(44100, 1000, 1, 2);
    // The right side starts at 9 although only one input is passed, so a client that left it as it
    // was would fail below.
    Track track(1000, 0, 9);
    track.left[10] = 0.5f;
    track.process(*client, 0, 1000, 1);
    for (std::size_t i = 0; i < 1000; ++i) {
        // The click at 10 comes out 63 samples of latency later, at 73. The tolerance leaves room
        // for the noise that the last check looks for.
        ASSERT_NEAR(track.left[i], i == 73 ? 0.5 : 0, 6e-8);
        ASSERT_NEAR(track.right[i], i == 73 ? 0.5 : 0, 6e-8);
    }
    EXPECT_NE(track.left[0], track.right[0]) << "each side has its own noise";
}

TEST_F(QuorelClientTest, BalancedHardRightTheLeftChannelStaysFarBelowTheNoiseOfSilence) {
    selectMode(*client, PanMode::balance);
    client->param(paramPan).setFromHost(1);
    client->param(paramPanLaw).setFromHost(0);
    client->resetFromHost(8000, 8000, 2, 2);
    Track track(8000, 1, 1);
    track.process(*client);
    EXPECT_NEAR(track.left.back(), 8.7e-17, 1e-18); // sqrt 2 times the cosine of the double nearest to pi / 2
}

TEST_F(QuorelClientTest, HearsAParameterAtTheNextBlockWhoeverSetsIt) {
    const struct {
        const char* who;
        void (*set)(vanta::Parameter& pan);
    } cases[] = {
        {"host", [](vanta::Parameter& pan) { pan.setFromHost(1); }},
        {"editor", [](vanta::Parameter& pan) { pan.setFromGUINormalized(1); }},
        {"editor's text", [](vanta::Parameter& pan) { pan.setPlainFromGUI(90); }},
        {"state", [](vanta::Parameter& pan) { pan.setNormalized(1); }},
    };
    selectMode(*client, PanMode::balance);
    client->resetFromHost(8000, 8000, 2, 2);
    for (const auto& c : cases) {
        // Back to the centre for each case; otherwise a setter without effect would pass on the
        // hard right pan that the case before it left.
        client->param(paramPan).setFromHost(0.5);
        Track centred(8000, 1, 1);
        centred.process(*client);
        ASSERT_GT(centred.left.back(), 0.5) << c.who;
        c.set(client->param(paramPan));
        Track hardRight(8000, 1, 1);
        hardRight.process(*client);
        EXPECT_LT(std::abs(hardRight.left.back()), 1e-6) << c.who;
    }
}

TEST_F(QuorelClientTest, NeverCallsTheHeapOnceActivated) {
    // Made before the counting starts, as its own buffers come from the heap.
    Track track(3000, 0.5f, -0.25f);
    client->param(paramPan).setFromHost(0.8);
    for (const double rate : {44100.0, 1234.5678, 192000.0}) {
        // This reset may allocate, so it stands outside the count. The one inside repeats its
        // arguments and has to manage with the memory already there.
        client->resetFromHost(rate, 3000, 2, 2);
        const int calls = testing_support::countHeapCalls([&] {
            for (int mode = 0; mode < numPanModes; ++mode) {
                selectMode(*client, PanMode(mode));
                track.process(*client);
            }
            client->resetFromHost(rate, 3000, 2, 2);
            track.process(*client);
        });
        EXPECT_EQ(calls, 0) << rate;
    }
}

TEST_F(QuorelClientTest, SurvivesRatesThatNoAudioDeviceHas) {
    for (const double rate : {0.001, 40.0, 1e12}) {
        client->resetFromHost(rate, 200, 2, 2);
        for (int mode = 0; mode < numPanModes; ++mode) {
            selectMode(*client, PanMode(mode));
            Track track(200, 0.5f, 0.5f);
            track.process(*client);
            // A NaN fails this as well, because it compares as false.
            EXPECT_LT(std::abs(track.left.back()), 2) << PAN_MODE_LABELS[mode] << " at " << rate;
        }
    }
}

} // namespace
} // namespace quorel
