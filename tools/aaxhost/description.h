#pragma once

#include "tools/aaxhost/object.h"

#include <deque>
#include <map>
#include <optional>

// The objects that a plug-in describes itself to. They keep what they are told, and refuse what the stand-in
// could not honour.
namespace aaxhost {

class PropertyMap final : public HostObject {
public:
    std::map<Property, std::int32_t> integers;
    std::map<Property, std::int64_t> pointers;

    /// Without pointers, the map is of the first two versions only.
    explicit PropertyMap(bool holdsPointers);

    Boolean GetProperty(Property key, std::int32_t* value);
    Result AddProperty(Property key, std::int32_t value) { return keep(integers[key], value); }
    Boolean GetProperty64(Property key, std::int64_t* value);
    Result AddProperty64(Property key, std::int64_t value) { return keep(pointers[key], value); }

    /// The map behind `object`; ends the program when it is none of the host's.
    static const PropertyMap& of(Object* object);

private:
    static const Table<PropertyMap, AAX_IACFPropertyMap>& table();

    Face<PropertyMap> face_;
};

/// One position of a render context.
struct DeclaredField {
    enum class Kind { audioIn, audioOut, bufferLength, privateData, midiNode, meters };

    Kind kind;
    std::int32_t size = 0; ///< Bytes of private data, or the number of meters.
    MidiNodeType nodeType = {};
    std::string nodeName = {};
    std::uint32_t channelMask = 0;

    bool operator==(const DeclaredField&) const = default;
};

class Component final : public HostObject {
public:
    using Kind = DeclaredField::Kind;

    std::map<FieldIndex, DeclaredField> fields;
    const PropertyMap* properties = nullptr;
    RenderProc render = nullptr;

    Component();

    Result AddAudioIn(FieldIndex field) { return declare(field, {Kind::audioIn}); }
    Result AddAudioOut(FieldIndex field) { return declare(field, {Kind::audioOut}); }
    Result AddAudioBufferLength(FieldIndex field) { return declare(field, {Kind::bufferLength}); }
    Result AddPrivateData(FieldIndex field, std::int32_t size, std::uint32_t) {
        return declare(field, {Kind::privateData, size});
    }
    Result AddMIDINode(FieldIndex field, MidiNodeType type, const char* name, std::uint32_t mask) {
        return declare(field, {Kind::midiNode, 0, type, name, mask});
    }
    Result AddMeters(FieldIndex field, const TypeID*, std::uint32_t count) {
        return declare(field, {Kind::meters, std::int32_t(count)});
    }
    Result AddProcessProc_Native(RenderProc procedure, Object* map, void*, void*, std::int32_t*);

    static const Component& of(Object* object);

private:
    static const Table<Component, AAX_IACFComponentDescriptor>& table();
    Result declare(FieldIndex index, const DeclaredField& field);

    Face<Component> face_;
};

class Effect final : public HostObject {
public:
    std::vector<std::string> names;
    std::uint32_t category = 0;
    std::vector<const Component*> components;
    std::map<ProcedureID, CreateObjectProc> procedures;
    const PropertyMap* properties = nullptr;

    Effect();

    Result AddComponent(Object* component) { return append(components, &Component::of(component)); }
    Result AddName(const char* name) { return append(names, name); }
    Result AddCategory(std::uint32_t bits) { return keep(category, category | bits); }
    Result AddProcPtr(CreateObjectProc create, ProcedureID id) { return keep(procedures[id], create); }
    Result SetProperties(Object* map) { return keep(properties, &PropertyMap::of(map)); }

    static const Effect& of(Object* object);

private:
    static const Table<Effect, AAX_IACFEffectDescriptor>& table();

    Face<Effect> face_;
};

/// Also the plug-in's definition, which registration hands back.
class Collection final : public HostObject {
public:
    std::map<std::string, const Effect*> effects;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    std::uint32_t version = 0;

    Collection();

    Result AddEffect(const char* id, Object* effect) { return keep(effects[id], &Effect::of(effect)); }
    Result SetManufacturerName(const char* name) { return keep(manufacturer, name); }
    Result AddPackageName(const char* name) { return append(packageNames, name); }
    Result SetPackageVersion(std::uint32_t number) { return keep(version, number); }

private:
    static const Table<Collection, AAX_IACFCollection>& table();

    Face<Collection> face_;
};

/// The host as a module's exports get it: its component factory and its services. It owns all that it makes.
class Host final : public HostObject {
public:
    std::optional<Uid> refusedClass;
    bool mapsHoldPointers = true;

    std::deque<Collection> collections;
    std::deque<Effect> effects;
    std::deque<Component> components;
    std::deque<PropertyMap> propertyMaps;

    Host();

    Result CreateComponent(const Uid& classID, Object* outer, const Uid& wanted, void** out);

private:
    static const Table<Host, IACFComponentFactory>& factoryTable();
    static const Table<Host, AAX_IACFHostServices>& servicesTable();
    Object* make(const Uid& classID);

    Face<Host> factory_;
    Face<Host> services_;
};

} // namespace aaxhost
