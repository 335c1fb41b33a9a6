/*
 * Lets a host index the factory presets without a plug-in instance. init declares one file type
 * and one location, the plug-in itself; get_metadata then lists the client's bank for that
 * location. The provider owns its client and frees itself in destroy.
 */
#include "vanta/clap/preset_provider.h"

#include "vanta/clap/callback.h"

#include <string>

namespace vanta::clap {
namespace {

constexpr clap_preset_discovery_filetype fileType = {"Vanta CLAP chunk", "Vanta factory preset format",
                                                     "patch"};
constexpr clap_preset_discovery_location factoryLocation = {presetIsFactoryContent, "Factory presets",
                                                            LocationKind::plugin, nullptr};

} // namespace

// The provider keeps pointers into the descriptors, for its own description and for the plug-in's
// identifier, so they must outlive it.
CLAPPresetProvider::CLAPPresetProvider(Owned<Client> client, const clap_preset_discovery_indexer& indexer,
                                       const Descriptors& descriptors)
    : client_(std::move(client)), indexer_(indexer), pluginID_{"clap", descriptors.plugin().id},
      provider_{
          .desc = &descriptors.provider(),
          .provider_data = this,
          .init = guarded<&CLAPPresetProvider::init>,
          .destroy = guarded<&CLAPPresetProvider::destroy>,
          .get_metadata = guarded<&CLAPPresetProvider::get_metadata>,
          .get_extension = [](const clap_preset_discovery_provider*, const char*) -> const void* {
              return nullptr;
          },
      } {}

bool CLAPPresetProvider::init() {
    const ScopedLock lock(lock_);
    indexer_.declare_filetype(&indexer_, &fileType);
    indexer_.declare_location(&indexer_, &factoryLocation);
    return true;
}

// The host's last call: the object is gone once this returns, so nothing may touch a member
// afterwards.
void CLAPPresetProvider::destroy() {
    DestroyFree()(this);
}

bool CLAPPresetProvider::get_metadata(LocationKind kind, const char* /*location*/,
                                      const clap_preset_discovery_metadata_receiver* receiver) {
    if (kind != LocationKind::plugin)
        return false;
    const ScopedLock lock(lock_);
    const PresetBank& bank = client_->presetBank();
    for (int i = 0; i < bank.count(); ++i) {
        // The load key is the preset's index in the bank, so the third preset gets "2". A receiver
        // that returns false ends the listing early, which still counts as success.
        if (!receiver->begin_preset(receiver, bank.name(i).c_str(), std::to_string(i).c_str()))
            break;
        // These calls describe the preset begun just before, so they have to follow begin_preset.
        receiver->add_plugin_id(receiver, &pluginID_);
        receiver->set_flags(receiver, presetIsFactoryContent);
    }
    return true;
}

} // namespace vanta::clap
