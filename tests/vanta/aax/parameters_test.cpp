#include "tests/vanta/aax/hosted.h"

namespace {

using namespace testing_support;
using vanta::fourCC;

constexpr ParamID bypass = "MasterBypassID";

struct AAXParameters : testing::Test {
    HostedAAX<MidiClient> aax;
    adapter::AAX_IACFEffectParameters& parameters = aax.parameters();
    HostString text;

    std::int32_t changes() {
        std::int32_t count = -1;
        parameters.GetNumberOfChanges(&count);
        return count;
    }
};

TEST_F(AAXParameters, TheListIsTheBypassAndThenTheClients) {
    const struct {
        ParamID id;
        const char* name;
        const char* shortName;
        std::int32_t steps, type;
        double defaultValue;
        const char* text;
        bool automatable;
    } list[] = {{bypass, "Master Bypass", "Maste", 2, 0, 0, "off", true},
                {"0", "Enabled", "Enabl", 2, 0, 1, "yes", true},
                {"1", "Shape", "Shape", 3, 0, 0.5, "Square", true},
                {"2", "Gain", "Gain", 2048, 1, 0.5, "1.00", true},
                {"3", "Cutoff", "Cutof", 2048, 1, 0.5663, "1000", true},
                {"4", "Steps", "Steps", 21, 0, 0.5, "0", false}};
    std::int32_t number = 0;
    parameters.GetNumberOfParameters(&number);
    ASSERT_EQ(number, 6);
    for (const auto& expected : list) {
        const int position = int(&expected - list);
        EXPECT_EQ(aax.idAt(position), expected.id);
        parameters.GetParameterIndex(expected.id, &number);
        EXPECT_EQ(number, position);
        parameters.GetParameterNumberOfSteps(expected.id, &number);
        EXPECT_EQ(number, expected.steps);
        parameters.GetParameterName(expected.id, moduleSide(text));
        EXPECT_EQ(text.text, expected.name);
        parameters.GetParameterNameOfLength(expected.id, moduleSide(text), 5);
        EXPECT_EQ(text.text, expected.shortName);
        parameters.GetParameterValueString(expected.id, moduleSide(text), 1000);
        EXPECT_EQ(text.text, expected.text);
        adapter::ParameterType type = {};
        parameters.GetParameterType(expected.id, &type);
        EXPECT_EQ(int(type), expected.type);
        double value = -1;
        parameters.GetParameterDefaultNormalizedValue(expected.id, &value);
        EXPECT_NEAR(value, expected.defaultValue, 1e-4);
        Boolean automatable = !expected.automatable;
        EXPECT_EQ(parameters.GetParameterIsAutomatable(expected.id, &automatable), 0) << expected.id;
        EXPECT_EQ(automatable != 0, expected.automatable) << expected.id;
    }
    for (const int position : {-1, 6})
        EXPECT_EQ(parameters.GetParameterIDFromIndex(position, moduleSide(text)), -20010);
    parameters.GetMasterBypassParameter(moduleSide(text));
    EXPECT_EQ(text.text, bypass);
    EXPECT_EQ(aax.controller.registered, (std::set<std::string>{"0", "1", "2", "3", "4"}));
}

TEST_F(AAXParameters, IdentifiersAreParsedStrictly) {
    for (const ParamID id : {"4", "+4", "  4", "004"}) {
        Boolean automatable = true;
        EXPECT_EQ(parameters.GetParameterIsAutomatable(id, &automatable), 0) << id;
        EXPECT_FALSE(automatable);
    }
    for (const ParamID id :
         {"", " ", "2 ", "2x", "0x2", "-1", "5", "4294967298", "18446744073709551618", ParamID()}) {
        std::int32_t index = 0;
        EXPECT_EQ(parameters.GetParameterIndex(id, &index), -20001);
        EXPECT_EQ(parameters.SetParameterNormalizedValue(id, 1), -20001);
        EXPECT_EQ(parameters.SetParameterNormalizedRelative(id, 1), -20001);
    }
    EXPECT_EQ(changes(), 0);
}

TEST_F(AAXParameters, ConvertsTexts) {
    const struct {
        ParamID id;
        double value;
        const char* text;
        double parsed;
    } cases[] = {
        {bypass, 0.5, "on", 1}, {bypass, 0.49, "off", 0}, {"1", 1, "µ-Saw", 1}, {"2", 0.25, "0.50", 0.25}};
    double value = -1;
    for (const auto& c : cases) {
        parameters.GetParameterStringFromValue(c.id, c.value, moduleSide(text), 1);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(parameters.GetParameterValueFromString(c.id, &value, *moduleSide(text)), 0);
        EXPECT_EQ(value, c.parsed);
    }
    HostString capitalised("On"), noise("Noise");
    parameters.GetParameterValueFromString(bypass, &value, *moduleSide(capitalised));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(parameters.GetParameterValueFromString("1", &value, *moduleSide(noise)), -20002);
    for (const char* numberless : {"", "garbage", "-", "e5"}) {
        HostString typed(numberless);
        EXPECT_EQ(parameters.GetParameterValueFromString("2", &value, *moduleSide(typed)), -20002)
            << numberless;
    }
    for (const auto& [room, shown] : {std::pair(4, "Squ"), {0, ""}, {-1, ""}}) {
        parameters.GetParameterValueString("1", moduleSide(text), room);
        EXPECT_EQ(text.text, shown);
    }
}

TEST_F(AAXParameters, AbsoluteAndRelativeChangesAreClampedAndCounted) {
    const struct {
        ParamID id;
        double start, delta, result;
    } cases[] = {{"2", 0.8, 0.4, 1}, {"2", 0.75, -0.5, 0.25}, {bypass, 0.5, -0.5, 1}, {bypass, 1, -0.6, 0}};
    for (const auto& c : cases) {
        parameters.UpdateParameterNormalizedValue(c.id, c.start, 0);
        parameters.UpdateParameterNormalizedRelative(c.id, c.delta);
        EXPECT_EQ(aax.value(c.id), c.result);
    }
    EXPECT_EQ(changes(), 4);
}

TEST_F(AAXParameters, AGestureOfTheEditorReachesTheAutomation) {
    vanta::Parameter& gain = aax.client.param(GainClient::gain);
    gain.beginParamEdit();
    gain.setPlainFromGUI(0.5);
    gain.endParamEdit();
    using enum AutomationRequest::Kind;
    EXPECT_EQ(aax.controller.requests,
              (std::vector<AutomationRequest>{{touch, "2"}, {set, "2", 0.25}, {release, "2"}}));
}

TEST_F(AAXParameters, TheChunkIsTheClientsStateAndIsComparedByItsData) {
    parameters.SetParameterNormalizedValue("2", 0.25);
    Instance::State state = aax.saveState();
    auto& chunk = *reinterpret_cast<adapter::Chunk*>(state.data());
    vanta::Vec<std::uint8_t> expected;
    aax.client.presetBank().writeStateChunk(expected);
    EXPECT_TRUE(std::ranges::equal(std::span(state).subspan(56), expected));
    EXPECT_EQ(chunk.chunkID, fourCC("Vant"));

    const auto isActive = [&] {
        Boolean equal = false;
        parameters.CompareActiveChunk(&chunk, &equal);
        return equal != 0;
    };
    parameters.SetParameterNormalizedValue("2", 1);
    EXPECT_FALSE(isActive());
    EXPECT_EQ(aax.loadState(state), 0);
    EXPECT_EQ(aax.value("2"), 0.25);
    chunk.chunkID = 0;
    EXPECT_TRUE(isActive());
}

TEST_F(AAXParameters, AChunkThatIsRefusedChangesNothing) {
    Instance::State state = aax.saveState();
    auto& chunk = *reinterpret_cast<adapter::Chunk*>(state.data());
    parameters.SetParameterNormalizedValue("2", 1);
    EXPECT_EQ(parameters.SetChunk(fourCC("Othr"), &chunk), -20007);
    for (const std::int32_t size : {chunk.size - 1, 0, -1}) {
        chunk.size = size;
        EXPECT_EQ(aax.loadState(state), -20007);
    }
    EXPECT_EQ(aax.value("2"), 1);

    std::uint32_t number = 1;
    EXPECT_EQ(parameters.GetChunkIDFromIndex(1, &number), -20006);
    EXPECT_EQ(parameters.GetChunkSize(0, &number), -20007);
    EXPECT_EQ(number, 0U);
}

TEST_F(AAXParameters, AStateThatHasOutgrownTheAnnouncedSizeIsNotWritten) {
    Instance::State record = aax.saveState();
    aax.client.note += " and longer";
    EXPECT_EQ(parameters.GetChunk(fourCC("Vant"), reinterpret_cast<adapter::Chunk*>(record.data())), -20007);
    EXPECT_GT(aax.saveState().size(), record.size());
}

} // namespace
