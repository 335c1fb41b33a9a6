#pragma once

#include "vanta/aax/abi.h"
#include "vanta/core/fatal.h"
#include "vanta/core/pinned.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

/// A stand-in for an AAX host, for the tests. It shares the plug-in's declarations, so it shows that the
/// adapter behaves as intended, and not that those declarations are right.
namespace aaxhost {

using namespace vanta::aax;

/// An object of the host's. It lives as long as its owner likes, and ends the program when the plug-in
/// releases it too often or still holds it then.
template <class Main, class... Others>
class HostObject : public Main, public Others..., vanta::Pinned {
public:
    HostObject() {
        offer<IACFUnknown>(unknown());
        offer<Main>(this);
        (offer<Others>(this), ...);
    }
    virtual ~HostObject() {
        vanta::require(references_ == 0, "the plug-in has kept a reference to the host");
    }

    IACFUnknown* unknown() { return static_cast<Main*>(this); }
    int references() const { return references_; }

    /// Answers queries for `Interface` with `object`.
    template <class Interface>
    void offer(Interface* object) {
        offers_.push_back({iid<Interface>, object});
    }
    template <class Interface>
    void withdraw() {
        std::erase_if(offers_, [](const Offer& offer) { return offer.id == iid<Interface>; });
    }

    Result QueryInterface(const UID& wanted, void** out) final {
        const auto found = std::ranges::find(offers_, wanted, &Offer::id);
        *out = found != offers_.end() ? found->object : nullptr;
        if (*out == nullptr)
            return noInterface;
        found->object->AddRef();
        return success;
    }
    std::uint32_t AddRef() final { return std::uint32_t(++references_); }
    std::uint32_t Release() final {
        vanta::require(references_ > 0, "the plug-in has released a reference that it did not hold");
        return std::uint32_t(--references_);
    }

private:
    struct Offer {
        UID id;
        IACFUnknown* object;
    };

    std::vector<Offer> offers_;
    std::atomic<int> references_ = 0;
};

struct HostString final : AAX_IString {
    std::string text;

    explicit HostString(std::string initial = {}) : text(std::move(initial)) {}

    void destructorSlot() override {
        vanta::require(false, "the plug-in has destroyed a text of the host's");
    }
    std::uint32_t Length() const override { return std::uint32_t(text.size()); }
    std::uint32_t MaxLength() const override { return UINT32_MAX; }
    const char* Get() const override { return text.c_str(); }
    void Set(const char* newText) override { text = newText; }
};

/// Stores what the plug-in has said and tells it that all is well.
template <class Place, class Value>
Result keep(Place& place, Value value) {
    place = std::move(value);
    return success;
}

template <class Element, class Value>
Result append(std::vector<Element>& list, Value value) {
    list.push_back(std::move(value));
    return success;
}

} // namespace aaxhost
