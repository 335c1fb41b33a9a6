#pragma once

#include "vanta/core/pinned.h"

namespace testing_support {

/// A DLL or shared object, loaded for as long as this object lives.
class LoadedModule : vanta::Pinned {
public:
    /// Ends the test program when the file cannot be loaded.
    explicit LoadedModule(const char* path);
    ~LoadedModule();

    /// Null when the module exports no such function.
    template <class Function>
    Function* find(const char* name) const {
        return reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name) const;

    void* handle_;
};

} // namespace testing_support
