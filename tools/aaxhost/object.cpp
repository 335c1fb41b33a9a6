/*
 * Implements what the plug-in reaches through the host's tables: interface queries, reference
 * counts and borrowed text. A successful query adds a reference that `Release` takes back, and a
 * call outside the rules ends the program.
 */
#include "tools/aaxhost/object.h"

#include <cstdio>

namespace aaxhost {

void detail::unexpectedCall(const char* interface, std::size_t slot) {
    std::fprintf(stderr, "the plug-in has called slot %zu of %s, which this host does not offer\n", slot,
                 interface);
    vanta::fatalError("an operation that the host does not offer");
}

Result HostObject::QueryInterface(const Uid& wanted, void** out) {
    const auto found = std::ranges::find(offers_, wanted, &Offer::id);
    *out = found != offers_.end() ? found->object : nullptr;
    if (*out == nullptr)
        return noInterface;
    // This reference belongs to the caller, who must release it before the host's object is
    // destroyed.
    call(found->object, IACFUnknown::AddRef);
    return success;
}

std::uint32_t HostObject::Release() {
    // Checked first, since a decrement at zero would return 4294967295.
    vanta::require(references_ > 0, "the plug-in has released a reference that it did not hold");
    return std::uint32_t(--references_);
}

HostString::HostString(std::string initial) : text(std::move(initial)), face_{{table().data()}, this} {}

Object* HostString::AssignText(const char* newText) {
    text = newText;
    return &face_;
}

Object* HostString::AssignString(const Object& other) {
    // Read through the table, as the other text may be the plug-in's own. `call` takes no const
    // object, hence the cast.
    text = call(const_cast<Object*>(&other), AAX_IString::Get);
    return &face_;
}

const Table<HostString, AAX_IString>& HostString::table() {
    // Built on first use and shared by all host strings.
    static const auto operations = Table<HostString, AAX_IString>()
                                       .put<&HostString::Length>(AAX_IString::Length)
                                       .put<&HostString::MaxLength>(AAX_IString::MaxLength)
                                       .put<&HostString::Get>(AAX_IString::Get)
                                       .put<&HostString::Set>(AAX_IString::Set)
                                       .put<&HostString::AssignText>(AAX_IString::AssignText)
                                       .put<&HostString::AssignString>(AAX_IString::AssignString);
    return operations;
}

void requireSuccess(Result result) {
    vanta::require(result == success, "the plug-in has refused a call that it must accept");
}

} // namespace aaxhost
