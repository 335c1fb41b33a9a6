#pragma once

#include "vanta/clap/descriptors.h"
#include "vanta/core/fp_guard.h"

#include <type_traits>

namespace vanta::clap {

/// A module's two factories, of plug-in instances and of preset providers. Nothing in it changes after it has
/// been made, so hosts may call it from any number of threads.
class Factories : clap_plugin_factory, clap_preset_discovery_factory {
public:
    explicit Factories(ClientFactory createClient);

    /// The factory of that identifier, or null.
    const void* find(const char* factoryID) const;

private:
    friend const Factories& ownerOf(const clap_plugin_factory* factory);
    friend const Factories& ownerOf(const clap_preset_discovery_factory* factory);

    const clap_plugin_descriptor* factory_get_plugin_descriptor(std::uint32_t index) const;
    const clap_plugin* factory_create_plugin(const clap_host* host, const char* pluginID) const;
    const clap_preset_discovery_provider_descriptor*
    preset_discovery_get_descriptor(std::uint32_t index) const;
    const clap_preset_discovery_provider*
    preset_discovery_create(const clap_preset_discovery_indexer* indexer, const char* providerID) const;

    ClientFactory createClient_;
    Descriptors descriptors_;
};

static_assert(std::is_trivially_destructible_v<Factories>, "unloading the module has nothing to release");

/// The value of the exported `clap_entry` for a module that serves one kind of client.
template <ClientFactory createClient>
constexpr clap_plugin_entry entryFor = {
    .clap_version = clapVersion,
    .init = [](const char*) { return true; },
    .deinit = [] {},
    .get_factory =
        [](const char* factoryID) {
            const FPGuard guard;
            // Made on first use, not when the module is loaded.
            static const Factories factories(createClient);
            return factories.find(factoryID);
        },
};

} // namespace vanta::clap
