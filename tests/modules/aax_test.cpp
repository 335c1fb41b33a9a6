// The AAX module as it ships, in the stand-in host, which knows the interface only from its own declarations.

#include "tests/modules/product/hosted_product.h"
#include "tests/support/loaded_module.h"
#include "tools/aaxhost/instance.h"
#include "vanta/core/bytes.h"

#include <gtest/gtest.h>

namespace product {
namespace {

using namespace aaxhost;
using testing_support::LoadedModule;
using vanta::fourCC;

using Parameters = AAX_IACFEffectParameters;
using GUI = AAX_IACFEffectGUI;
/// The module's own export, beside the framework's.
using PresetCallback = void (*)(const char* name, const std::uint8_t* blob, std::size_t length,
                                void* userData);

// Drives the AAX module through the HostedProduct interface, so that code written against that
// interface can run on it.
class AAXProduct final : public HostedProduct {
public:
    // Only stores the rate in the controller; the frame limit is not used.
    void start(double sampleRate, int) override { instance_.controller.sampleRate = float(sampleRate); }
    void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) override {
        instance_.render(inputs, outputs, frames);
    }
    void setParameter(int index, double value) override {
        // The module's own list has one more entry in front, so index 0 here is position 1 there.
        // The same shift applies when a value is read.
        const std::string id = instance_.idAt(index + 1);
        call(instance_.parameters(), Parameters::UpdateParameterNormalizedValue, id.c_str(), value, 0);
    }
    double parameter(int index) override { return instance_.value(instance_.idAt(index + 1)); }
    State saveState() override { return instance_.saveState(); }
    bool loadState(const State& state) override { return instance_.loadState(state) == success; }

    bool openEditor(void* parent) override {
        // The window is set before the container is handed over, so the module finds it there from
        // the start.
        view_.window = parent;
        Point size = {};
        return call(instance_.gui(), GUI::SetViewContainer, view_.unknown()) == success &&
               call(instance_.gui(), GUI::GetViewSize, &size) == success && size.horizontal == 930 &&
               size.vertical == 600;
    }
    void closeEditor() override { call(instance_.gui(), GUI::SetViewContainer, nullptr); }

    std::vector<Edit> takeEdits() override {
        // Indexed by the number of the request's kind, so the order must stay that of the host's
        // enumeration.
        constexpr Edit::Kind kinds[] = {Edit::Kind::begin, Edit::Kind::set, Edit::Kind::end};
        std::vector<Edit> edits;
        // The exchange empties the controller's list, so each request is reported once. The ids
        // have to be numeric, or stoi throws.
        for (const AutomationRequest& request : std::exchange(instance_.controller.requests, {}))
            edits.push_back({kinds[int(request.kind)], std::stoi(request.id), request.value});
        return edits;
    }

private:
    // The order matters: the module needs the library's export and the instance needs the module.
    // Destruction runs backwards, so the library goes last.
    LoadedModule dll_{MODULE_AAX_PATH};
    Module module_{dll_.find<ACFRegisterPlugin>("ACFRegisterPlugin")};
    ViewContainer view_{nullptr};
    Instance instance_{module_, 2};
};

// Each test gets its own library and module, declared in the order in which they depend on each
// other.
struct AAXModule : testing::Test {
    LoadedModule dll{MODULE_AAX_PATH};
    Module module{dll.find<ACFRegisterPlugin>("ACFRegisterPlugin")};

