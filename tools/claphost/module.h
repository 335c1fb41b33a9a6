#pragma once

#include "vanta/clap/abi.h"
#include "vanta/core/pinned.h"

#include <string>
#include <vector>

/// A small CLAP host, for the tests and for `quorel-host`.
namespace claphost {

using namespace vanta::clap;

struct PresetEntry {
    std::string name;
    std::string loadKey;

    bool operator==(const PresetEntry&) const = default;
};

/// An initialised plug-in module. It must outlive its instances.
class Module : vanta::Pinned {
public:
    /// Loads a module file. Check `error` afterwards.
    explicit Module(const std::string& path);
    /// A module that is linked into this program.
    explicit Module(const clap_plugin_entry& entry) { start(&entry, ""); }
    ~Module();

    /// Why the module cannot be used; empty when it can.
    const std::string& error() const { return error_; }

    const clap_plugin_entry& entry() const { return *entry_; }
    const clap_plugin_factory& factory() const { return *factory_; }
    /// Of the first plug-in.
    const clap_plugin_descriptor& descriptor() const { return *factory_->get_plugin_descriptor(factory_, 0); }
    /// The presets inside the module that are meant for its first plug-in, as a host's browser discovers
    /// them.
    std::vector<PresetEntry> presets() const;

private:
    void start(const clap_plugin_entry* entry, const std::string& path);

    void* library_ = nullptr;
    const clap_plugin_entry* entry_ = nullptr;
    const clap_plugin_factory* factory_ = nullptr;
    std::string error_;
};

} // namespace claphost
