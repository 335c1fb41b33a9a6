#pragma once

#include "vanta/clap/descriptors.h"

namespace vanta::clap {

/// Lists the factory presets for a host's browser. A preset's load key is its index in decimal.
class CLAPPresetProvider {
public:
    /// The object ends when the host calls the record's `destroy`.
    CLAPPresetProvider(Owned<Client> client, const clap_preset_discovery_indexer& indexer,
                       const Descriptors& descriptors);

    const clap_preset_discovery_provider& provider() const { return provider_; }

private:
    bool init();
    void destroy();
    bool get_metadata(LocationKind kind, const char* location,
                      const clap_preset_discovery_metadata_receiver* receiver);

    UncheckedMutex lock_;
    Owned<Client> client_;
    const clap_preset_discovery_indexer& indexer_;
    clap_universal_plugin_id pluginID_;
    clap_preset_discovery_provider provider_;
};

inline CLAPPresetProvider& ownerOf(const clap_preset_discovery_provider* provider) {
    return *static_cast<CLAPPresetProvider*>(provider->provider_data);
}

} // namespace vanta::clap
