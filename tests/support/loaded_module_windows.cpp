/*
 * Keeps a dynamic library loaded for as long as the object lives; pointers from findSymbol hold
 * until the destructor frees it, and a load that fails goes to fatalError.
 */
#include "tests/support/loaded_module.h"

#include "vanta/core/fatal.h"

#include <string>
#include <windows.h>

namespace testing_support {

LoadedModule::LoadedModule(const char* path) : handle_(LoadLibraryA(path)) {
    if (!handle_)
        vanta::fatalError(("cannot load " + std::string(path)).c_str());
}

LoadedModule::~LoadedModule() {
    FreeLibrary(static_cast<HMODULE>(handle_));
}

void* LoadedModule::findSymbol(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

} // namespace testing_support
