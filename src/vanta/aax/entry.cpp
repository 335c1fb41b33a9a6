/*
 * Describes the plug-in to the host, makes its instances, holds the host's services between
 * startup and shutdown, and turns factory presets into blobs. Registration and preset listing each
 * create a client for that one call, whereas an instance keeps the one it is given. Work that
 * creates a client or touches the host's services runs under an `FPGuard`.
 */
#include "vanta/aax/entry.h"

#include "vanta/aax/client.h"
#include "vanta/aax/describe.h"
#include "vanta/core/fp_guard.h"

namespace vanta::aax {
namespace {

/// The process's one hold on the host's services.
class AAX_CHostServices {
public:
    /// The first host stays until a null one lets it go.
    static void set(IACFUnknown* host) {
        // The pointer is cleared first, then the temporary owner destroys the wrapper and with it
        // the references to the host. With nothing held, this does nothing, so a second shutdown
        // has no effect.
        if (host == nullptr)
            Owned<AAX_VHostServices>(std::exchange(services_, nullptr)).reset();
        else if (services_ == nullptr)
            services_ = mallocNew<AAX_VHostServices>(host).release();
    }

private:
    /// Owned, but never destroyed by unloading: the host may be gone by then.
    static inline constinit AAX_VHostServices* services_ = nullptr;
};

/// The header of a `Chunk`, big-endian and with the size of the whole, then the preset's state chunk.
Vec<std::uint8_t> presetBlob(const Client& client, int preset) {
    // Written before the header, whose first word needs the state's size.
    Vec<std::uint8_t> state;
    client.presetBank().writePresetChunk(state, preset);

    const PluginInfo& info = client.info();
    // The length comes from `Chunk`, so a word too many fails to compile. `legalIOs()` must not be
    // empty, because its front entry selects the native ID.
    const std::uint32_t header[sizeof(Chunk) / sizeof(std::uint32_t)] = {
        std::uint32_t(sizeof(Chunk) + state.size()),
        0,
        toInteger(info.vendorUniqueID),
        toInteger(info.pluginUniqueID),
        nativePluginID(info, client.legalIOs().front()),
        stateChunkID,
    };
    Vec<std::uint8_t> blob;
    for (const std::uint32_t word : header)
        appendBE<std::uint32_t>(blob, word);
    blob.append(state);
    return blob;
}

} // namespace

IACFUnknown* createEffectParameters(ClientFactory createClient) {
    const FPGuard guard;
    // `release` leaves no owner behind: the count is 0, and the object lives until a later
    // `Release` brings it back to 0.
    return mallocNew<AAXClient>(createClient()).release();
}

Result registerPlugin(ClientFactory createClient, CreateObjectProc createInstance, IACFUnknown* host,
                      IACFPluginDefinition** definition) {
    const FPGuard guard;
    const ComponentFactory factory(host);
    AAX_VCollection collection(factory);
    // The temporary client is destroyed once the descriptions are made, before the collection is
    // queried.
    if (const Result result = getEffectDescriptions(collection, *createClient(), createInstance);
        result != success)
        return result;
    *definition = query<IACFPluginDefinition>(collection.get()).release();
    // The reference that `query` took now belongs to the caller, so the definition outlives the
    // local `collection`.
    return *definition != nullptr ? success : nullObject;
}

Result registerComponent(IACFUnknown*, std::uint32_t, IACFUnknown** definition) {
    *definition = nullptr;
    return success;
}

Result getClassFactory(IACFUnknown*, const UID&, const UID&, void** factory) {
    *factory = nullptr;
    return unimplemented;
}

Result canUnloadNow() {
    // The count itself is the result, so it reaches 0 only when the last object is destroyed.
    return liveObjects;
}

Result startup(IACFUnknown* host) {
    const FPGuard guard;
    AAX_CHostServices::set(host);
    return success;
}

Result shutdown() {
    return startup(nullptr);
}

Result getSDKVersion(std::uint64_t* version) {
    *version = sdkVersion;
    return success;
}

void enumerateTFX(ClientFactory createClient, PresetCallback callback, void* userData) {
    const FPGuard guard;
    const Owned<Client> client = createClient();
    for (int preset = 0; preset < client->presetBank().count(); ++preset) {
        const Vec<std::uint8_t> blob = presetBlob(*client, preset);
        callback(client->presetBank().name(preset).c_str(), blob.data(), blob.size(), userData);
    }
}

} // namespace vanta::aax
