#pragma once

#include "vanta/aax/host_wrappers.h"
#include "vanta/core/btree.h"
#include "vanta/core/vec.h"

#include <optional>

// Wrappers over the host's objects that a plug-in describes itself to. Each is made by the host's component
// factory and belongs to the wrapper that handed it out; the host gets it back as `get()`. The `New`
// operations answer null when the host makes no such object.
namespace vanta::aax {

using ComponentFactory = HostWrapper<IACFComponentFactory>;

/// A new object of the host's, or null.
Reference<IACFUnknown> createComponent(const ComponentFactory& factory, const UID& classID);

class AAX_VPropertyMap
    : public HostWrapper<AAX_IACFPropertyMap_V3, AAX_IACFPropertyMap_V2, AAX_IACFPropertyMap> {
public:
    explicit AAX_VPropertyMap(const ComponentFactory& factory)
        : HostWrapper(createComponent(factory, propertyMapClass).get()) {}

    std::optional<std::int32_t> GetProperty(Property property) const;
    Result AddProperty(Property property, std::int32_t value);
    std::optional<const void*> GetPointerProperty(Property property);
    /// With a host whose maps hold no pointers, procedures are kept here and anything else is
    /// `unimplemented`.
    Result AddPointerProperty(Property property, const void* value);

private:
    BTree<Property, const void*> pointers_;
};

/// What the three descriptors have in common.
template <class Interface>
class Descriptor : public HostWrapper<Interface> {
public:
    AAX_VPropertyMap* NewPropertyMap() { return create(propertyMaps_); }

protected:
    /// `factory` outlives the descriptor.
    Descriptor(const ComponentFactory& factory, const UID& classID)
        : HostWrapper<Interface>(createComponent(factory, classID).get()), factory_(factory) {}

    template <class Child>
    Child* create(Vec<Owned<Child>>& children) {
        Owned<Child> child = mallocNew<Child>(factory_);
        return child->get() != nullptr ? children.pushBack(std::move(child)).get() : nullptr;
    }

private:
    const ComponentFactory& factory_;
    Vec<Owned<AAX_VPropertyMap>> propertyMaps_;
};

class AAX_VComponentDescriptor : public Descriptor<AAX_IACFComponentDescriptor> {
public:
    explicit AAX_VComponentDescriptor(const ComponentFactory& factory)
        : Descriptor(factory, componentDescriptorClass) {}

    AAX_VPropertyMap* DuplicatePropertyMap(AAX_VPropertyMap& source);
};

class AAX_VEffectDescriptor : public Descriptor<AAX_IACFEffectDescriptor> {
public:
    explicit AAX_VEffectDescriptor(const ComponentFactory& factory)
        : Descriptor(factory, effectDescriptorClass) {}

    AAX_VComponentDescriptor* NewComponentDescriptor() { return create(components_); }

private:
    Vec<Owned<AAX_VComponentDescriptor>> components_;
};

class AAX_VCollection : public Descriptor<AAX_IACFCollection> {
public:
    explicit AAX_VCollection(const ComponentFactory& factory) : Descriptor(factory, collectionClass) {}

    AAX_VEffectDescriptor* NewDescriptor() { return create(effects_); }

private:
    Vec<Owned<AAX_VEffectDescriptor>> effects_;
};

} // namespace vanta::aax
