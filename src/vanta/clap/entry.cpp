/*
 * Answers a host's requests for factories, descriptors and new instances. One object is both CLAP
 * factories by inheritance: find hands out one of its bases, and the host's later calls come back
 * with that base and are led to the member functions. Both create functions check the identifier
 * against the descriptors before they make anything.
 */
#include "vanta/clap/entry.h"

#include "vanta/clap/callback.h"
#include "vanta/clap/client.h"
#include "vanta/clap/preset_provider.h"

namespace vanta::clap {

// The downcast holds because a factory pointer that the host got from find is a base of a
// Factories object.
const Factories& ownerOf(const clap_plugin_factory* factory) {
    return static_cast<const Factories&>(*factory);
}

const Factories& ownerOf(const clap_preset_discovery_factory* factory) {
    return static_cast<const Factories&>(*factory);
}

// The client made here serves as a source for the descriptors, which copy what they need.
// Instances get clients of their own later.
Factories::Factories(ClientFactory createClient)
    : clap_plugin_factory{
          .get_plugin_count = [](const clap_plugin_factory*) { return 1U; },
          .get_plugin_descriptor = guarded<&Factories::factory_get_plugin_descriptor>,
          .create_plugin = guarded<&Factories::factory_create_plugin>,
      },
      clap_preset_discovery_factory{
          .count = [](const clap_preset_discovery_factory*) { return 1U; },
          .get_descriptor = guarded<&Factories::preset_discovery_get_descriptor>,
          .create = guarded<&Factories::preset_discovery_create>,
      },
      createClient_(createClient), descriptors_(*createClient()) {}

const void* Factories::find(const char* factoryID) const {
    const std::string_view wanted = textOf(factoryID);
    if (wanted == id::pluginFactory)
        return static_cast<const clap_plugin_factory*>(this);
    // The cast to the base must come before the conversion to void pointer: the two bases lie at
    // different addresses, and the host reads the result as the table of the factory that it asked
    // for.
    if (wanted == id::presetDiscoveryFactory || wanted == id::presetDiscoveryFactoryDraft)
        return static_cast<const clap_preset_discovery_factory*>(this);
    return nullptr;
}

const clap_plugin_descriptor* Factories::factory_get_plugin_descriptor(std::uint32_t index) const {
    return index == 0 ? &descriptors_.plugin() : nullptr;
}

const clap_plugin* Factories::factory_create_plugin(const clap_host* host, const char* pluginID) const {
    if (host == nullptr || textOf(pluginID) != descriptors_.plugin().id)
        return nullptr;
    // Released from its owner, since the host now holds the instance.
    return &mallocNew<CLAPClient>(createClient_(), *host, descriptors_.plugin()).release()->get_clap_plugin();
}

const clap_preset_discovery_provider_descriptor*
Factories::preset_discovery_get_descriptor(std::uint32_t index) const {
    return index == 0 ? &descriptors_.provider() : nullptr;
}

const clap_preset_discovery_provider*
Factories::preset_discovery_create(const clap_preset_discovery_indexer* indexer,
                                   const char* providerID) const {
    if (indexer == nullptr || textOf(providerID) != descriptors_.provider().id)
        return nullptr;
    return &mallocNew<CLAPPresetProvider>(createClient_(), *indexer, descriptors_).release()->provider();
}

} // namespace vanta::clap
