#pragma once

#include "tools/aaxhost/interface.h"
#include "vanta/core/fatal.h"
#include "vanta/core/pinned.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// A stand-in for an AAX host, for the tests. It declares its side of the interface on its own
/// (`interface.h`), so that it shows both that the adapter behaves as intended and that it sits where a
/// real host looks for it.
namespace aaxhost {

template <class Owner>
struct Face;

namespace detail {

template <class>
struct MemberOf;
template <class Class, class R, class... A>
struct MemberOf<R (Class::*)(A...)> {
    using Owner = Class;
    using Signature = R(A...);
};

template <class Owner, auto operation, class R, class... A>
R forward(Object* self, A... arguments) {
    using Declaring = typename MemberOf<decltype(operation)>::Owner;
    Declaring& owner = *static_cast<Face<Owner>*>(self)->owner;
    return (owner.*operation)(arguments...);
}

[[noreturn]] void unexpectedCall(const char* interface, std::size_t slot);

template <class Interface, std::size_t slot>
void unexpected() {
    unexpectedCall(Interface::name, slot);
}

} // namespace detail

/// The table of one interface of the host's, for objects of `Owner`. An operation that the host does not
/// offer ends the program, naming its slot.
template <class Owner, class Interface>
class Table {
public:
    Table() {
        [this]<std::size_t... slot>(std::index_sequence<slot...>) {
            operations_ = {&detail::unexpected<Interface, slot>...};
        }(std::make_index_sequence<Interface::size>());
        if constexpr (std::is_base_of_v<IACFUnknown, Interface>) {
            put<&Owner::QueryInterface>(IACFUnknown::QueryInterface);
            put<&Owner::AddRef>(IACFUnknown::AddRef);
            put<&Owner::Release>(IACFUnknown::Release);
        }
    }

    /// Answers `slot` with `operation` of the owner, which must take what the slot passes.
    template <auto operation, class R, class... A>
    Table& put(Slot<R(A...)> slot) {
        static_assert(std::is_same_v<typename detail::MemberOf<decltype(operation)>::Signature, R(A...)>);
        operations_.at(slot.index) = reinterpret_cast<Operation>(&detail::forward<Owner, operation, R, A...>);
        return *this;
    }

    const Operation* data() const { return operations_.data(); }

private:
    std::array<Operation, Interface::size> operations_;
};

/// What the plug-in gets as one interface of an object of the host's.
template <class Owner>
struct Face : Object {
    Owner* owner;
};

/// An object of the host's. It lives as long as its owner likes, and ends the program when the plug-in
/// releases it too often or still holds it then.
class HostObject : vanta::Pinned {
public:
    HostObject() = default;
    ~HostObject() { vanta::require(references_ == 0, "the plug-in has kept a reference to the host"); }

    /// The object's first interface.
    Object* unknown() const { return offers_.front().object; }
    int references() const { return references_; }

    /// Answers queries for `id` with `object`.
    void offer(const Uid& id, Object* object) { offers_.push_back({id, object}); }
    void withdraw(const Uid& id) {
        std::erase_if(offers_, [&](const Offer& offer) { return offer.id == id; });
    }

    Result QueryInterface(const Uid& wanted, void** out);
    std::uint32_t AddRef() { return std::uint32_t(++references_); }
    std::uint32_t Release();

private:
    struct Offer {
        Uid id;
        Object* object;
    };

    std::vector<Offer> offers_;
    std::atomic<int> references_ = 0;
};

/// A text of the host's, which the plug-in only borrows.
class HostString final : vanta::Pinned {
public:
    std::string text;

    explicit HostString(std::string initial = {});

    /// As the plug-in gets it.
    Object* object() { return &face_; }

    std::uint32_t Length() { return std::uint32_t(text.size()); }
    std::uint32_t MaxLength() { return UINT32_MAX; }
    const char* Get() { return text.c_str(); }
    void Set(const char* newText) { text = newText; }
    Object* AssignText(const char* newText);
    Object* AssignString(const Object& other);

private:
    static const Table<HostString, AAX_IString>& table();

    Face<HostString> face_;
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

/// Ends the program unless the plug-in has accepted a call that it must accept.
void requireSuccess(Result result);

} // namespace aaxhost
