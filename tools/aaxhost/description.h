#pragma once

#include "tools/aaxhost/host_object.h"

#include <deque>
#include <map>
#include <optional>

// The objects that a plug-in describes itself to. They keep what they are told, and refuse what the stand-in
// could not honour.
namespace aaxhost {

struct PropertyMap final : HostObject<AAX_IACFPropertyMap_V3> {
    std::map<Property, std::int32_t> integers;
    std::map<Property, std::int64_t> pointers;

    PropertyMap() { offer<AAX_IACFPropertyMap>(this); }

    Boolean GetProperty(Property key, std::int32_t* value) override;
    Result AddProperty(Property key, std::int32_t value) override { return keep(integers[key], value); }
    Boolean GetProperty64(Property key, std::int64_t* value) override;
    Result AddProperty64(Property key, std::int64_t value) override { return keep(pointers[key], value); }

    Result RemoveProperty(Property) override { return unimplemented; }
    Result AddPropertyWithIDArray(Property, const void*, std::uint32_t) override { return unimplemented; }
    Boolean GetPropertyWithIDArray(Property, const void**, std::uint32_t*) override { return false; }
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

struct Component final : HostObject<AAX_IACFComponentDescriptor> {
    using Kind = DeclaredField::Kind;

    std::map<FieldIndex, DeclaredField> fields;
    const PropertyMap* properties = nullptr;
    RenderProc render = nullptr;

    Result AddAudioIn(FieldIndex field) override { return declare(field, {Kind::audioIn}); }
    Result AddAudioOut(FieldIndex field) override { return declare(field, {Kind::audioOut}); }
    Result AddAudioBufferLength(FieldIndex field) override { return declare(field, {Kind::bufferLength}); }
    Result AddPrivateData(FieldIndex field, std::int32_t size, std::uint32_t) override {
        return declare(field, {Kind::privateData, size});
    }
    Result AddMIDINode(FieldIndex field, MidiNodeType type, const char* name, std::uint32_t mask) override {
        return declare(field, {Kind::midiNode, 0, type, name, mask});
    }
    Result AddMeters(FieldIndex field, const TypeID*, std::uint32_t count) override {
        return declare(field, {Kind::meters, std::int32_t(count)});
    }
    Result AddProcessProc_Native(RenderProc procedure, IACFUnknown* map, void*, void*,
                                 std::int32_t*) override;

    Result Clear() override { return unimplemented; }
    Result AddReservedField(FieldIndex, std::uint32_t) override { return unimplemented; }
    Result AddSampleRate(FieldIndex) override { return unimplemented; }
    Result AddClock(FieldIndex) override { return unimplemented; }
    Result AddSideChainIn(FieldIndex) override { return unimplemented; }
    Result AddDataInPort(FieldIndex, std::uint32_t, std::int32_t) override { return unimplemented; }
    Result AddAuxOutputStem(FieldIndex, StemFormat, const char*) override { return unimplemented; }
    Result AddDmaInstance(FieldIndex, std::int32_t) override { return unimplemented; }
    Result AddProcessProc_TI(const char*, const char*, IACFUnknown*, const char*, const char*,
                             std::int32_t*) override {
        return unimplemented;
    }

private:
    Result declare(FieldIndex index, const DeclaredField& field);
};

struct Effect final : HostObject<AAX_IACFEffectDescriptor> {
    std::vector<std::string> names;
    std::uint32_t category = 0;
    std::vector<const Component*> components;
    std::map<ProcedureID, CreateObjectProc> procedures;

    Result AddComponent(IACFUnknown* component) override {
        return append(components, static_cast<const Component*>(component));
    }
    Result AddName(const char* name) override { return append(names, name); }
    Result AddCategory(std::uint32_t bits) override { return keep(category, category | bits); }
    Result AddProcPtr(CreateObjectProc create, ProcedureID id) override {
        return keep(procedures[id], create);
    }

    Result AddCategoryBypassParameter(std::uint32_t, ParamID) override { return unimplemented; }
    Result SetProperties(IACFUnknown*) override { return unimplemented; }
    Result AddResourceInfo(std::int32_t, const char*) override { return unimplemented; }
    Result AddMeterDescription(TypeID, const char*, IACFUnknown*) override { return unimplemented; }
};

struct Collection final : HostObject<AAX_IACFCollection, IACFPluginDefinition> {
    std::map<std::string, const Effect*> effects;
    std::string manufacturer;
    std::vector<std::string> packageNames;
    std::uint32_t version = 0;

    Result AddEffect(const char* id, IACFUnknown* effect) override {
        return keep(effects[id], static_cast<const Effect*>(effect));
    }
    Result SetManufacturerName(const char* name) override { return keep(manufacturer, name); }
    Result AddPackageName(const char* name) override { return append(packageNames, name); }
    Result SetPackageVersion(std::uint32_t number) override { return keep(version, number); }
    Result SetProperties(IACFUnknown*) override { return unimplemented; }
};

/// The host as a module's exports get it. It owns all that it makes.
struct Host final : HostObject<IACFComponentFactory, AAX_IACFHostServices> {
    std::optional<UID> refusedClass;
    bool mapsHoldPointers = true;

    std::deque<Collection> collections;
    std::deque<Effect> effects;
    std::deque<Component> components;
    std::deque<PropertyMap> propertyMaps;

    Result CreateComponent(const UID& classID, IACFUnknown*, const UID& wanted, void** out) override;
    Result Assert(const char*, std::int32_t, const char*) override { return success; }
    Result Trace(std::int32_t, const char*) override { return success; }

private:
    IACFUnknown* make(const UID& classID);
};

} // namespace aaxhost
