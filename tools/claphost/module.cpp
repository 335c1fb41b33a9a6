/*
 * Drives a CLAP module from the host's side, whether it comes from a file or is linked into the
 * program. Both ways go through `start`, which initialises the entry and asks it for the plug-in
 * factory; `error` has to be empty before the accessors or `presets` are used, because they follow
 * those pointers unchecked. `presets` plays the host in a discovery session: C callbacks find
 * their way back to one `Discovery` on its stack through the data pointers of the indexer and the
 * receiver.
 */
#include "tools/claphost/module.h"

#include <dlfcn.h>

namespace claphost {
namespace {

using Indexer = clap_preset_discovery_indexer;
using Receiver = clap_preset_discovery_metadata_receiver;

/// What a provider has declared so far.
struct Discovery {
    // Set before the session starts; `add_plugin_id` compares against it.
    std::string pluginID;
    bool hasPresetsInside = false;
    // Held back until a plug-in ID matches, since a preset is announced before the plug-ins it is
    // for.
    PresetEntry begun;
    std::vector<PresetEntry> presets;
};

// The result points to `discovery`, which must therefore stay in place for as long as a provider
// may call back.
Indexer indexerFor(Discovery& discovery) {
    return {
        .clap_version = clapVersion,
        .name = "claphost",
        .vendor = "",
        .url = "",
        .version = "",
        .indexer_data = &discovery,
        .declare_filetype = [](auto...) { return true; },
        .declare_location =
            [](const Indexer* self, const clap_preset_discovery_location* location) {
                // Accumulates, so a later location of another kind does not undo an earlier match.
                static_cast<Discovery*>(self->indexer_data)->hasPresetsInside |=
                    location->kind == LocationKind::plugin;
                return true;
            },
        .declare_soundpack = [](auto...) { return true; },
        .get_extension = [](auto...) -> const void* { return nullptr; },
    };
}

Receiver receiverFor(Discovery& discovery) {
    constexpr auto ignore = [](auto...) {};
    return {
        .receiver_data = &discovery,
        .on_error = ignore,
        .begin_preset =
            [](const Receiver* self, const char* name, const char* loadKey) {
                // Copies both texts into strings, so the provider's pointers need not outlast the
                // call.
                static_cast<Discovery*>(self->receiver_data)->begun = {name, loadKey};
                return true;
            },
        .add_plugin_id =
            [](const Receiver* self, const clap_universal_plugin_id* plugin) {
                Discovery& found = *static_cast<Discovery*>(self->receiver_data);
                // The `std::string` on one side of each comparison makes it compare text, not
                // addresses.
                if (plugin->abi == std::string("clap") && plugin->id == found.pluginID)
                    found.presets.push_back(found.begun);
            },
        .set_soundpack_id = ignore,
        .set_flags = ignore,
        .add_creator = ignore,
        .set_description = ignore,
        .set_timestamps = ignore,
        .add_feature = ignore,
        .add_extra_info = ignore,
    };
}

} // namespace

Module::Module(const std::string& path) {
    // Without a slash, dlopen would search the system's libraries instead of the working folder.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // `RTLD_NOW` makes an unresolved symbol fail here, where `dlerror` can explain it, and not at
    // some later call.
    library_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr)
        error_ = dlerror();
    else
        start(static_cast<const clap_plugin_entry*>(dlsym(library_, "clap_entry")), path);
}

Module::~Module() {
    // The entry's code lies inside the library, so `deinit` has to come before `dlclose`. A linked
    // module has no library and only needs the first step.
    if (entry_ != nullptr)
        entry_->deinit();
    if (library_ != nullptr)
        dlclose(library_);
}

void Module::start(const clap_plugin_entry* entry, const std::string& path) {
    if (entry != nullptr && entry->init(path.c_str())) {
        // Set only after `init` succeeded, so that the destructor never calls `deinit` without it.
        entry_ = entry;
        factory_ = static_cast<const clap_plugin_factory*>(entry->get_factory(id::pluginFactory));
    }
    // A missing entry, a failed `init` and a missing factory all leave `factory_` null and end in
    // this one message.
    if (factory_ == nullptr || factory_->get_plugin_count(factory_) == 0)
        error_ = path + " holds no CLAP plug-in";
}

std::vector<PresetEntry> Module::presets() const {
    const auto* factory =
        static_cast<const clap_preset_discovery_factory*>(entry_->get_factory(id::presetDiscoveryFactory));
    if (factory == nullptr || factory->count(factory) == 0)
        return {};

    Discovery discovery;
    discovery.pluginID = descriptor().id;
    const Indexer indexer = indexerFor(discovery);
    const Receiver receiver = receiverFor(discovery);
    // Asks the first provider only. The indexer and the receiver are locals declared before it, so
    // they are still alive when it is destroyed.
    const auto* provider = factory->create(factory, &indexer, factory->get_descriptor(factory, 0)->id);
    if (provider == nullptr)
        return {};
    // `init` is what calls `declare_location`, so the flag means nothing until it has returned.
    // Presets inside the plug-in have no path, hence the null location.
    if (provider->init(provider) && discovery.hasPresetsInside)
        provider->get_metadata(provider, LocationKind::plugin, nullptr, &receiver);
    provider->destroy(provider);
    return discovery.presets;
}

} // namespace claphost
