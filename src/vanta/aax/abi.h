#pragma once

// Our declarations of the part of the AAX interface that we use, written without the vendor's SDK.
//
// The first half holds what is known. The second half, from the line marked UNCONFIRMED, holds what only the
// SDK can settle: the interface identifiers, which are placeholders, and the host's tables. Until they are
// corrected the module works in tools/aaxhost and in no real host. No other file depends on their values or
// on the order of their slots.
//
// The names of constants are our own.
//
// Hosts are built with MSVC. So no interface has a virtual destructor or an overloaded operation, or returns
// a record by value: those are where the compilers' tables differ.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vanta::aax {

using Result = std::int32_t;
using Boolean = std::uint8_t;
using ParamID = const char*;
using TypeID = std::uint32_t; ///< Four characters, the first in the highest byte.
using FieldIndex = std::int32_t;

constexpr Result success = 0;
constexpr Result noInterface = Result(0x80000004);
constexpr Result invalidParameterID = -20001;
constexpr Result invalidStringConversion = -20002;
constexpr Result nullObject = -20004;
constexpr Result invalidChunkIndex = -20006;
constexpr Result invalidChunkID = -20007;
constexpr Result unimplemented = -20009;
constexpr Result invalidParameterIndex = -20010;
constexpr Result notInitialized = -20011;

constexpr std::uint64_t sdkVersion = 0x0000020300BF7318;

/// A number for the channel arrangement in the high half, the channel count in the low half.
using StemFormat = std::uint32_t;
constexpr StemFormat noStem = 0xFF9C0000;
constexpr std::array<StemFormat, 9> stemOfChannelCount = {
    noStem, 0x00000001, 0x00010002, 0x00020003, 0x00040004, 0x00050005, 0x00060006, 0x00080007, 0x000C0008};

/// By `PluginCategory`.
constexpr std::array<std::uint32_t, 14> categoryBits = {0x2000, 0x10, 0x40,   0x2,   0x1,   0x200, 0x20,
                                                        0x4,    0x8,  0x2000, 0x800, 0x800, 0x800, 0x800};

enum class Property : std::int32_t {
    first = 10,
    manufacturerID = 11,
    productID = 12,
    nativePluginID = 13,
    offlinePluginID = 14,
    firstProcedure = 36,
    lastProcedure = 42,
    inputStemFormat = 51,
    outputStemFormat = 52,
    sampleRateMask = 56,
    canBypass = 60,
    hasOfflineForm = 118,
    usesClientGUI = 151,
    last = 401,
};

enum class ProcedureID : std::int32_t { createEffectParameters = 0, createEffectGUI = 1 };
enum class MidiNodeType : std::int32_t { localInput = 0, localOutput = 1, global = 2, transport = 3 };
enum class ParameterType : std::int32_t { discrete = 0, continuous = 1 };

struct Point {
    float vertical;
    float horizontal;
};

/// The header of a saved state. The data follows it directly.
struct Chunk {
    std::int32_t size; ///< Of the data.
    std::int32_t version;
    TypeID manufacturerID;
    TypeID productID;
    TypeID pluginID;
    TypeID chunkID;
    char name[32];

    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
};
static_assert(sizeof(Chunk) == 56 && offsetof(Chunk, size) == 0);

struct UID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    bool operator==(const UID&) const = default;
};
static_assert(sizeof(UID) == 16);

