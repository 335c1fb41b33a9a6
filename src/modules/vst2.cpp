#include "quorel/client.h"
#include "vanta/vst2/client.h"

using namespace vanta;

extern "C" [[gnu::visibility("default")]] vst2::AEffect* VSTPluginMain(vst2::Dispatch* hostCallback) {
    return vst2::VSTPluginMainInternal(hostCallback, createClient<quorel::QuorelClient>);
}
