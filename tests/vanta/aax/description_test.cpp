#include "tests/vanta/aax/hosted.h"
#include "vanta/aax/describe.h"
#include "vanta/aax/effect_parameters.h"

namespace {

using namespace testing_support;
using namespace vanta;
using Kind = DeclaredField::Kind;
using Names = std::vector<std::string>;
using Properties = std::map<int, std::uint32_t>;

Properties propertiesOf(const Component& component) {
    Properties numbers;
    for (const auto& [property, value] : component.properties->integers)
        numbers[int(property)] = std::uint32_t(value);
    return numbers;
}

struct LongNamedClient : EditorClient {
    PluginInfo buildPluginInfo() const override {
        PluginInfo info = EditorClient::buildPluginInfo();
        info.pluginName = "Sixteen letters.Sixteen letters.";
        return info;
    }
};

TEST(AAXDescription, HasAComponentForEachLayout) {
    AAXModuleOf<GainClient> module;
    EXPECT_EQ(module.collection().effects.begin()->first, "example.test.aax.gain");
    EXPECT_EQ(module.collection().manufacturer, "Test Vendor");
    EXPECT_EQ(module.collection().version, 10U);
    EXPECT_EQ(module.collection().packageNames, Names{"Test Gain"});
    EXPECT_EQ(module.effect().names, Names{"Test Gain"});
    EXPECT_EQ(module.effect().category, 0x200U);
    EXPECT_EQ(module.effect().procedures.size(), 1U);
    EXPECT_EQ(module.host().references(), 0);
    ASSERT_NE(module.effect().properties, nullptr);
    EXPECT_EQ(module.effect().properties->integers, (std::map{std::pair(Property::usesTransport, 1)}));

    ASSERT_EQ(module.effect().components.size(), 2U);
    const Component& mono = *module.effect().components.front();
    const Properties properties = {{11, fourCC("Tvnd")},
                                   {12, fourCC("Tgan")},
                                   {13, fourCC("Tg12")},
                                   {14, fourCC("Th12")},
                                   {51, 0x00000001},
                                   {52, 0x00010002},
                                   {56, 63},
                                   {60, 1},
                                   {118, 1}};
    EXPECT_EQ(propertiesOf(mono), properties);
    const DeclaredField placeholder = {Kind::privateData, 4};
    const std::map<FieldIndex, DeclaredField> fields = {
        {0, {Kind::audioIn}},
        {1, {Kind::audioOut}},
        {2, {Kind::bufferLength}},
        {3, placeholder},
        {4, placeholder},
        {5, placeholder},
        {6, {Kind::midiNode, 0, MidiNodeType(3), "Transport", 0xFFFF}},
        {7, {Kind::privateData, 8}},
        {8, placeholder}};
    EXPECT_EQ(mono.fields, fields);
}

TEST(AAXDescription, FollowsWhatTheClientIs) {
    const AAXModuleOf<SynthClient> synth;
    const Component& component = synth.component(0);
    EXPECT_EQ(synth.effect().category, 0x800U);
    EXPECT_EQ(propertiesOf(component).at(51), 0xFF9C0000);
    EXPECT_EQ(component.fields.at(3),
              (DeclaredField{Kind::midiNode, 0, MidiNodeType(0), "InputMIDI", 0xFFFF}));
    EXPECT_EQ(component.fields.at(4),
              (DeclaredField{Kind::midiNode, 0, MidiNodeType(1), "OutputMIDI", 0xFFFF}));

    const AAXModuleOf<LongNamedClient> named;
    EXPECT_EQ(named.effect().names,
              (Names{"Sixteen letters.Sixteen letters.", "Sixteen letters.Sixteen letters"}));
    EXPECT_EQ(named.collection().packageNames,
              (Names{"Sixteen letters.Sixteen letters.", "Sixteen letters."}));
    EXPECT_TRUE(named.effect().procedures.contains(ProcedureID(1)));
}

TEST(AAXDescription, AComponentMayHaveMetersAndGlobalMidi) {
    Host host;
    const adapter::ComponentFactory factory(moduleSide(host.unknown()));
    adapter::AAX_VEffectDescriptor effect(factory);
    constexpr TypeID meters[] = {1, 2, 3};
    ASSERT_EQ(adapter::describeAAXComponent(
                  effect, {.globalMidi = {"Keys", true, 1}, .meters = meters, .usesClientGUI = true}),
              0);
    const Component& component = host.components.front();
    EXPECT_EQ(component.fields.at(5), (DeclaredField{Kind::midiNode, 0, MidiNodeType(2), "Keys", 1}));
    EXPECT_EQ(component.fields.at(8), (DeclaredField{Kind::meters, 3}));
    EXPECT_EQ(propertiesOf(component),
              (Properties{{11, 0}, {12, 0}, {13, 0}, {51, 1}, {52, 1}, {56, 0}, {60, 0}, {151, 1}}));
}

TEST(AAXDescription, FailsWithoutAnEffectWhenTheHostMakesNoObject) {
    for (const Uid& refused :
         {ids::AAXCollection, ids::AAXEffectDescriptor, ids::AAXComponentDescriptor, ids::AAXPropertyMap}) {
        Host host;
        host.refusedClass = refused;
        adapter::IACFPluginDefinition* definition = nullptr;
        EXPECT_EQ(adapter::registerPlugin<createClient<GainClient>>(moduleSide(host.unknown()), &definition),
                  -20004);
        EXPECT_EQ(definition, nullptr);
        EXPECT_TRUE(host.collections.empty() || host.collections.front().effects.empty());
    }
}

TEST(AAXWrappers, SayWhatIsMissing) {
    using adapter::AAX_IACFController;
    Controller firstVersionOnly;
    const adapter::AAX_VController controller(moduleSide(firstVersionOnly.unknown()));
    float rate = 0;
    EXPECT_EQ(adapter::AAX_VController().call(&AAX_IACFController::GetSampleRate, &rate), -20004);
    EXPECT_EQ(controller.call(&adapter::AAX_IACFController_V2::SendNotification, 0, nullptr, 0), -20009);
    EXPECT_EQ(controller.call(&AAX_IACFController::GetSampleRate, &rate), 0);
    EXPECT_EQ(rate, 48000);
}

TEST(AAXWrappers, APropertyMapKeepsTheProceduresThatTheHostCannotAndIsCopiedWhole) {
    for (const bool hostHoldsPointers : {true, false}) {
        Host host;
        host.mapsHoldPointers = hostHoldsPointers;
        const adapter::ComponentFactory factory(moduleSide(host.unknown()));
        adapter::AAX_VComponentDescriptor component(factory);
        adapter::AAX_VPropertyMap& map = *component.NewPropertyMap();
        using Number = adapter::Property;
        for (const int property : {9, 10, 401, 402})
            map.AddProperty(Number(property), property);
        for (const void* pointer : std::initializer_list<const void*>{&map, &host})
            EXPECT_EQ(map.AddPointerProperty(Number(42), pointer), 0);
        EXPECT_EQ(map.AddPointerProperty(Number(43), &host), hostHoldsPointers ? 0 : -20009);

        adapter::AAX_VPropertyMap& copy = *component.DuplicatePropertyMap(map);
        EXPECT_EQ(copy.GetPointerProperty(Number(42)), &host);
        EXPECT_EQ(host.propertyMaps.back().pointers.size(), hostHoldsPointers ? 2U : 0U);
        EXPECT_EQ(host.propertyMaps.back().integers,
                  (std::map{std::pair(Property(10), 10), {Property(401), 401}}));
    }
}

TEST(AAXObjects, AnswerTheirInterfacesAndEndWithTheirLastReference) {
    using adapter::query;
    adapter::IACFUnknown* const made = adapter::createEffectParameters(createClient<GainClient>);
    adapter::Reference<adapter::IACFUnknown> identity = query<adapter::IACFUnknown>(made);
    EXPECT_EQ(query<adapter::AAX_IACFEffectParameters>(identity.get()).get(), made);
    EXPECT_EQ(query<adapter::AAX_IACFEffectParameters_V2>(made).get(), made);
    EXPECT_EQ(&query<adapter::IACFAAXClient>(made)->getClient(), GainClient::newest());
    void* other = made;
    EXPECT_EQ(std::uint32_t(made->QueryInterface(adapter::iid<adapter::AAX_IACFEffectGUI>, &other)),
              0x80000004);
    EXPECT_EQ(other, nullptr);

    EXPECT_EQ(adapter::canUnloadNow(), 1);
    identity.reset();
    EXPECT_EQ(adapter::canUnloadNow(), 0);
    EXPECT_EQ(GainClient::newest(), nullptr);
}

TEST(AAXObjects, TheHostsServicesAreHeldOnceFromStartupToShutdown) {
    Host host;
    for (const bool byShutdown : {true, false}) {
        adapter::startup(moduleSide(host.unknown()));
        adapter::startup(moduleSide(host.unknown()));
        EXPECT_EQ(host.references(), 2); // one for each of the two versions that the adapter knows

        EXPECT_EQ(byShutdown ? adapter::shutdown() : adapter::startup(nullptr), 0);
        EXPECT_EQ(host.references(), 0);
    }
}

TEST(AAXPresets, EachIsABlobOfAHeaderAndItsOwnChunk) {
    using Blobs = std::vector<std::pair<std::string, std::string>>;
    Blobs blobs;
    adapter::enumerateTFX(
        createClient<MidiClient>,
        [](const char* name, const std::uint8_t* blob, std::size_t length, void* list) {
            static_cast<Blobs*>(list)->emplace_back(name, asText({blob, length}));
        },
        &blobs);
    ASSERT_EQ(blobs.size(), 3U);
    EXPECT_EQ(blobs[1].first, "Loud");

    using namespace std::string_literals;
    const std::string header = "\0\0\0\x5D\0\0\0\0TvndTganTg12Vant"s + std::string(32, '\0');
    const std::string versions = "\x0B\x20\xBA\x92\1\0\0\0\0\0\0\0\x21\x02\x0A\0"s;
    const std::string thirdPresetOfOneValue = "\2\0\0\0\1\0\0\0\0\0\0\0\5\0\0\0fresh"s;
    EXPECT_EQ(blobs[2].first, "Off");
    EXPECT_EQ(blobs[2].second, header + versions + thirdPresetOfOneValue);
}

} // namespace