/// The root of the component framework. Every interface derived from it has its identifier in `iid`.
struct IACFUnknown {
    /// Adds a reference when it succeeds.
    virtual Result QueryInterface(const UID& wanted, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
};

using CreateObjectProc = IACFUnknown* (*)();
/// Gets a range of pointers to render contexts, whose fields the plug-in has declared.
using RenderProc = void (*)(void* const* first, const void* last);

struct AAX_IString;

// What the plug-in implements. The slots up to `TimerWakeup` are known; those after it are unconfirmed.

struct AAX_IACFEffectParameters : IACFUnknown {
    virtual Result Initialize(IACFUnknown* controller) = 0;
    virtual Result Uninitialize() = 0;
    virtual Result NotificationReceived(TypeID type, const void* data, std::uint32_t size) = 0;
    virtual Result GetNumberOfParameters(std::int32_t* count) = 0;
    virtual Result GetMasterBypassParameter(AAX_IString* id) = 0;
    virtual Result GetParameterIsAutomatable(ParamID id, Boolean* automatable) = 0;
    virtual Result GetParameterNumberOfSteps(ParamID id, std::int32_t* steps) = 0;
    virtual Result GetParameterName(ParamID id, AAX_IString* name) = 0;
    virtual Result GetParameterNameOfLength(ParamID id, AAX_IString* name, std::int32_t length) = 0;
    virtual Result GetParameterDefaultNormalizedValue(ParamID id, double* value) = 0;
    virtual Result SetParameterDefaultNormalizedValue(ParamID id, double value) = 0;
    virtual Result GetParameterType(ParamID id, ParameterType* type) = 0;
    virtual Result GetParameterOrientation(ParamID id, std::int32_t* orientation) = 0;
    virtual Result GetParameter(ParamID id, void** parameter) = 0;
    virtual Result GetParameterIndex(ParamID id, std::int32_t* index) = 0;
    virtual Result GetParameterIDFromIndex(std::int32_t index, AAX_IString* id) = 0;
    virtual Result GetParameterValueInfo(ParamID id, std::int32_t selector, std::int32_t* value) = 0;
    virtual Result GetParameterValueFromString(ParamID id, double* value, const AAX_IString& text) = 0;
    virtual Result GetParameterStringFromValue(ParamID id, double value, AAX_IString* text,
                                               std::int32_t maxLength) = 0;
    virtual Result GetParameterValueString(ParamID id, AAX_IString* text, std::int32_t maxLength) = 0;
    virtual Result GetParameterNormalizedValue(ParamID id, double* value) = 0;
    virtual Result SetParameterNormalizedValue(ParamID id, double value) = 0;
    virtual Result SetParameterNormalizedRelative(ParamID id, double delta) = 0;
    virtual Result TouchParameter(ParamID id) = 0;
    virtual Result ReleaseParameter(ParamID id) = 0;
    virtual Result UpdateParameterTouch(ParamID id, Boolean touched) = 0;
    virtual Result UpdateParameterNormalizedValue(ParamID id, double value, std::int32_t source) = 0;
    virtual Result UpdateParameterNormalizedRelative(ParamID id, double delta) = 0;
    virtual Result GenerateCoefficients() = 0;
    virtual Result ResetFieldData(FieldIndex field, void* data, std::uint32_t size) = 0;
    virtual Result GetNumberOfChunks(std::int32_t* count) = 0;
    virtual Result GetChunkIDFromIndex(std::int32_t index, TypeID* chunkID) = 0;
    virtual Result GetChunkSize(TypeID chunkID, std::uint32_t* size) = 0;
    virtual Result GetChunk(TypeID chunkID, Chunk* chunk) = 0;
    virtual Result SetChunk(TypeID chunkID, const Chunk* chunk) = 0;
    virtual Result CompareActiveChunk(const Chunk* chunk, Boolean* isEqual) = 0;
    virtual Result GetNumberOfChanges(std::int32_t* count) = 0;
    virtual Result TimerWakeup() = 0;
    virtual Result GetCurveData(TypeID type, const float* in, std::uint32_t count, float* out) = 0;
    virtual Result GetCustomData(TypeID block, std::uint32_t size, void* data, std::uint32_t* written) = 0;
    virtual Result SetCustomData(TypeID block, std::uint32_t size, const void* data) = 0;
    virtual Result DoMIDITransfers() = 0;
};

struct AAX_IACFEffectParameters_V2 : AAX_IACFEffectParameters {
    virtual Result UpdateMIDINodes(FieldIndex field, void* packet) = 0;
    virtual Result UpdateControlMIDINodes(TypeID node, void* packet) = 0;
    virtual Result RenderAudio_Hybrid(void* info) = 0;
};

struct AAX_IACFEffectParameters_V3 : AAX_IACFEffectParameters_V2 {
    virtual Result GetCurveDataMeterIds(TypeID type, std::uint32_t* xMeter, std::uint32_t* yMeter) = 0;
    virtual Result GetCurveDataDisplayRange(TypeID type, float* xMin, float* xMax, float* yMin,
                                            float* yMax) = 0;
};

struct AAX_IACFEffectGUI : IACFUnknown {
    virtual Result Initialize(IACFUnknown* controller) = 0;
    virtual Result Uninitialize() = 0;
    virtual Result NotificationReceived(TypeID type, const void* data, std::uint32_t size) = 0;
    virtual Result SetViewContainer(IACFUnknown* container) = 0;
    virtual Result GetViewSize(Point* size) = 0;
    virtual Result Draw(void* rectangle) = 0;
    virtual Result TimerWakeup() = 0;
    virtual Result ParameterUpdated(ParamID id) = 0;
    virtual Result GetCustomLabel(std::int32_t selector, AAX_IString* text) = 0;
    virtual Result SetControlHighlightInfo(ParamID id, Boolean highlighted, std::int32_t color) = 0;
};

// ---------------------------------------------------------------------------------------------------------
// UNCONFIRMED from here to the end of the file: the packing of records, the order and signatures of slots,
// and every identifier.
// ---------------------------------------------------------------------------------------------------------

struct MidiPacket {
    std::uint32_t timestamp; ///< Frames from the start of the block.
    std::uint32_t length;
    std::uint8_t data[4];
    Boolean isImmediate;
};

struct MidiStream {
    std::uint32_t count;
    MidiPacket* packets;
};

/// A text that the host owns.
struct AAX_IString {
    virtual void destructorSlot() = 0; ///< The one slot that MSVC gives a virtual destructor.
    virtual std::uint32_t Length() const = 0;
    virtual std::uint32_t MaxLength() const = 0;
    virtual const char* Get() const = 0;
    virtual void Set(const char* text) = 0;
};

struct AAX_IMIDINode {
    virtual void destructorSlot() = 0;
    virtual MidiStream* GetNodeBuffer() = 0;
    virtual Result PostMIDIPacket(MidiPacket* packet) = 0;
};

/// What registration hands back to the host; the plug-in calls nothing of it.
struct IACFPluginDefinition : IACFUnknown {};

struct IACFComponentFactory : IACFUnknown {
    virtual Result CreateComponent(const UID& classID, IACFUnknown* outer, const UID& wanted, void** out) = 0;
};

struct AAX_IACFCollection : IACFUnknown {
    virtual Result AddEffect(const char* effectID, IACFUnknown* descriptor) = 0;
    virtual Result SetManufacturerName(const char* name) = 0;
    virtual Result AddPackageName(const char* name) = 0;
    virtual Result SetPackageVersion(std::uint32_t version) = 0;
    virtual Result SetProperties(IACFUnknown* properties) = 0;
};

struct AAX_IACFEffectDescriptor : IACFUnknown {
    virtual Result AddComponent(IACFUnknown* component) = 0;
    virtual Result AddName(const char* name) = 0;
    virtual Result AddCategory(std::uint32_t bits) = 0;
    virtual Result AddCategoryBypassParameter(std::uint32_t bits, ParamID id) = 0;
    virtual Result AddProcPtr(CreateObjectProc procedure, ProcedureID id) = 0;
    virtual Result SetProperties(IACFUnknown* properties) = 0;
    virtual Result AddResourceInfo(std::int32_t type, const char* info) = 0;
    virtual Result AddMeterDescription(TypeID meter, const char* name, IACFUnknown* properties) = 0;
};

struct AAX_IACFComponentDescriptor : IACFUnknown {
    virtual Result Clear() = 0;
    virtual Result AddReservedField(FieldIndex field, std::uint32_t type) = 0;
    virtual Result AddAudioIn(FieldIndex field) = 0;
    virtual Result AddAudioOut(FieldIndex field) = 0;
    virtual Result AddAudioBufferLength(FieldIndex field) = 0;
    virtual Result AddSampleRate(FieldIndex field) = 0;
    virtual Result AddClock(FieldIndex field) = 0;
    virtual Result AddSideChainIn(FieldIndex field) = 0;
    virtual Result AddDataInPort(FieldIndex field, std::uint32_t packetSize, std::int32_t portType) = 0;
    virtual Result AddAuxOutputStem(FieldIndex field, StemFormat stem, const char* name) = 0;
    virtual Result AddPrivateData(FieldIndex field, std::int32_t size, std::uint32_t options) = 0;
    virtual Result AddDmaInstance(FieldIndex field, std::int32_t mode) = 0;
    virtual Result AddMIDINode(FieldIndex field, MidiNodeType type, const char* name, std::uint32_t mask) = 0;
    virtual Result AddProcessProc_Native(RenderProc render, IACFUnknown* properties, void* instanceInitProc,
                                         void* backgroundProc, std::int32_t* procID) = 0;
    virtual Result AddProcessProc_TI(const char* file, const char* symbol, IACFUnknown* properties,
                                     const char* initSymbol, const char* backgroundSymbol,
                                     std::int32_t* procID) = 0;
    virtual Result AddMeters(FieldIndex field, const TypeID* meters, std::uint32_t count) = 0;
};

struct AAX_IACFPropertyMap : IACFUnknown {
    virtual Boolean GetProperty(Property property, std::int32_t* value) = 0;
    virtual Result AddProperty(Property property, std::int32_t value) = 0;
    virtual Result RemoveProperty(Property property) = 0;
};

struct AAX_IACFPropertyMap_V2 : AAX_IACFPropertyMap {
    virtual Result AddPropertyWithIDArray(Property property, const void* ids, std::uint32_t count) = 0;
    virtual Boolean GetPropertyWithIDArray(Property property, const void** ids, std::uint32_t* count) = 0;
};

/// The first version that can hold a pointer.
struct AAX_IACFPropertyMap_V3 : AAX_IACFPropertyMap_V2 {
    virtual Boolean GetProperty64(Property property, std::int64_t* value) = 0;
    virtual Result AddProperty64(Property property, std::int64_t value) = 0;
};

struct AAX_IACFController : IACFUnknown {
    virtual Result GetEffectID(AAX_IString* effectID) = 0;
    virtual Result GetSampleRate(float* sampleRate) = 0;
    virtual Result GetInputStemFormat(StemFormat* stem) = 0;
    virtual Result GetOutputStemFormat(StemFormat* stem) = 0;
    virtual Result GetSignalLatency(std::int32_t* samples) = 0;
    virtual Result GetCycleCount(Property which, std::int32_t* cycles) = 0;
    virtual Result GetTODLocation(std::int64_t* samples) = 0;
    virtual Result SetSignalLatency(std::int32_t samples) = 0;
    virtual Result SetCycleCount(Property* which, std::int32_t* cycles, std::int32_t count) = 0;
    virtual Result PostPacket(FieldIndex field, const void* payload, std::uint32_t size) = 0;
};

/// Stands for all that the later versions add, of which the adapter needs nothing.
struct AAX_IACFController_V2 : AAX_IACFController {
    virtual Result SendNotification(TypeID type, const void* data, std::uint32_t size) = 0;
};

struct AAX_IACFController_V3 : AAX_IACFController_V2 {
    virtual Result GetPlugInTargetPlatform(std::int32_t* platform) = 0;
};

struct AAX_IACFTransport : IACFUnknown {
    virtual Result GetCurrentTempo(double* beatsPerMinute) = 0;
    virtual Result GetCurrentMeter(std::int32_t* numerator, std::int32_t* denominator) = 0;
    virtual Result IsTransportPlaying(bool* playing) = 0;
    virtual Result GetCurrentTickPosition(std::int64_t* ticks) = 0;
    virtual Result GetCurrentLoopPosition(bool* looping, std::int64_t* startTick, std::int64_t* endTick) = 0;
    virtual Result GetCurrentNativeSampleLocation(std::int64_t* samples) = 0;
};

struct AAX_IACFAutomationDelegate : IACFUnknown {
    virtual Result RegisterParameter(ParamID id) = 0;
    virtual Result UnregisterParameter(ParamID id) = 0;
    virtual Result PostSetValueRequest(ParamID id, double value) = 0;
    virtual Result PostCurrentValue(ParamID id, double value) = 0;
    virtual Result PostTouchRequest(ParamID id) = 0;
    virtual Result PostReleaseRequest(ParamID id) = 0;
    virtual Result GetTouchState(ParamID id, Boolean* touched) = 0;
};

struct AAX_IACFViewContainer : IACFUnknown {
    virtual std::int32_t GetType() = 0;
    virtual void* GetPtr() = 0;
    virtual Result GetModifiers(std::uint32_t* modifiers) = 0;
    virtual Result SetViewSize(Point& size) = 0;
};

struct AAX_IACFHostServices : IACFUnknown {
    virtual Result Assert(const char* file, std::int32_t line, const char* note) = 0;
    virtual Result Trace(std::int32_t priority, const char* message) = 0;
};

struct AAX_IACFHostServices_V2 : AAX_IACFHostServices {
    virtual Result StackTrace(std::int32_t tracePriority, std::int32_t stackPriority,
                              const char* message) = 0;
};

/// Distinct, and plainly made up.
constexpr UID placeholderUID(std::uint32_t number) {
    return {number, 0, 0, {'u', 'n', 'k', 'n', 'o', 'w', 'n', '!'}};
}

/// The identifier by which an interface is asked for.
template <class Interface>
extern const UID iid;
// clang-format off
template <> inline constexpr UID iid<IACFUnknown> = placeholderUID(1);
template <> inline constexpr UID iid<IACFPluginDefinition> = placeholderUID(2);
template <> inline constexpr UID iid<IACFComponentFactory> = placeholderUID(3);
template <> inline constexpr UID iid<AAX_IACFEffectParameters> = placeholderUID(4);
template <> inline constexpr UID iid<AAX_IACFEffectParameters_V2> = placeholderUID(5);
template <> inline constexpr UID iid<AAX_IACFEffectParameters_V3> = placeholderUID(6);
template <> inline constexpr UID iid<AAX_IACFEffectGUI> = placeholderUID(7);
template <> inline constexpr UID iid<AAX_IACFCollection> = placeholderUID(8);
template <> inline constexpr UID iid<AAX_IACFEffectDescriptor> = placeholderUID(9);
template <> inline constexpr UID iid<AAX_IACFComponentDescriptor> = placeholderUID(10);
template <> inline constexpr UID iid<AAX_IACFPropertyMap> = placeholderUID(11);
template <> inline constexpr UID iid<AAX_IACFPropertyMap_V2> = placeholderUID(12);
template <> inline constexpr UID iid<AAX_IACFPropertyMap_V3> = placeholderUID(13);
template <> inline constexpr UID iid<AAX_IACFController> = placeholderUID(14);
template <> inline constexpr UID iid<AAX_IACFController_V2> = placeholderUID(15);
template <> inline constexpr UID iid<AAX_IACFController_V3> = placeholderUID(16);
template <> inline constexpr UID iid<AAX_IACFTransport> = placeholderUID(17);
template <> inline constexpr UID iid<AAX_IACFAutomationDelegate> = placeholderUID(18);
template <> inline constexpr UID iid<AAX_IACFViewContainer> = placeholderUID(19);
template <> inline constexpr UID iid<AAX_IACFHostServices> = placeholderUID(20);
template <> inline constexpr UID iid<AAX_IACFHostServices_V2> = placeholderUID(21);
// clang-format on

/// The classes that the host's component factory makes.
constexpr UID collectionClass = placeholderUID(101);
constexpr UID effectDescriptorClass = placeholderUID(102);
constexpr UID componentDescriptorClass = placeholderUID(103);
constexpr UID propertyMapClass = placeholderUID(104);

} // namespace vanta::aax
