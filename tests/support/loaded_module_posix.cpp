/*
 * Wraps the dynamic loader; a failed load ends the program in the constructor, so the other
 * methods can rely on the handle.
 */
#include "tests/support/loaded_module.h"

#include "vanta/core/fatal.h"

#include <dlfcn.h>

namespace testing_support {

LoadedModule::LoadedModule(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        vanta::fatalError(dlerror());
}

LoadedModule::~LoadedModule() {
    dlclose(handle_);
}

void* LoadedModule::findSymbol(const char* name) const {
    return dlsym(handle_, name);
}

} // namespace testing_support
