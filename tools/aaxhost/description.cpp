#include "tools/aaxhost/description.h"

namespace aaxhost {
namespace {

constexpr Result fieldTaken = -1;

template <class Value>
bool lookUp(const std::map<Property, Value>& map, Property key, Value* value) {
    if (map.contains(key))
        *value = map.at(key);
    return map.contains(key);
}

} // namespace

Boolean PropertyMap::GetProperty(Property key, std::int32_t* value) {
    return lookUp(integers, key, value);
}

Boolean PropertyMap::GetProperty64(Property key, std::int64_t* value) {
    return lookUp(pointers, key, value);
}

Result Component::AddProcessProc_Native(RenderProc procedure, IACFUnknown* map, void*, void*, std::int32_t*) {
    properties = static_cast<const PropertyMap*>(map);
    return keep(render, procedure);
}

Result Component::declare(FieldIndex index, const DeclaredField& field) {
    return fields.emplace(index, field).second ? success : fieldTaken;
}

Result Host::CreateComponent(const UID& classID, IACFUnknown*, const UID& wanted, void** out) {
    IACFUnknown* made = classID != refusedClass ? make(classID) : nullptr;
    return made != nullptr ? made->QueryInterface(wanted, out) : unimplemented;
}

IACFUnknown* Host::make(const UID& classID) {
    if (classID == collectionClass)
        return collections.emplace_back().unknown();
    if (classID == effectDescriptorClass)
        return effects.emplace_back().unknown();
    if (classID == componentDescriptorClass)
        return components.emplace_back().unknown();
    if (classID != propertyMapClass)
        return nullptr;
    PropertyMap& map = propertyMaps.emplace_back();
    if (!mapsHoldPointers)
        map.withdraw<AAX_IACFPropertyMap_V3>();
    return map.unknown();
}

} // namespace aaxhost
