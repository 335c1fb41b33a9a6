/*
 * Creates the host's descriptor objects and reads, writes and copies their properties. Integers go
 * straight to the host's map; pointers go there as 64-bit integers or, where the host does not
 * implement that, into a map kept in the wrapper. Reading a pointer asks both places in that
 * order, so callers need not know which one holds it.
 */
#include "vanta/aax/descriptors.h"

#include <bit>

namespace vanta::aax {

Reference<IACFUnknown> createComponent(const ComponentFactory& factory, const UID& classID) {
    void* made = nullptr;
    // With any other answer `made` is not looked at.
    if (factory.call(&IACFComponentFactory::CreateComponent, classID, nullptr, iid<IACFUnknown>, &made) !=
        success)
        return nullptr;
    return Reference<IACFUnknown>(static_cast<IACFUnknown*>(made));
}

std::optional<std::int32_t> AAX_VPropertyMap::GetProperty(Property property) const {
    auto* host = get<AAX_IACFPropertyMap>();
    std::int32_t value = 0;
    // An empty result means that the property is absent or the interface is missing, which keeps
    // it apart from a stored 0.
    return host != nullptr && host->GetProperty(property, &value) ? std::optional(value) : std::nullopt;
}

Result AAX_VPropertyMap::AddProperty(Property property, std::int32_t value) {
    return call(&AAX_IACFPropertyMap::AddProperty, property, value);
}

std::optional<const void*> AAX_VPropertyMap::GetPointerProperty(Property property) {
    auto* host = get<AAX_IACFPropertyMap_V3>();
    if (std::int64_t address = 0; host != nullptr && host->GetProperty64(property, &address))
        return std::bit_cast<const void*>(address);
    const void** kept = pointers_.opBinaryRight(property);
    return kept != nullptr ? std::optional(*kept) : std::nullopt;
}

Result AAX_VPropertyMap::AddPointerProperty(Property property, const void* value) {
    // `std::bit_cast` compiles only between types of equal size, so this needs 64-bit pointers.
    const Result result =
        call(&AAX_IACFPropertyMap_V3::AddProperty64, property, std::bit_cast<std::int64_t>(value));
    // Only a procedure that the host answered with `unimplemented` is kept here; any other answer
    // is returned as it is.
    if (result != unimplemented || property < Property::nativeProcessProc ||
        property > Property::tiBackgroundProc)
        return result;
    // A property already kept has its pointer replaced.
    if (!pointers_.insert(property, value))
        *pointers_.opBinaryRight(property) = value;
    return success;
}

AAX_VPropertyMap* AAX_VComponentDescriptor::DuplicatePropertyMap(AAX_VPropertyMap& source) {
    // The copy belongs to this descriptor, whichever one owns `source`.
    AAX_VPropertyMap* copy = NewPropertyMap();
    if (copy == nullptr)
        return nullptr;
    // Tries each number from `minProp` up to, but not including, `maxProp`. A pointer is looked
    // for only where no integer was found.
    for (int number = int(Property::minProp); number < int(Property::maxProp); ++number) {
        const auto property = Property(number);
        if (const std::optional<std::int32_t> value = source.GetProperty(property))
            copy->AddProperty(property, *value);
        else if (const std::optional<const void*> pointer = source.GetPointerProperty(property))
            copy->AddPointerProperty(property, *pointer);
    }
    return copy;
}

} // namespace vanta::aax
