#include "quorel/client.h"
#include "vanta/aax/entry.h"

using namespace vanta::aax;

constexpr vanta::ClientFactory createQuorel = vanta::createClient<quorel::QuorelClient>;

extern "C" {

Result ACFRegisterPlugin(IACFUnknown* host, IACFPluginDefinition** definition) {
    return registerPlugin<createQuorel>(host, definition);
}

Result ACFRegisterComponent(IACFUnknown* host, std::uint32_t index, IACFUnknown** definition) {
    return registerComponent(host, index, definition);
}

Result ACFGetClassFactory(IACFUnknown* host, const UID& classID, const UID& wanted, void** factory) {
    return getClassFactory(host, classID, wanted, factory);
}

Result ACFCanUnloadNow(IACFUnknown* /*host*/) {
    return canUnloadNow();
}

Result ACFStartup(IACFUnknown* host) {
    return startup(host);
}

Result ACFShutdown(IACFUnknown* /*host*/) {
    return shutdown();
}

Result ACFGetSDKVersion(std::uint64_t* version) {
    return getSDKVersion(version);
}

void VantaEnumerateTFX(PresetCallback callback, void* userData) {
    enumerateTFX(createQuorel, callback, userData);
}

} // extern "C"
