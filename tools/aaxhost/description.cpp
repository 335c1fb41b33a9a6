/*
 * Records how a plug-in describes itself, as objects that the host makes on request and the
 * plug-in fills in. `Host::CreateComponent` makes collections, effects, components and property
 * maps, and the plug-in links them by passing their faces to one another. Each link is turned back
 * into a pointer to the host's own object by `ownerOf`. The links are plain pointers, so they hold
 * only while the `Host` that owns the objects lives.
 */
#include "tools/aaxhost/description.h"

namespace aaxhost {
namespace {

// Returned when a position of the render context is declared a second time.
constexpr Result fieldTaken = -1;

// Leaves `*value` untouched when the key is missing, so a caller must look at the result before
// using the value.
template <class Value>
Boolean lookUp(const std::map<Property, Value>& map, Property key, Value* value) {
    if (map.contains(key))
        *value = map.at(key);
    return map.contains(key);
}

/// The host's object of that kind behind `object`.
template <class Owner, class Interface>
const Owner& ownerOf(Object* object, const Table<Owner, Interface>& table) {
    // Each type has one static table, so the table's address identifies the type. A component
    // passed where a property map is expected fails here too, which is what makes the cast below
    // valid. The null test must come first, as the second one reads through the pointer.
    vanta::require(object != nullptr && object->table == table.data(),
                   "the plug-in has passed an object that the host did not make");
    return *static_cast<Face<Owner>*>(object)->owner;
}

} // namespace

// The same face answers for each version. The 64-bit operations are in the table either way, so a
// map without pointers differs only in that version 3 is not offered, and a plug-in finds that out
// by querying.
PropertyMap::PropertyMap(bool holdsPointers) : face_{{table().data()}, this} {
    offer(ids::IACFUnknown, &face_);
    offer(ids::IAAXPropertyMapV1, &face_);
    offer(ids::IAAXPropertyMapV2, &face_);
    if (holdsPointers)
        offer(ids::IAAXPropertyMapV3, &face_);
}

Boolean PropertyMap::GetProperty(Property key, std::int32_t* value) {
    // The 32-bit and 64-bit values live in separate maps, so a key added with `AddProperty` is not
    // found by `GetProperty64`, nor the other way round.
    return lookUp(integers, key, value);
}

Boolean PropertyMap::GetProperty64(Property key, std::int64_t* value) {
    return lookUp(pointers, key, value);
}

const PropertyMap& PropertyMap::of(Object* object) {
    return ownerOf(object, table());
}

const Table<PropertyMap, AAX_IACFPropertyMap>& PropertyMap::table() {
    using I = AAX_IACFPropertyMap;
    static const auto operations = Table<PropertyMap, I>()
                                       .put<&PropertyMap::GetProperty>(I::GetProperty)
                                       .put<&PropertyMap::AddProperty>(I::AddProperty)
                                       .put<&PropertyMap::GetProperty64>(I::GetProperty64)
                                       .put<&PropertyMap::AddProperty64>(I::AddProperty64);
    return operations;
}

Component::Component() : face_{{table().data()}, this} {
    offer(ids::IACFUnknown, &face_);
    offer(ids::IAAXComponentDescriptorV1, &face_);
    offer(ids::IAAXComponentDescriptorV2, &face_);
    offer(ids::IAAXComponentDescriptorV3, &face_);
}

// Keeps a pointer to the map and not a copy, so properties added to it afterwards are still seen.
// A map that the host did not make ends the program before the procedure is stored. A second call
// replaces both.
Result Component::AddProcessProc_Native(RenderProc procedure, Object* map, void*, void*, std::int32_t*) {
    properties = &PropertyMap::of(map);
    return keep(render, procedure);
}

// `emplace` never overwrites, so the first declaration stands. After `AddAudioIn(0)`, a call of
// `AddAudioOut(0)` gets `fieldTaken` and position 0 remains an audio input.
Result Component::declare(FieldIndex index, const DeclaredField& field) {
    return fields.emplace(index, field).second ? success : fieldTaken;
}

const Component& Component::of(Object* object) {
    return ownerOf(object, table());
}

const Table<Component, AAX_IACFComponentDescriptor>& Component::table() {
    using I = AAX_IACFComponentDescriptor;
    static const auto operations = Table<Component, I>()
                                       .put<&Component::AddAudioIn>(I::AddAudioIn)
                                       .put<&Component::AddAudioOut>(I::AddAudioOut)
                                       .put<&Component::AddAudioBufferLength>(I::AddAudioBufferLength)
                                       .put<&Component::AddPrivateData>(I::AddPrivateData)
                                       .put<&Component::AddMIDINode>(I::AddMIDINode)
                                       .put<&Component::AddProcessProc_Native>(I::AddProcessProc_Native)
                                       .put<&Component::AddMeters>(I::AddMeters);
    return operations;
}

Effect::Effect() : face_{{table().data()}, this} {
    offer(ids::IACFUnknown, &face_);
    offer(ids::IAAXEffectDescriptorV1, &face_);
    offer(ids::IAAXEffectDescriptorV2, &face_);
}

const Effect& Effect::of(Object* object) {
    return ownerOf(object, table());
}

const Table<Effect, AAX_IACFEffectDescriptor>& Effect::table() {
    using I = AAX_IACFEffectDescriptor;
    static const auto operations = Table<Effect, I>()
                                       .put<&Effect::AddComponent>(I::AddComponent)
                                       .put<&Effect::AddName>(I::AddName)
                                       .put<&Effect::AddCategory>(I::AddCategory)
                                       .put<&Effect::AddProcPtr>(I::AddProcPtr)
                                       .put<&Effect::SetProperties>(I::SetProperties);
    return operations;
}

// One face serves as both the collection and the plug-in's definition, so a query for either leads
// to the same recorded data.
Collection::Collection() : face_{{table().data()}, this} {
    offer(ids::IACFUnknown, &face_);
    offer(ids::IAAXCollectionV1, &face_);
    offer(ids::IACFPluginDefinition, &face_);
}

const Table<Collection, AAX_IACFCollection>& Collection::table() {
    using I = AAX_IACFCollection;
    static const auto operations = Table<Collection, I>()
                                       .put<&Collection::AddEffect>(I::AddEffect)
                                       .put<&Collection::SetManufacturerName>(I::SetManufacturerName)
                                       .put<&Collection::AddPackageName>(I::AddPackageName)
                                       .put<&Collection::SetPackageVersion>(I::SetPackageVersion);
    return operations;
}

// The factory and the services are separate faces of one host. `IACFUnknown` goes to the factory,
// which keeps the host's identity the same whichever face is asked.
Host::Host() : factory_{{factoryTable().data()}, this}, services_{{servicesTable().data()}, this} {
    offer(ids::IACFUnknown, &factory_);
    offer(ids::IACFComponentFactory, &factory_);
    offer(ids::IAAXHostServicesV1, &services_);
    offer(ids::IAAXHostServicesV2, &services_);
    offer(ids::IAAXHostServicesV3, &services_);
}

Result Host::CreateComponent(const Uid& classID, Object*, const Uid& wanted, void** out) {
    // An empty `refusedClass` compares unequal to every id, so nothing is refused unless a class
    // has been set. A refused class and an unknown one end the same way, with a null `*out` and
    // `unimplemented`.
    Object* made = classID != refusedClass ? make(classID) : nullptr;
    if (made == nullptr) {
        *out = nullptr;
        return unimplemented;
    }
    // The query picks the interface that the caller wants and, by COM's rule, adds the reference
    // that the caller must release. If it fails, the new object still stays in its deque.
    return call(made, IACFUnknown::QueryInterface, wanted, out);
}

// Deques keep existing elements in place when they grow at the end. That matters because faces
// point to their owners, and effects and collections point to components and effects made earlier.
Object* Host::make(const Uid& classID) {
    if (classID == ids::AAXCollection)
        return collections.emplace_back().unknown();
    if (classID == ids::AAXEffectDescriptor)
        return effects.emplace_back().unknown();
    if (classID == ids::AAXComponentDescriptor)
        return components.emplace_back().unknown();
    if (classID == ids::AAXPropertyMap)
        return propertyMaps.emplace_back(mapsHoldPointers).unknown();
    return nullptr;
}

const Table<Host, IACFComponentFactory>& Host::factoryTable() {
    static const auto operations = Table<Host, IACFComponentFactory>().put<&Host::CreateComponent>(
        IACFComponentFactory::CreateComponent);
    return operations;
}

const Table<Host, AAX_IACFHostServices>& Host::servicesTable() {
    // Has no operations put in, so the services can be queried for but none of their calls reach a
    // member of `Host`.
    static const Table<Host, AAX_IACFHostServices> operations;
    return operations;
}

} // namespace aaxhost
