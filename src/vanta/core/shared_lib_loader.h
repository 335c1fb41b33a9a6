#pragma once

#include <optional>

namespace vanta {

/// The base of a table of functions that are looked up in a library at run time, so that the module need not
/// link it. Only the macOS module has such tables. A library that has loaded stays open for good.
class SharedLibLoader {
public:
    /// False, with the library closed again, when it or any of its symbols is missing.
    bool load();

protected:
    constexpr explicit SharedLibLoader(const char* path) : path_(path) {}
    ~SharedLibLoader() = default;

    /// Calls `bind` for each function of the table.
    virtual void loadSymbols() = 0;

    template <class Function>
    void bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name);

    const char* path_;
    void* handle_ = nullptr;
    bool lacksSymbol_ = false;
};

/// The process's one `Loader`. It only ever holds a complete one, so after a failure the next caller tries
/// again. For the host's UI thread.
template <class Loader>
class SharedLibBinding {
public:
    static bool acquire() {
        if (!loader_) {
            if (Loader candidate; candidate.load())
                loader_ = candidate;
        }
        return loader_.has_value();
    }

    /// Only once `acquire` has succeeded.
    static Loader& get() { return *loader_; }

private:
    static inline constinit std::optional<Loader> loader_;
};

} // namespace vanta
