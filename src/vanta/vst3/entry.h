#pragma once

#include "vanta/core/fp_guard.h"
#include "vanta/vst3/client.h"
#include "vanta/vst3/factory.h"

namespace vanta::vst3 {

/// A factory of the one class that `info` describes.
Ref<CPluginFactory> makeFactory(const PluginInfo& info, CPluginFactory::CreateFunction create);

template <ClientFactory createClient>
FUnknown* createVST3Client(void* /*context*/) {
    const FPGuard guard;
    return makeCounted<VST3Client>(createClient()).release()->unknown();
}

/// The exported `GetPluginFactory` of a module that serves one kind of client. The caller owns one reference.
template <ClientFactory createClient>
IPluginFactory* GetPluginFactoryInternal() {
    const FPGuard guard;
    if (gPluginFactory != nullptr)
        gPluginFactory->addRef();
    else
        gPluginFactory = makeFactory(createClient()->info(), createVST3Client<createClient>).release();
    return gPluginFactory;
}

} // namespace vanta::vst3
