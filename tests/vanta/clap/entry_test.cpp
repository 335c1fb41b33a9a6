/*
 * Loads the CLAP module as a host would and checks what it offers before and around a plugin
 * instance: factories, descriptor, creation, preset discovery and extensions. The tests go through
 * the C function tables, and calls the plugin makes back are read from a recording Host.
 */
#include "tests/vanta/clap/hosted.h"

namespace {

using namespace testing_support;
using namespace vanta;
using Texts = std::vector<std::string>;

template <class Plugin>
Texts featuresOf() {
    const ModuleOf<Plugin> loaded;
    Texts features;
    // The list ends with a null pointer. The strings are copied because the module they came from
    // is gone once this function returns.
    for (const char* const* feature = loaded.module.descriptor().features; *feature != nullptr; ++feature)
        features.emplace_back(*feature);
    return features;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own loaded `module`.
struct Entry : testing::Test, ModuleOf<GainClient> {};

TEST_F(Entry, OffersItsFactoriesByExactIdentifier) {
    const auto find = module.entry().get_factory;
    EXPECT_NE(find("clap.plugin-factory"), nullptr);
    EXPECT_NE(find("clap.preset-discovery-factory/2"), nullptr);
    // The draft identifier has to lead to the very same factory, not to a second one.
    EXPECT_EQ(find("clap.preset-discovery-factory/draft-2"), find("clap.preset-discovery-factory/2"));
    // The cast is needed so that all the elements of the list have one type.
    for (const char* other : {"clap.plugin-factory/2", "clap.plugin", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(find(other), nullptr);
}

TEST_F(Entry, DescribesThePlugin) {
    const clap_plugin_descriptor& d = module.descriptor();
    EXPECT_EQ((Texts{d.id, d.name, d.vendor, d.support_url, d.version, d.description}),
              (Texts{"example.test.gain", "Test Gain", "Test Vendor", "https://test.example", "10.2.33",
                     "No description."}));
    EXPECT_EQ(module.factory().get_plugin_descriptor(&module.factory(), 1), nullptr);

    // Only the layouts differ from GainClient, which shows that the "mono" and "stereo" features
    // are derived from them.
    struct MonoEffect : GainClient {
        Vec<LegalIO> buildLegalIO() const override { return {{1, 1}}; }
    };
    EXPECT_EQ(featuresOf<GainClient>(), (Texts{"audio-effect", "stereo", "utility"}));
    EXPECT_EQ(featuresOf<MonoEffect>(), (Texts{"audio-effect", "mono", "utility"}));
    EXPECT_EQ(featuresOf<SynthClient>(), (Texts{"instrument", "stereo"}));
}

TEST_F(Entry, CallsTheHostOnlyFromInitOn) {
    // Only the draft name of preset loading is on offer here. The calls expected from init ask for
    // the current name first and then for the draft.
    Host host({.extensions = {"clap.preset-load.draft/2"}});
    const clap_plugin_factory* factory = &module.factory();
    // One letter too many in the ID must be refused before any client is constructed, as the next
    // check shows.
    EXPECT_EQ(factory->create_plugin(factory, &host.record(), "example.test.gainx"), nullptr);
    EXPECT_EQ(GainClient::newest(), nullptr);

    const clap_plugin* plugin = factory->create_plugin(factory, &host.record(), "example.test.gain");
    // Creating the plugin must leave the host alone. The lookups belong to init, and their order
    // is part of the expected text.
    EXPECT_EQ(host.takeCalls(), "");
    ASSERT_TRUE(plugin->init(plugin));
    EXPECT_EQ(host.takeCalls(), "find clap.gui, find clap.latency, find clap.params, find clap.tail, "
                                "find clap.preset-load/2, find clap.preset-load.draft/2");
    plugin->destroy(plugin);
    EXPECT_EQ(GainClient::newest(), nullptr);
}

TEST_F(Entry, ListsTheFactoryPresets) {
    EXPECT_EQ(module.presets(), (std::vector<PresetEntry>{{"Default", "0"}, {"Loud", "1"}, {"Off", "2"}}));

    const auto* factory = static_cast<const clap_preset_discovery_factory*>(
        module.entry().get_factory(id::presetDiscoveryFactory));
    // The indexer has no callbacks set. Creation takes the provider's own ID, which ends in
    // ".factory", so the plugin's ID is refused.
    const clap_preset_discovery_indexer indexer = {};
    EXPECT_EQ(factory->get_descriptor(factory, 1), nullptr);
    EXPECT_EQ(factory->create(factory, &indexer, "example.test.gain"), nullptr);

    int begun = 0;
    // All callbacks but begin_preset stay null. Once that one has returned false, the provider
    // must neither call the others nor go on to the next preset.
    clap_preset_discovery_metadata_receiver refusing = {};
    refusing.receiver_data = &begun;
    // A lambda can only become a C function pointer without captures, so the counter travels
    // through receiver_data.
    refusing.begin_preset = [](auto* self, const char*, const char*) {
        ++*static_cast<int*>(self->receiver_data);
        return false;
    };
    const auto* provider = factory->create(factory, &indexer, "example.test.gain.factory");
    EXPECT_FALSE(provider->get_metadata(provider, LocationKind::file, "/", &refusing));
    EXPECT_TRUE(provider->get_metadata(provider, LocationKind::plugin, nullptr, &refusing));
    // One call in total: the request for a file was turned down before reaching the receiver, and
    // the second stopped after the first of three presets, yet still counts as a success.
    EXPECT_EQ(begun, 1);
    provider->destroy(provider);
}

TEST(Extensions, AreOfferedWhereTheyApply) {
    const Hosted<GainClient> plain;
    for (const char* name : {"clap.params", "clap.audio-ports", "clap.latency", "clap.state",
                             "clap.preset-load/2", "clap.preset-load.draft/2",
                             "clap.configurable-audio-ports/1", "clap.configurable-audio-ports.draft1"})
        EXPECT_NE(plain.extension<void>(name), nullptr) << name;
    // GainClient has neither an editor nor note ports, so those names must give null here, while
    // the two clients below provide them.
    for (const char* name : {"clap.gui", "clap.note-ports", "clap.tail", ""})
        EXPECT_EQ(plain.extension<void>(name), nullptr) << name;
    EXPECT_NE(Hosted<EditorClient>().extension<void>("clap.gui"), nullptr);
    EXPECT_NE(Hosted<MidiClient>().extension<void>("clap.note-ports"), nullptr);
}

} // namespace
