#pragma once

#include "vanta/aax/abi.h"
#include "vanta/client/client.h"

// What a module's exports do.
namespace vanta::aax {

/// A new instance, with no reference yet.
IACFUnknown* createEffectParameters(ClientFactory createClient);

Result registerPlugin(ClientFactory createClient, CreateObjectProc createInstance, IACFUnknown* host,
                      IACFPluginDefinition** definition);

/// Describes the plug-in to a new collection of the host's, and hands that back as `definition`.
template <ClientFactory createClient>
Result registerPlugin(IACFUnknown* host, IACFPluginDefinition** definition) {
    return registerPlugin(
        createClient, [] { return createEffectParameters(createClient); }, host, definition);
}

/// The module has no components or classes beside its plug-in.
Result registerComponent(IACFUnknown* host, std::uint32_t index, IACFUnknown** definition);
Result getClassFactory(IACFUnknown* host, const UID& classID, const UID& wanted, void** factory);

/// The number of objects that the host still holds.
Result canUnloadNow();
/// Holds the host's services until `shutdown`, or until it is called again without a host.
Result startup(IACFUnknown* host);
Result shutdown();
Result getSDKVersion(std::uint64_t* version);

/// The name and the blob are valid only during the call.
using PresetCallback = void (*)(const char* name, const std::uint8_t* blob, std::size_t length,
                                void* userData);

/// Hands over each factory preset, in bank order, as the content of a preset file.
void enumerateTFX(ClientFactory createClient, PresetCallback callback, void* userData);

} // namespace vanta::aax
