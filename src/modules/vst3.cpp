#include "quorel/client.h"
#include "vanta/vst3/entry.h"

using namespace vanta;

#pragma GCC visibility push(default)
extern "C" {

vst3::IPluginFactory* GetPluginFactory() {
    return vst3::GetPluginFactoryInternal<createClient<quorel::QuorelClient>>();
}

// What the hosts of Windows, of macOS and of Linux call after loading and before unloading a module.
// clang-format off
bool InitDll() { return true; }
bool ExitDll() { return true; }
bool bundleEntry(void* /*bundle*/) { return true; }
bool bundleExit() { return true; }
bool ModuleEntry(void* /*library*/) { return true; }
bool ModuleExit() { return true; }
// clang-format on

} // extern "C"
#pragma GCC visibility pop
