/*
 * Opens the library and has loadSymbols look up each function through findSymbol; one null address
 * is enough to close it again.
 */
#include "vanta/core/shared_lib_loader.h"

#include <utility>

#include <dlfcn.h>

namespace vanta {

bool SharedLibLoader::load() {
    handle_ = dlopen(path_, RTLD_NOW);
    if (!handle_)
        return false;
    // Clears what an earlier failed attempt left behind.
    lacksSymbol_ = false;
    loadSymbols();
    if (lacksSymbol_)
        dlclose(std::exchange(handle_, nullptr));
    return !lacksSymbol_;
}

void* SharedLibLoader::findSymbol(const char* name) {
    void* const address = dlsym(handle_, name);
    lacksSymbol_ |= address == nullptr;
    return address;
}

} // namespace vanta