    // Fits the entry points that take just the host and return a result, which share the type of
    // ACFStartup.
    Result callWithHost(const char* name) { return dll.find<ACFStartup>(name)(module.host().unknown()); }
};

TEST_F(AAXModule, DescribesQuorel) {
    EXPECT_EQ(module.collection().manufacturer, "Corvex Zazira");
    EXPECT_EQ(module.effect().names, std::vector<std::string>{"Quorel 2"});
    std::vector<TypeID> pluginIDs;
    // The order of the components counts, as the list of ids is compared as a whole. A component
    // without the property makes at() throw.
    for (const Component* component : module.effect().components)
        pluginIDs.push_back(TypeID(component->properties->integers.at(Property::nativePluginID)));
    EXPECT_EQ(pluginIDs, (std::vector{fourCC("@s12"), fourCC("@s22")}));

    const Instance mono(module, 1);
    std::int32_t count = 0;
    call(mono.parameters(), Parameters::GetNumberOfParameters, &count);
    EXPECT_EQ(count, 26);
    // Exactly one report of the latency is expected, not merely a last value of 63.
    EXPECT_EQ(mono.controller.latencies, std::vector{63});
}

TEST_F(AAXModule, AnswersTheFrameworksEntryPoints) {
    std::uint64_t version = 0;
    EXPECT_EQ(dll.find<ACFGetSDKVersion>("ACFGetSDKVersion")(&version), 0);
    EXPECT_EQ(version, sdkVersion2p3p0);
    Object* component = module.host().unknown();
    // Both pointers start out non-null, so the check below proves that the calls cleared them.
    void* factory = component;
    EXPECT_EQ(dll.find<ACFRegisterComponent>("ACFRegisterComponent")(nullptr, 0, &component), 0);
    EXPECT_EQ(dll.find<ACFGetClassFactory>("ACFGetClassFactory")(nullptr, {}, {}, &factory), -20009);
    EXPECT_TRUE(component == nullptr && factory == nullptr);

    EXPECT_EQ(callWithHost("ACFStartup"), 0);
    {
        // The module has to report 2 while this instance and its GUI exist, and 0 after the block
        // has destroyed them.
        Instance instance(module, 2);
        instance.gui();
        EXPECT_EQ(callWithHost("ACFCanUnloadNow"), 2);
    }
    EXPECT_EQ(callWithHost("ACFCanUnloadNow"), 0);
    EXPECT_EQ(callWithHost("ACFShutdown"), 0);
    // Everything the calls above took from the host must have been given back by now.
    EXPECT_EQ(module.host().references(), 0);
}

TEST_F(AAXModule, EveryEnumeratedPresetLoadsAsAChunk) {
    using Presets = std::vector<std::pair<std::string, Instance::State>>;
    Presets presets;
    // The export takes a plain function pointer, so the lambda captures nothing and gets the list
    // as user data. It copies each blob rather than keep the pointer.
    dll.find<void(PresetCallback, void*)>("VantaEnumerateTFX")(
        [](const char* name, const std::uint8_t* blob, std::size_t length, void* list) {
            static_cast<Presets*>(list)->emplace_back(name, Instance::State(blob, blob + length));
        },
        &presets);
    ASSERT_EQ(presets.size(), 25U);
    EXPECT_EQ(presets.back().first, "Vocal Doubler");

    const Instance instance(module, 2);
    std::set<Instance::State> states;
    for (auto& [name, blob] : presets) {
        // The blob starts with its own total length, big-endian.
        EXPECT_EQ(vanta::loadBE<std::uint32_t>(blob.data()), blob.size());
        EXPECT_EQ(vanta::asText(std::span(blob).subspan(8, 16)), "Crvx@s82@s12Vant");
        auto* chunk = reinterpret_cast<ChunkHeader*>(blob.data());
        // The host's header wants the length of the payload alone, in native byte order, so the
        // field is overwritten in this copy before the chunk is passed on.
        chunk->size = std::int32_t(blob.size() - sizeof(ChunkHeader));
        EXPECT_EQ(call(instance.parameters(), Parameters::SetChunk, fourCC("Vant"), chunk), 0) << name;
        states.insert(instance.saveState());
    }
    // A preset that loads without effect, or equals another, would repeat a saved state and leave
    // fewer than 25.
    EXPECT_EQ(states.size(), 25U);
}

} // namespace

// Each call builds a separate product with its own module and instance, which the caller owns.
std::unique_ptr<HostedProduct> hostProduct() {
    return std::make_unique<AAXProduct>();
}

} // namespace product
