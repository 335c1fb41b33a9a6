/*
 * Tests parameters on their own, then with a client and a recording host. A parameter maps between
 * the normalized range 0 to 1, plain values and text, and the first tests check each mapping in
 * both directions. The later ones follow a change outwards: an edit from the GUI reaches listeners
 * and host, one from the host reaches only listeners, and listeners may come and go while other
 * threads notify.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_clients.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <thread>

namespace {

using namespace vanta;
using namespace testing_support;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view letters[] = {"A", "B", "C"};

/// One parameter of every kind.
struct Parameters : testing::Test {
    BoolParameter toggle{0, "", false};
    IntegerParameter integer{0, "", "", -5, 5, 0};
    // The default of 7 lies beyond the three labels on purpose.
    EnumParameter choice{0, "", letters, 7};
    LinearFloatParameter linear{0, "", "°", -90, 90, 0, 0};
    LogFloatParameter logarithmic{0, "", "Hz", 20, 20000, 20, 1};
    LogFloatParameterEx shifted{0, "", "ms", 0, 9999, 0, 2, 2, 1};
    GainParameter gain{0, "", "dB", 6, 0, 1, 2};
    PowFloatParameter power{0, "", "", 10, 90, 10, 3, 3};
    BipolarFloatParameter bipolar{0, "", "", -10, 10, 0, 1, 2};

    std::vector<Parameter*> all = {&toggle,  &integer, &choice, &linear, &logarithmic,
                                   &shifted, &gain,    &power,  &bipolar};

    // Copies the text into a string before the local buffer it was written to goes away.
    static std::string textAt(const Parameter& parameter, double normalized) {
        char buffer[64];
        return std::string(parameter.stringFromNormalizedValue(normalized, buffer));
    }
};

TEST_F(Parameters, FollowTheirCurvesBothWays) {
    // The midpoints show the curves. `power` gives 10 + 80 * 0.5^3 = 20. `shifted` squares the
    // position and works one above the plain value: 10000^0.25 - 1 = 9. `gain` squares the
    // amplitude and has its top at 6 dB. `bipolar` curves away from the center on both sides:
    // halfway to the edge is 10 * 0.5^2 = 2.5.
    const struct {
        const Parameter& parameter;
        double normalized, plain;
    } cases[] = {
        {toggle, 1, 1},        {integer, 0.2, -3},
        {choice, 0.5, 1},      {linear, 0.75, 45},
        {shifted, 0.5, 9},     {logarithmic, 0.5, std::sqrt(20.0 * 20000)},
        {power, 0.5, 20},      {gain, 0.5, 6 + 20 * std::log10(0.25)},
        {bipolar, 0.25, -2.5}, {bipolar, 0.75, 2.5},
        {bipolar, 0.5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.parameter.fromNormalized(c.normalized), c.plain, 1e-9);
        EXPECT_NEAR(c.parameter.toNormalized(c.plain), c.normalized, 1e-12);
    }
    EXPECT_EQ(gain.fromNormalized(0), -inf);
    // 10 Hz is below the minimum of 20 and is clamped.
    EXPECT_EQ(logarithmic.toNormalized(10), 0);
    EXPECT_EQ(choice.value(), 2) << "a default beyond the labels is clamped";
}

TEST_F(Parameters, DiscreteKindsRoundHalvesAwayFromZero) {
    // 0.25 of the way from -5 to 5 is -2.5, which becomes -3; 0.74 of the enum's two steps is
    // 1.48, which becomes 1.
    const struct {
        Parameter& parameter;
        double normalized, plain;
    } cases[] = {
        {integer, 0.25, -3}, {integer, 0.75, 3}, {toggle, 0.5, 1}, {toggle, 0.49, 0}, {choice, 0.74, 1}};
    for (const auto& c : cases) {
        c.parameter.setNormalized(c.normalized);
        EXPECT_EQ(c.parameter.getPlain(), c.plain);
    }
}

TEST_F(Parameters, IgnoreNaNAndClampEverythingElse) {
    for (Parameter* parameter : all) {
        for (const auto set : {&Parameter::setFromHost, &Parameter::setFromGUINormalized}) {
            // Each wild value drives the parameter to one end, and the NaNs that follow must leave
            // it there. The sign alone decides which end, so 1.3 and infinity land on the same
            // maximum.
            for (const double wild : {1.3, -0.1, inf, -inf, 1e300}) {
                (parameter->*set)(wild);
                (parameter->*set)(notANumber);
                parameter->setPlainFromGUI(notANumber);
                const double bound = wild > 0 ? parameter->getPlainMax() : parameter->getPlainMin();
                EXPECT_FLOAT_EQ(float(parameter->getPlain()), float(bound));
            }
        }
    }
}

TEST_F(Parameters, WriteText) {
    // Small negatives must not print as "-0": `linear` at 0.499 is -0.18 and `bipolar` at 0.49 is
    // -0.004. `linear` puts a space where the sign would be.
    const struct {
        const Parameter& parameter;
        double normalized;
        const char* text;
    } cases[] = {
        {toggle, 0.49, "no"},   {toggle, 0.5, "yes"}, {integer, 0.25, "-3"},       {integer, 0.49, "0"},
        {choice, 0.74, "B"},    {linear, 0, "-90"},   {linear, 0.499, " 0"},       {linear, 0.49, "-2"},
        {bipolar, 0.49, "0.0"}, {gain, 0, "-inf"},    {logarithmic, 0.5, "632.5"}, {power, 0.5, "20.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textAt(c.parameter, c.normalized), c.text);

    // Room for three characters of "10.000" and the terminator.
    char small[4];
    EXPECT_EQ(power.toDisplayN(small), "10.");
    EXPECT_EQ(power.toDisplayN({}), "");
}

TEST_F(Parameters, ReadText) {
    // An empty optional means the text is refused. Integers accept hex and drop the fraction, so
    // "-3.9" is -3, or 0.2. Trailing units are ignored, and numbers out of range are clamped, but
    // `logarithmic` refuses a negative one. "-.5e2" is -50, which lies 40 above the minimum of
    // -90. A number of 128 digits is refused rather than clamped.
    const struct {
        const Parameter& parameter;
        std::string text;
        std::optional<double> normalized;
    } cases[] = {
        {toggle, "yes", 1},
        {toggle, "Yes", {}},
        {choice, "C", 1},
        {choice, "c", {}},
        {integer, "0x5", 1},
        {integer, "-3.9", 0.2},
        {integer, "99999999999", 1},
        {linear, " 45.0 °", 0.75},
        {linear, "none", {}},
        {linear, "", {}},
        {linear, "-", {}},
        {linear, "e5", {}},
        {linear, ".", {}},
        {integer, "garbage", {}},
        {integer, " -", {}},
        {linear, "-.5e2 units", 40 / 180.0},
        {linear, "inf", 1},
        {linear, "nan", {}},
        {logarithmic, "-5", {}},
        {gain, "-inf dB", 0},
        {linear, std::string(128, '1'), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.parameter.normalizedValueFromString(c.text), c.normalized) << c.text;
}

TEST_F(Parameters, TextSurvivesARoundTripWhereDecimalsHaveAComma) {
    // Must be set before `setlocale`, which searches this directory for the test's own locale.
    setenv("LOCPATH", LOCALE_DIR, 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
    // Proves that the comma is in force; without it the round trips below would pass for the wrong
    // reason.
    ASSERT_EQ(std::to_string(0.5), "0,500000");

    EXPECT_EQ(textAt(bipolar, 0.25), "-2.5");
    for (const Parameter* parameter : all) {
        // Compares text with text, because the first conversion already rounds the value to the
        // displayed decimals.
        for (int step = 0; step <= 997; ++step) {
            const std::string text = textAt(*parameter, step / 997.0);
            EXPECT_EQ(textAt(*parameter, parameter->normalizedValueFromString(text).value()), text);
        }
    }
    // The locale belongs to the whole process and would leak into later tests.
    std::setlocale(LC_NUMERIC, "C");
}

struct Listener final : IParameterListener {
    Listener(std::string& log, std::string name) : log(log), name(std::move(name)) {}

    void onParameterChanged(Parameter&) override { log += name + " "; }
    void onBeginParameterEdit(Parameter&) override { log += "edit "; }
    void onEndParameterEdit(Parameter&) override { log += "done "; }
    void onBeginParameterHover(Parameter&) override { log += "enter "; }
    void onEndParameterHover(Parameter&) override { log += "leave "; }

    std::string& log;
    std::string name;
};

TEST(ParameterEdit, TellsHostAndListenersAndLocksTheHostOut) {
    RecordingHost host;
    const auto client = makeClient<GainClient>();
    client->setHostCommand(&host);
    auto& steps = client->param<IntegerParameter>(GainClient::steps);
    std::string log;
    Listener listener(log, "changed");
    steps.addListener(&listener);

    steps.beginParamHover();
    steps.beginParamEdit();
    // 99 is clamped to the maximum, sent as 1.0; 0.26 then snaps to the nearest step, 0.25, which
    // is -5. The host's change comes during the gesture and is ignored, so the log shows two
    // changes, not three.
    steps.setPlainFromGUI(99);
    steps.setFromGUINormalized(0.26);
    steps.setFromHost(1);
    steps.endParamEdit();
    steps.endParamHover();
    EXPECT_EQ(steps.value(), -5);
    EXPECT_EQ(log, "enter edit changed changed done leave ");
    EXPECT_EQ(host.takeCalls(), "begin 4, set 4, end 4");
    EXPECT_EQ(host.automatedValues, (std::vector{1.0f, 0.25f}));

    steps.setFromHost(1);
    EXPECT_EQ(steps.value(), 10);
    EXPECT_TRUE(log.ends_with("leave changed "));
    EXPECT_EQ(host.takeCalls(), "") << "a host's own change is not echoed";

    // The inner end must not close the gesture, so the value set after it still falls between the
    // host's begin and end.
    steps.beginParamEdit();
    steps.beginParamEdit();
    steps.endParamEdit();
    steps.setPlainFromGUI(0);
    steps.endParamEdit();
    EXPECT_EQ(host.takeCalls(), "begin 4, set 4, end 4") << "nested gestures reach the host as one";
}

TEST_F(Parameters, TheLastListenerTakesARemovedOnesPlace) {
    std::string log;
    Listener first(log, "1"), second(log, "2"), third(log, "3");
    for (Listener* listener : {&first, &second, &third})
        toggle.addListener(listener);
    toggle.setFromHost(1);
    // The third listener fills the first slot, so the order becomes 3, 2. Removing an absent
    // listener does nothing.
    toggle.removeListener(&first);
    toggle.removeListener(&first);
    toggle.setFromHost(1);
    EXPECT_EQ(log, "1 2 3 3 2 ");
}

TEST_F(Parameters, ListenersComeAndGoWhileAudioThreadsNotify) {
    struct Counter final : IParameterListener {
        // Sorts calls by whether the listener was already removed. Once `removeListener` returns,
        // no call may be running or still to come, which is what makes the plain write to
        // `removed` legal.
        void onParameterChanged(Parameter&) override { ++(removed ? lateCalls : calls); }
        bool removed = false; // not atomic: a call that overlaps the write is a race for TSan to find
        std::atomic<int> calls = 0;
        std::atomic<int> lateCalls = 0;
    };
    std::vector<Counter> counters(100);
    std::atomic<int> heapCalls = 0;
    {
        const auto automate = [&](const std::stop_token& stop) {
            heapCalls += countHeapCalls([&] {
                while (!stop.stop_requested()) {
                    // Sets the same value each time; listeners are notified anyway, and the wait
                    // for a first call below depends on it.
                    linear.setFromHost(0.3);
                    std::this_thread::yield();
                }
            });
        };
        // Both threads are stopped and joined at the end of this block, before the counters are
        // read and destroyed.
        const std::jthread threads[] = {std::jthread(automate), std::jthread(automate)};
        for (Counter& counter : counters) {
            linear.addListener(&counter);
            // Waits until the listener is really in use, so that its removal competes with live
            // notifications.
            while (counter.calls == 0)
                std::this_thread::yield();
            linear.removeListener(&counter);
            counter.removed = true;
        }
    }
    for (const Counter& counter : counters)
        EXPECT_EQ(counter.lateCalls, 0);
    EXPECT_EQ(heapCalls, 0);
}

} // namespace
