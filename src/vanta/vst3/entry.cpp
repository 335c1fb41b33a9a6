/*
 * Turns a client's `PluginInfo` into the records that a VST3 host reads when it scans the module,
 * and registers them with a new factory. One record describes the vendor, the other the single
 * class, whose ID is derived from the vendor's and the plug-in's own IDs. `makeFactory` joins the
 * two with the function that creates instances. The caller receives the factory's first reference.
 */
#include "vanta/vst3/entry.h"

#include <cstdio>

namespace vanta::vst3 {
namespace {

constexpr std::string_view placeholderHomepage = "https://example.com";
constexpr std::string_view placeholderEmail = "support@example.com";

/// By `PluginCategory`.
constexpr std::string_view subCategories[] = {
    "Fx|Analyzer",     "Fx|Delay",           "Fx|Distortion",    "Fx|Dynamics",      "Fx|EQ",
    "Fx|Spatial",      "Fx|Modulation",      "Fx|Pitch Shift",   "Fx|Reverb",        "Fx",
    "Instrument|Drum", "Instrument|Sampler", "Instrument|Synth", "Instrument|Synth",
};

/// Projects find their plug-ins by this, so it must never change.
UID classID(const PluginInfo& info) {
    // The first two words are the same for every plug-in, so only the vendor and plug-in IDs tell
    // classes apart. A change to either gives a different class.
    return makeUID({0x0B20BA92, 0x0CE0B145, byteSwapped(toInteger(info.vendorUniqueID)),
                    byteSwapped(toInteger(info.pluginUniqueID))});
}

PFactoryInfo describeFactory(const PluginInfo& info) {
    PFactoryInfo record = {};
    fillField(record.vendor, info.vendorName);
    fillField(record.url, info.pluginHomepage.empty() ? placeholderHomepage : info.pluginHomepage);
    fillField(record.email, info.vendorSupportEmail.empty() ? placeholderEmail : info.vendorSupportEmail);
    record.flags = PFactoryInfo::unicode;
    return record;
}

PClassInfo2 describeClass(const PluginInfo& info) {
    const auto category = std::size_t(info.category);
    // The table has 14 entries, so 0 to 13 pass. A negative category would turn into a huge
    // `size_t`, which lets one comparison cover both ends.
    require(category < std::size(subCategories), "the plug-in's category is invalid");
    const PluginVersion& version = info.publicVersion;

    PClassInfo2 record = {};
    record.cid = classID(info);
    record.cardinality = PClassInfo::manyInstances;
    record.classFlags = PClassInfo2::simpleModeSupported;
    fillField(record.category, "Audio Module Class");
    fillField(record.name, info.pluginName);
    fillField(record.subCategories, subCategories[category]);
    fillField(record.vendor, info.vendorName);
    fillField(record.sdkVersion, "VST 3.6.11");
    // `snprintf` cuts a long version short and still ends it with a zero, whereas `fillField`
    // leaves none when the text fills its field.
    std::snprintf(record.version, sizeof record.version, "%d.%d.%d", version.major, version.minor,
                  version.patch);
    return record;
}

} // namespace

Ref<CPluginFactory> makeFactory(const PluginInfo& info, CPluginFactory::CreateFunction create) {
    Ref<CPluginFactory> factory = makeCounted<CPluginFactory>(describeFactory(info));
    factory->registerClass(describeClass(info), create);
    return factory;
}

} // namespace vanta::vst3
