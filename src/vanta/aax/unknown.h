#pragma once

#include "vanta/aax/abi.h"
#include "vanta/core/memory.h"
#include "vanta/core/pinned.h"

#include <atomic>

namespace vanta::aax {

struct ReleaseReference {
    void operator()(IACFUnknown* object) const { object->Release(); }
};

/// One counted reference to an object on either side of the interface.
template <class Interface>
using Reference = std::unique_ptr<Interface, ReleaseReference>;

/// Null when `object` is, or when it lacks the interface.
template <class Interface>
Reference<Interface> query(IACFUnknown* object) {
    void* found = nullptr;
    if (object == nullptr || object->QueryInterface(iid<Interface>, &found) != success)
        return nullptr;
    return Reference<Interface>(static_cast<Interface*>(found));
}

/// How many of the objects that the module has handed out still live.
inline constinit std::atomic<std::int32_t> liveObjects = 0;

/// The base of every object that is handed to the host. It is made with `mallocNew` and starts with no
/// reference; releasing the last one destroys it. `Interface` is or derives from each of `OlderInterfaces`.
template <class Interface, class... OlderInterfaces>
class CACFUnknown : public Interface, Pinned {
public:
    /// Declared below `Interface`, so its slots come after those that the host knows.
    virtual ~CACFUnknown() { --liveObjects; }

    Result QueryInterface(const UID& wanted, void** out) final {
        const bool isPublished = ((wanted == iid<Interface>) || ... || (wanted == iid<OlderInterfaces>));
        if (!isPublished && wanted != iid<IACFUnknown>) {
            *out = nullptr;
            return noInterface;
        }
        *out = isPublished ? static_cast<IACFUnknown*>(this) : &inner_;
        AddRef();
        return success;
    }

    std::uint32_t AddRef() final { return std::uint32_t(++references_); }

    std::uint32_t Release() final {
        const std::int32_t left = --references_;
        if (left == 0)
            DestroyFree()(this);
        return std::uint32_t(left);
    }

protected:
    CACFUnknown() { ++liveObjects; }

private:
    /// The object's identity: what the root identifier is answered with.
    struct PrivateUnknown final : IACFUnknown {
        explicit PrivateUnknown(IACFUnknown& outerObject) : outer(outerObject) {}

        Result QueryInterface(const UID& wanted, void** out) override {
            return outer.QueryInterface(wanted, out);
        }
        std::uint32_t AddRef() override { return outer.AddRef(); }
        std::uint32_t Release() override { return outer.Release(); }

        IACFUnknown& outer;
    };

    std::atomic<std::int32_t> references_ = 0;
    PrivateUnknown inner_{*this};
};

} // namespace vanta::aax
