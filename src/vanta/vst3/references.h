#pragma once

#include "vanta/core/memory.h"
#include "vanta/core/pinned.h"
#include "vanta/vst3/abi.h"

#include <atomic>
#include <initializer_list>

namespace vanta::vst3 {

struct Release {
    void operator()(auto* object) const { object->release(); }
};

/// Owns one reference to a counted object.
template <class Interface>
using Ref = std::unique_ptr<Interface, Release>;

/// A further reference to `object`, which may be null.
template <class Interface>
Ref<Interface> share(Interface* object) {
    if (object != nullptr)
        object->addRef();
    return Ref<Interface>(object);
}

/// Null when there is no object, or it lacks the interface.
template <class Interface>
Ref<Interface> query(FUnknown* object) {
    void* found = nullptr;
    if (object == nullptr || object->queryInterface(Interface::iid, &found) != Result::ok)
        return nullptr;
    return Ref<Interface>(static_cast<Interface*>(found));
}

/// The base of a class `Self` whose objects end with their last reference. Create them with `makeCounted`.
template <class Self, class... Interfaces>
class Counted : public Interfaces..., Pinned {
public:
    std::uint32_t addRef() final { return ++references_; }

    std::uint32_t release() final {
        const std::uint32_t left = --references_;
        if (left == 0)
            DestroyFree()(static_cast<Self*>(this));
        return left;
    }

protected:
    /// One of the interfaces that an object answers to.
    struct Offer {
        template <class Interface>
        Offer(Interface* pointer) : iid(Interface::iid), pointer(pointer) {}

        UID iid;
        void* pointer;
    };

    /// For an interface that the object has only once.
    template <class Interface>
    Interface* as() {
        return this;
    }

    Result answerQuery(const UID& wanted, void** out, std::initializer_list<Offer> offers) {
        if (out == nullptr)
            return Result::invalidArgument;
        *out = nullptr;
        for (const Offer& offer : offers) {
            if (offer.iid == wanted) {
                addRef();
                *out = offer.pointer;
                return Result::ok;
            }
        }
        return Result::noInterface;
    }

private:
    friend Self;
    Counted() = default;

    std::atomic<std::uint32_t> references_ = 1;
};

template <class Self, class... Arguments>
Ref<Self> makeCounted(Arguments&&... arguments) {
    return Ref<Self>(mallocNew<Self>(std::forward<Arguments>(arguments)...).release());
}

} // namespace vanta::vst3
