#pragma once

#include "vanta/clap/abi.h"
#include "vanta/client/client.h"
#include "vanta/core/pinned.h"

namespace vanta::clap {

/// How the plug-in and its preset provider describe themselves to a host, with the texts that they point to.
class Descriptors : Pinned {
public:
    /// Keeps nothing of `client`. An invalid category is fatal.
    explicit Descriptors(const Client& client);

    const clap_plugin_descriptor& plugin() const { return plugin_; }
    const clap_preset_discovery_provider_descriptor& provider() const { return provider_; }

private:
    void listFeatures(const Client& client);

    char id_[128];
    char providerID_[128];
    char name_[128];
    char vendor_[128];
    char url_[256];
    char version_[64];
    const char* features_[8] = {};

    clap_plugin_descriptor plugin_ = {
        clapVersion, id_, name_, vendor_, url_, url_, url_, version_, "No description.", features_,
    };
    clap_preset_discovery_provider_descriptor provider_ = {
        clapVersion,
        providerID_,
        "Vanta preset provider",
        vendor_,
    };
};

} // namespace vanta::clap
