/*
 * Describes, as plain C++ types, the tables of operations through which a plug-in module and its
 * AAX host call each other. Nearly all of them build on one reference-counted root, and a newer
 * version of an interface extends the older one, so its table begins with the older table. An
 * object is reached by asking any of its interfaces for another by identifier. Registration fills
 * property maps, component descriptors, effect descriptors and a collection; a running effect then
 * deals with a controller, a transport, an automation delegate and MIDI nodes. The order of
 * virtual operations and the layout of records are the contract, so neither may be rearranged.
 */
#pragma once

// Our declarations of the part of the AAX interface that we use or implement, written without the vendor's
// SDK, in the layout that hosts built with MSVC for x86-64 see.
//
// Every interface is declared whole up to its last slot, so that each operation sits at its host's index.
// Three things differ between MSVC's tables and those of the compilers that build this module, and so none
// of them appears below: a virtual destructor (one slot under MSVC, two elsewhere: it is declared as one
// plain slot), overloaded virtual operations (MSVC puts them in reverse order: each has a name of its own
// here), and records returned by value (none is).

#include <array>
#include <cstddef>
#include <cstdint>

namespace vanta::aax {

using Result = std::int32_t;
using Boolean = std::uint8_t;
using ParamID = const char*;
using TypeID = std::uint32_t; ///< Four characters, the first in the highest byte.
using FieldIndex = std::int32_t;

// Zero is the one success value, and the failures below are all negative once stored in the signed
// `Result`: 0x80000004 becomes -2147483644. Compare with `success` instead of testing as a
// boolean, because a true value means failure.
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

/// What `ACFGetSDKVersion` reports: the interface version in the high half, the SDK's revision in the low.
constexpr std::uint64_t sdkVersion2p3 = 0x0203;
constexpr std::uint64_t sdkRevision2p3p0 = 12546840;
// The shift needs a 64-bit left operand, which `sdkVersion2p3` supplies; shifting a 32-bit integer
// by 32 would be undefined. `<<` binds tighter than `|`, so the result is 0x0000020300BF7318.
constexpr std::uint64_t sdkVersion = sdkVersion2p3 << 32 | sdkRevision2p3p0;

/// A number for the channel arrangement in the high half, the channel count in the low half.
using StemFormat = std::uint32_t;
// The low half is zero, so code that reads the channel count from it gets 0 without a special
// case.
constexpr StemFormat noStem = 0xFF9C0000;
constexpr StemFormat monoStem = 0x00000001;
// Arrangement 1 with 2 channels. The two halves are independent: `sixPointOneStem` has arrangement
// 8 but 7 channels, so neither half can be worked out from the other.
constexpr StemFormat stereoStem = 0x00010002;
constexpr StemFormat lcrStem = 0x00020003;
constexpr StemFormat quadStem = 0x00040004;
constexpr StemFormat fivePointZeroStem = 0x00050005;
constexpr StemFormat fivePointOneStem = 0x00060006;
constexpr StemFormat sixPointOneStem = 0x00080007;
constexpr StemFormat sevenPointOneDTSStem = 0x000C0008;
// Indexed by channel count, from 0 to 8, and the low half of each entry equals its index: entry 6
// is 0x00060006. Operator `[]` checks no bounds, so a count above 8 must be turned away before the
// lookup. A new entry must keep the order.
constexpr std::array<StemFormat, 9> stemOfChannelCount = {
    noStem,           monoStem,        stereoStem,          lcrStem, quadStem, fivePointZeroStem,
    fivePointOneStem, sixPointOneStem, sevenPointOneDTSStem};

// Each value is a single bit, so several can be joined with `|` before they go to `AddCategory`.
// The underlying type is fixed to match that operation's 32-bit argument.
enum CategoryBits : std::uint32_t {
    eqCategory = 0x1,
    dynamicsCategory = 0x2,
    pitchShiftCategory = 0x4,
    reverbCategory = 0x8,
    delayCategory = 0x10,
    modulationCategory = 0x20,
    harmonicCategory = 0x40,
    soundFieldCategory = 0x200,
    softwareGeneratorCategory = 0x800,
    effectCategory = 0x2000,
};

/// By `PluginCategory`.
constexpr std::array<std::uint32_t, 14> categoryBits = {effectCategory,
                                                        delayCategory,
                                                        harmonicCategory,
                                                        dynamicsCategory,
                                                        eqCategory,
                                                        soundFieldCategory,
                                                        modulationCategory,
                                                        pitchShiftCategory,
                                                        reverbCategory,
                                                        effectCategory,
                                                        softwareGeneratorCategory,
                                                        softwareGeneratorCategory,
                                                        softwareGeneratorCategory,
                                                        softwareGeneratorCategory};

// The limits are of two kinds. `maxProp` is exclusive, so the numbers run from 10 to 401, while
// `tiBackgroundProc` is inclusive, so the pointer properties run from 36 to 42. A value in that
// second range needs the 64-bit operations of the property map.
enum class Property : std::int32_t {
    minProp = 10, ///< The first number that names a property.
    manufacturerID = 11,
    productID = 12,
    nativePluginID = 13,
    audioSuitePluginID = 14,
    nativeProcessProc = 36, ///< The first of the procedures, which are pointers.
    tiBackgroundProc = 42,  ///< The last of them.
    inputStemFormat = 51,
    outputStemFormat = 52,
    latencyContribution = 56, ///< Samples.
    canBypass = 60,
    disableAudioSuiteReverse = 118,
    usesClientGUI = 151,
    usesTransport = 306,
    maxProp = 402, ///< One past the last number that names a property.
};

// Tells `AddProcPtr` which kind of object the given procedure makes. The procedure itself takes no
// argument and returns only the root interface, so it can't tell the two apart.
enum class ProcedureID : std::int32_t { createEffectParameters = 0, createEffectGUI = 1 };
enum class MidiNodeType : std::int32_t { localInput = 0, localOutput = 1, global = 2, transport = 3 };
enum class ParameterType : std::int32_t { discrete = 0, continuous = 1 };

// The vertical part comes first, the reverse of the usual x, y order. `Point{300, 500}` is 300
// high and 500 wide when it gives the size of a view.
struct Point {
    float vertical;
    float horizontal;
};
// Both sides of the interface read these bytes directly, so a change of layout has to stop the
// build here; at run time it would only show as wrong values.
static_assert(sizeof(Point) == 8 && offsetof(Point, horizontal) == 4);

// The position is vertical first, but the extent is horizontal first, unlike in `Point`. `Rect{10,
// 20, 500, 300}` starts 10 down and 20 across, and is 500 wide and 300 high.
struct Rect {
    float top;
    float left;
    float width;
    float height;
};
static_assert(sizeof(Rect) == 16 && offsetof(Rect, height) == 12);

/// The header of the host's chunk record. The data follows it directly.
struct Chunk {
    // The 56 bytes of the header are not counted: with 100 bytes of data the whole record takes
    // 156, and `size` is 100.
    std::int32_t size; ///< Of the data.
    std::int32_t version;
    TypeID manufacturerID;
    TypeID productID;
    TypeID pluginID;
    TypeID chunkID;
    char name[32];

    // `this + 1` is the address 56 bytes on, just past `name`. It is valid only where the header
    // lies at the start of a larger buffer; copying a `Chunk` by value leaves the data behind. The
    // record is aligned to 4 bytes only, so an 8-byte value in the data should be copied out with
    // `memcpy` and not read through a cast pointer.
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(this + 1); }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
};
// Six 4-byte fields and 32 characters make 56 with no padding, so `data()` starts exactly where
// the host puts the data.
static_assert(sizeof(Chunk) == 56 && alignof(Chunk) == 4);
static_assert(offsetof(Chunk, pluginID) == 16 && offsetof(Chunk, chunkID) == 20 &&
              offsetof(Chunk, name) == 24);

struct MidiPacket {
    std::uint32_t timestamp; ///< Frames from the start of the block.
    // How many bytes of `data` count, at most 4. The bytes after them carry no meaning.
    std::uint32_t length;
    std::uint8_t data[4];
    Boolean isImmediate;
};
// The fields end at byte 13 and the alignment of 4 rounds the size up to 16. Packets lie in an
// array in `MidiStream`, so this size is also the step from one packet to the next.
static_assert(sizeof(MidiPacket) == 16 && offsetof(MidiPacket, data) == 8 &&
              offsetof(MidiPacket, isImmediate) == 12);

struct MidiStream {
    std::uint32_t count;
    // The first of `count` packets in one contiguous array. The stream only points at them and
    // does not own them.
    MidiPacket* packets;
};
// Four bytes of padding follow `count` so that the pointer is aligned to 8, which holds only in a
// 64-bit build.
static_assert(sizeof(MidiStream) == 16 && offsetof(MidiStream, packets) == 8);

/// What a hybrid render is given; the adapter renders no such part.
struct HybridRenderInfo {
    float** inputs;
    std::int32_t* inputCount;
    float** outputs;
    std::int32_t* outputCount;
    std::int32_t* frames;
    std::uint64_t* clock;
};
// Six pointers of 8 bytes each. The counts and the clock are pointers as well, so they have to be
// dereferenced to get the numbers.
static_assert(sizeof(HybridRenderInfo) == 48 && offsetof(HybridRenderInfo, clock) == 40);

// The first three parts are integers, not byte strings. On x86-64 they lie in memory lowest byte
// first, so 0x382B6A96 is stored as 96 6A 2B 38, and an identifier can't be compared with a run of
// bytes written in reading order.
struct UID {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    // Compares all four parts. An implementation of `QueryInterface` depends on this to tell apart
    // identifiers that share their leading parts.
    bool operator==(const UID&) const = default;
};
static_assert(sizeof(UID) == 16 && alignof(UID) == 4);
static_assert(offsetof(UID, data2) == 4 && offsetof(UID, data3) == 6 && offsetof(UID, data4) == 8);

/// The root of the component framework. Every interface derived from it has its identifier in `iid`.
struct IACFUnknown {
    /// Adds a reference when it succeeds.
    virtual Result QueryInterface(const UID& wanted, void** out) = 0;
    // Together with `Release` it governs how long an object lives. The interfaces declare no
    // virtual destructor, so `delete` through an interface pointer is not allowed; a holder gives
    // up its reference with `Release` instead.
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
};

using CreateObjectProc = IACFUnknown* (*)();
/// Gets a range of pointers to render contexts, whose fields the plug-in has declared.
using RenderProc = void (*)(void* const* first, const void* last);

// Named here because the operations that follow take pointers and references to it; the definition
// stands with the types that the host implements.
struct AAX_IString;

// What the plug-in implements.

struct AAX_IACFEffectParameters : IACFUnknown {
    // Slot 3, after the three operations of the root. The controller arrives as the root
    // interface, so anything more specific has to be asked for through `QueryInterface`.
    virtual Result Initialize(IACFUnknown* controller) = 0;
    virtual Result Uninitialize() = 0;
    // `type` decides what `data` points to, and `size` is its length in bytes. Check both before
    // casting.
    virtual Result NotificationReceived(TypeID type, const void* data, std::uint32_t size) = 0;
    virtual Result GetNumberOfParameters(std::int32_t* count) = 0;
    // Operations that yield text write it into a string object of the host, so no character buffer
    // changes owner between the two modules.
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
    // A reference is passed as an address on x86-64, by MSVC and by the other compilers alike, so
    // it is as good as a pointer in this table.
    virtual Result GetParameterValueFromString(ParamID id, double* value, const AAX_IString& text) = 0;
    // Formats the value passed in, whatever the parameter's present value is, while
    // `GetParameterValueString` formats the present one.
    virtual Result GetParameterStringFromValue(ParamID id, double value, AAX_IString* text,
                                               std::int32_t maxLength) = 0;
    virtual Result GetParameterValueString(ParamID id, AAX_IString* text, std::int32_t maxLength) = 0;
    virtual Result GetParameterNormalizedValue(ParamID id, double* value) = 0;
    // In the AAX model the Set operations ask for a change, which goes through the automation
    // delegate, and the Update operations below deliver the value that results. Keeping the two
    // apart is what lets the host's automation take part in an edit.
    virtual Result SetParameterNormalizedValue(ParamID id, double value) = 0;
    virtual Result SetParameterNormalizedRelative(ParamID id, double delta) = 0;
    virtual Result TouchParameter(ParamID id) = 0;
    virtual Result ReleaseParameter(ParamID id) = 0;
    virtual Result UpdateParameterTouch(ParamID id, Boolean touched) = 0;
    virtual Result UpdateParameterNormalizedValue(ParamID id, double value, std::int32_t source) = 0;
    virtual Result UpdateParameterNormalizedRelative(ParamID id, double delta) = 0;
    virtual Result GenerateCoefficients() = 0;
    // Prepares the memory of one private field of the render context. `AAXClient` uses it to store
    // its own address there, which is how the static render procedure finds its way back to the
    // object.
    virtual Result ResetFieldData(FieldIndex field, void* data, std::uint32_t size) = 0;
    virtual Result GetNumberOfChunks(std::int32_t* count) = 0;
    // Chunks are listed by index, but the operations below take the identifier that this one
    // returns.
    virtual Result GetChunkIDFromIndex(std::int32_t index, TypeID* chunkID) = 0;
    virtual Result GetChunkSize(TypeID chunkID, std::uint32_t* size) = 0;
    virtual Result GetChunk(TypeID chunkID, Chunk* chunk) = 0;
    virtual Result SetChunk(TypeID chunkID, const Chunk* chunk) = 0;
    virtual Result CompareActiveChunk(const Chunk* chunk, Boolean* isEqual) = 0;
    virtual Result GetNumberOfChanges(std::int32_t* count) = 0;
    virtual Result TimerWakeup() = 0;
    // `in` and `out` are separate arrays of `count` floats: each input position gets one output
    // value.
    virtual Result GetCurveData(TypeID type, const float* in, std::uint32_t count, float* out) = 0;
    virtual Result GetCustomData(TypeID block, std::uint32_t size, void* data, std::uint32_t* written) = 0;
    virtual Result SetCustomData(TypeID block, std::uint32_t size, const void* data) = 0;
    virtual Result DoMIDITransfers() = 0;
};

// The first version fills slots 0 to 44: three from the root and 42 of its own. The operations
// here therefore take 45 to 47, and one added to or removed from the older interface would shift
// every later one.
struct AAX_IACFEffectParameters_V2 : AAX_IACFEffectParameters {
    virtual Result RenderAudio_Hybrid(HybridRenderInfo* info) = 0;
    virtual Result UpdateMIDINodes(FieldIndex field, MidiPacket& packet) = 0;
    virtual Result UpdateControlMIDINodes(TypeID node, MidiPacket& packet) = 0;
};

// Continues at slot 48. A pointer to this version can be used as a pointer to either older one,
// because single inheritance keeps their tables as its beginning.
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
    // The height goes in the first field of `Point` and the width in the second.
    virtual Result GetViewSize(Point* size) = 0;
    virtual Result Draw(Rect* area) = 0;
    virtual Result TimerWakeup() = 0;
    virtual Result ParameterUpdated(ParamID id) = 0;
    virtual Result GetCustomLabel(std::int32_t selector, AAX_IString* text) = 0;
    virtual Result SetControlHighlightInfo(ParamID id, Boolean highlighted, std::int32_t color) = 0;
};

// What the host implements.

/// A text that the host owns.
struct AAX_IString {
    /// The host's destructor; never called here.
    virtual void* scalarDeletingDestructor(std::uint32_t flags) = 0;
    // Slot 1, because the destructor takes slot 0. This type does not derive from `IACFUnknown`,
    // so it has no reference count and can't be queried for other interfaces.
    virtual std::uint32_t Length() const = 0;
    virtual std::uint32_t MaxLength() const = 0;
    // The characters belong to the string object, so they must not be freed, and should be copied
    // if they are needed beyond the call in hand.
    virtual const char* Get() const = 0;
    virtual void Set(const char* text) = 0;
    /// The host's two assignments, `operator=` of a text and of another string.
    virtual AAX_IString& assignText(const char* text) = 0;
    virtual AAX_IString& assignString(const AAX_IString& other) = 0;
};

struct AAX_IMIDINode {
    /// The host's destructor; never called here.
    virtual void* scalarDeletingDestructor(std::uint32_t flags) = 0;
    // The result can be null, and the caller has to test it before it looks at `count`.
    virtual MidiStream* GetNodeBuffer() = 0;
    // `sendMidi` passes the address of a local variable, so the packet is valid only until this
    // call returns.
    virtual Result PostMIDIPacket(MidiPacket* packet) = 0;
    virtual void* GetTransport() = 0;
};

/// The operations of a definition; the plug-in calls none of them.
struct IACFDefinition : IACFUnknown {
    virtual Result DefineAttribute(const UID& attribute, const UID& type, const void* data,
                                   std::uint32_t size) = 0;
    virtual Result GetAttributeInfo(const UID& attribute, UID* type, std::uint32_t* size) = 0;
    virtual Result CopyAttribute(const UID& attribute, const UID& type, void* data, std::uint32_t size) = 0;
};

/// What registration hands back to the host.
struct IACFPluginDefinition : IACFDefinition {
    virtual Result InitializePlugin(IACFUnknown* host) = 0;
};

struct IACFComponentFactory : IACFUnknown {
    // `classID` names what to make and `wanted` the interface through which to return it, so the
    // two identifiers come from different sets: the class constants at the end of this header, and
    // `iid`. As in COM, the pointer put in `out` carries a reference that the caller must release.
    virtual Result CreateComponent(const UID& classID, IACFUnknown* outer, const UID& wanted, void** out) = 0;
    virtual Result CreateInstance(const UID& classID, IACFUnknown* outer, const UID& wanted, void** out) = 0;
    virtual Result GetClassFactory(const UID& classID, const UID& wanted, void** out) = 0;
    virtual Result FindDefinition(const UID& classID, IACFUnknown* outer, const UID& wanted, void** out) = 0;
    virtual Result EnumDefinitions(const UID& classID, IACFUnknown* outer, const UID& wanted, void** out) = 0;
};

// Its own operations begin at slot 7: the root has 0 to 2, the definition 3 to 5, and
// `InitializePlugin` 6.
struct AAX_IACFCollection : IACFPluginDefinition {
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
    // The procedure gets no context, so whatever it needs to know about the effect must be
    // reachable without arguments.
    virtual Result AddProcPtr(CreateObjectProc procedure, ProcedureID id) = 0;
    virtual Result SetProperties(IACFUnknown* properties) = 0;
    virtual Result AddResourceInfo(std::int32_t type, const char* info) = 0;
    virtual Result AddMeterDescription(TypeID meter, const char* name, IACFUnknown* properties) = 0;
};

// By AAX convention a field index is the position of a pointer in the render context, its byte
// offset divided by the size of a pointer. The pointer at offset 24 is thus field 3, and
// reordering the context's members changes the indexes that must be declared here.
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
    // Asks for `size` bytes of memory per instance, reached through a pointer in the context.
    // `ResetFieldData` is where the plug-in fills it.
    virtual Result AddPrivateData(FieldIndex field, std::int32_t size, std::uint32_t options) = 0;
    virtual Result AddDmaInstance(FieldIndex field, std::int32_t mode) = 0;
    virtual Result AddMIDINode(FieldIndex field, MidiNodeType type, const char* name, std::uint32_t mask) = 0;
    // Ties the render procedure to the fields declared on this descriptor; `properties` holds such
    // things as the stem formats it serves. `procID` is an output.
    virtual Result AddProcessProc_Native(RenderProc render, IACFUnknown* properties, void* instanceInitProc,
                                         void* backgroundProc, std::int32_t* procID) = 0;
    // Takes names of a file and its symbols where the native form takes addresses, since this code
    // runs on a DSP and not in the host's process.
    virtual Result AddProcessProc_TI(const char* file, const char* symbol, IACFUnknown* properties,
                                     const char* initSymbol, const char* backgroundSymbol,
                                     std::int32_t* procID) = 0;
    virtual Result AddMeters(FieldIndex field, const TypeID* meters, std::uint32_t count) = 0;
};

struct AAX_IACFPropertyMap : IACFUnknown {
    // Returns a `Boolean`, not a `Result`: nonzero means the property was found. Comparing it with
    // `success` would turn the answer round.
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
    // Needed for the procedure properties: the address 0x00007FF612345678 passed through the
    // 32-bit `AddProperty` would arrive as 0x12345678.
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
    // The plug-in's means of telling the host its delay in samples; `reportLatency` calls it.
    virtual Result SetSignalLatency(std::int32_t samples) = 0;
    virtual Result SetCycleCount(Property* which, std::int32_t* cycles, std::int32_t count) = 0;
    virtual Result PostPacket(FieldIndex field, const void* payload, std::uint32_t size) = 0;
    virtual Result GetCurrentMeterValue(TypeID meter, float* value) = 0;
    virtual Result GetMeterPeakValue(TypeID meter, float* value) = 0;
    virtual Result ClearMeterPeakValue(TypeID meter) = 0;
    virtual Result GetMeterClipped(TypeID meter, Boolean* clipped) = 0;
    virtual Result ClearMeterClipped(TypeID meter) = 0;
    virtual Result GetMeterCount(std::uint32_t* count) = 0;
    virtual Result GetNextMIDIPacket(FieldIndex* port, MidiPacket* packet) = 0;
};

// Starts at slot 20, after three operations of the root and 17 of the first version. Calling these
// on a pointer obtained as the first version would read past the end of its table, so this version
// has to be asked for by its own identifier.
struct AAX_IACFController_V2 : AAX_IACFController {
    virtual Result SendNotification(TypeID type, const void* data, std::uint32_t size) = 0;
    virtual Result GetHybridSignalLatency(std::int32_t* samples) = 0;
    virtual Result GetCurrentAutomationTimestamp(std::uint32_t* timestamp) = 0;
    virtual Result GetHostName(AAX_IString* name) = 0;
};

struct AAX_IACFController_V3 : AAX_IACFController_V2 {
    virtual Result GetPlugInTargetPlatform(std::int32_t* platform) = 0;
    virtual Result GetIsAudioSuite(Boolean* isAudioSuite) = 0;
};

struct AAX_IACFTransport : IACFUnknown {
    virtual Result GetCurrentTempo(double* beatsPerMinute) = 0;
    virtual Result GetCurrentMeter(std::int32_t* numerator, std::int32_t* denominator) = 0;
    // Takes a C++ `bool`, where other interfaces use `Boolean`. Both are one byte here, but the
    // pointer types differ and do not convert to each other.
    virtual Result IsTransportPlaying(bool* playing) = 0;
    virtual Result GetCurrentTickPosition(std::int64_t* ticks) = 0;
    virtual Result GetCurrentLoopPosition(bool* looping, std::int64_t* startTick, std::int64_t* endTick) = 0;
    virtual Result GetCurrentNativeSampleLocation(std::int64_t* samples) = 0;
    // The output comes first and the input last: `samples` is the position to convert, not a
    // result.
    virtual Result GetCustomTickPosition(std::int64_t* ticks, std::int64_t samples) = 0;
    virtual Result GetBarBeatPosition(std::int32_t* bars, std::int32_t* beats, std::int64_t* ticks,
                                      std::int64_t samples) = 0;
    virtual Result GetTicksPerQuarter(std::uint32_t* ticks) = 0;
    virtual Result GetCurrentTicksPerBeat(std::uint32_t* ticks) = 0;
};

struct AAX_IACFAutomationDelegate : IACFUnknown {
    // Has the same signature as `UnregisterParameter`, so one loop that takes a pointer to member
    // can serve both, as `callForEachParameter` does.
    virtual Result RegisterParameter(ParamID id) = 0;
    virtual Result UnregisterParameter(ParamID id) = 0;
    virtual Result PostSetValueRequest(ParamID id, double value) = 0;
    virtual Result PostCurrentValue(ParamID id, double value) = 0;
    virtual Result PostTouchRequest(ParamID id) = 0;
    virtual Result PostReleaseRequest(ParamID id) = 0;
    virtual Result GetTouchState(ParamID id, Boolean* touched) = 0;
};

struct AAX_IACFViewContainer : IACFUnknown {
    // Returns the kind of the container, not a result code. It decides what the untyped pointer
    // from `GetPtr` may be cast to, so read it first.
    virtual std::int32_t GetType() = 0;
    virtual void* GetPtr() = 0;
    virtual Result GetModifiers(std::uint32_t* modifiers) = 0;
    // The requested size is vertical first, as in `GetViewSize`.
    virtual Result SetViewSize(Point& size) = 0;
    virtual Result HandleParameterMouseDown(ParamID id, std::uint32_t modifiers) = 0;
    virtual Result HandleParameterMouseDrag(ParamID id, std::uint32_t modifiers) = 0;
    virtual Result HandleParameterMouseUp(ParamID id, std::uint32_t modifiers) = 0;
};

struct AAX_IACFHostServices : IACFUnknown {
    virtual Result Assert(const char* file, std::int32_t line, const char* note) = 0;
    virtual Result Trace(std::int32_t priority, const char* message) = 0;
};

struct AAX_IACFHostServices_V2 : AAX_IACFHostServices {
    virtual Result StackTrace(std::int32_t tracePriority, std::int32_t stackPriority,
                              const char* message) = 0;
};

/// The identifier by which an interface is asked for.
template <class Interface>
extern const UID iid;
// clang-format off
template <> inline constexpr UID iid<IACFUnknown> =
    {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// The general template is only declared, so naming `iid` for an interface without a specialization
// here compiles but fails at link time.
template <> inline constexpr UID iid<IACFPluginDefinition> =
    {0x00EEF015, 0x7FD0, 0x11D6, {0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
template <> inline constexpr UID iid<IACFComponentFactory> =
    {0x382B6A96, 0x7FD0, 0x11D6, {0xBC, 0xFE, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
template <> inline constexpr UID iid<AAX_IACFEffectParameters> =
    {0x964E333D, 0x334C, 0x533F, {0xC2, 0xC7, 0x38, 0x34, 0xC3, 0xC2, 0x3E, 0x3E}};
template <> inline constexpr UID iid<AAX_IACFEffectParameters_V2> =
    {0xF1F47D06, 0x308F, 0x4CC5, {0x9C, 0x7C, 0x50, 0xA8, 0x3F, 0x8A, 0xB8, 0x13}};
// Each version has an identifier of its own that shows no relation to the older ones. An object
// that implements this version should therefore answer to all three, and to the root, or a host
// that asks for an older one is refused.
template <> inline constexpr UID iid<AAX_IACFEffectParameters_V3> =
    {0xD2540E9D, 0x9163, 0x42BB, {0xA6, 0xFD, 0x81, 0xE1, 0x0E, 0xA3, 0x24, 0x98}};
template <> inline constexpr UID iid<AAX_IACFEffectGUI> =
    {0x964E323D, 0x424C, 0x5E1A, {0x22, 0x27, 0x28, 0x24, 0x23, 0x22, 0x2E, 0x1E}};
template <> inline constexpr UID iid<AAX_IACFCollection> =
    {0x96D42C2D, 0xEBBC, 0x41DF, {0xB1, 0xAB, 0x99, 0x91, 0xA2, 0xEE, 0x0C, 0xCA}};
template <> inline constexpr UID iid<AAX_IACFEffectDescriptor> =
    {0x96D42C2D, 0xEBBC, 0x41EF, {0xD1, 0xCB, 0x49, 0x94, 0x42, 0xE4, 0x0F, 0xDA}};
template <> inline constexpr UID iid<AAX_IACFComponentDescriptor> =
    {0x96E42C2D, 0xE2BC, 0x51EF, {0x61, 0xC7, 0x48, 0x99, 0x4A, 0xEB, 0x0C, 0xDA}};
template <> inline constexpr UID iid<AAX_IACFPropertyMap> =
    {0x96EE2C2D, 0xEECC, 0x5EFF, {0xE2, 0xD7, 0xE8, 0x49, 0xE3, 0xE2, 0xEE, 0xEE}};
template <> inline constexpr UID iid<AAX_IACFPropertyMap_V2> =
    {0x7177DF80, 0x7C9C, 0x11E2, {0xB9, 0x2A, 0x08, 0x00, 0x20, 0x0C, 0x9A, 0x66}};
template <> inline constexpr UID iid<AAX_IACFPropertyMap_V3> =
    {0x6D4AB208, 0xD34B, 0x4368, {0xB4, 0xF1, 0x58, 0xBC, 0x24, 0x3F, 0x45, 0xC9}};
template <> inline constexpr UID iid<AAX_IACFController> =
    {0x9D5E3E3D, 0x52DC, 0x5EFB, {0x20, 0x18, 0xDE, 0x1D, 0xE2, 0xE6, 0x3F, 0x4E}};
template <> inline constexpr UID iid<AAX_IACFController_V2> =
    {0x4C59AA0E, 0xD7C0, 0x4205, {0x8B, 0x6C, 0x32, 0x46, 0x8D, 0x42, 0xD2, 0x02}};
template <> inline constexpr UID iid<AAX_IACFController_V3> =
    {0xDD6F168C, 0xDA86, 0x44F8, {0xB8, 0x64, 0xD6, 0xCD, 0x22, 0x19, 0x26, 0xE7}};
template <> inline constexpr UID iid<AAX_IACFTransport> =
    {0x5CEE4EF4, 0x6337, 0x4359, {0xB6, 0x3B, 0xFE, 0x58, 0xDC, 0x36, 0x54, 0x3A}};
template <> inline constexpr UID iid<AAX_IACFAutomationDelegate> =
    {0x9D5E3D3D, 0x42DC, 0x5EFA, {0x22, 0x17, 0xEE, 0xE2, 0xE8, 0xE5, 0x3E, 0x2E}};
template <> inline constexpr UID iid<AAX_IACFViewContainer> =
    {0x22DA0BBC, 0xD550, 0x4D5E, {0x8C, 0xC6, 0x73, 0x44, 0x83, 0xB8, 0x83, 0x7F}};
// Differs from the identifier of `AAX_IACFEffectDescriptor` only in the last eight bytes, so a
// comparison of the first parts alone would confuse the two.
template <> inline constexpr UID iid<AAX_IACFHostServices> =
    {0x96D42C2D, 0xEBBC, 0x41EF, {0xB0, 0xAB, 0x99, 0x91, 0xA0, 0xED, 0x0C, 0xCA}};
template <> inline constexpr UID iid<AAX_IACFHostServices_V2> =
    {0xA207EE9E, 0xB442, 0x11E4, {0xA7, 0x1E, 0x12, 0xE3, 0xF5, 0x12, 0xA3, 0x38}};

/// The classes that the host's component factory makes.
constexpr UID collectionClass =
    {0x89882C2D, 0x77BC, 0x42EF, {0x70, 0x7B, 0x79, 0x81, 0xB7, 0xBD, 0x0C, 0xCA}};
// Names a class and not an interface: it goes in `classID`, while `iid<AAX_IACFEffectDescriptor>`
// goes in `wanted`.
constexpr UID effectDescriptorClass =
    {0x89872C2D, 0x75BC, 0x423F, {0x40, 0x1B, 0xF9, 0xA1, 0xBA, 0xAD, 0x0C, 0xCA}};
constexpr UID componentDescriptorClass =
    {0x94872C3D, 0x95BC, 0x413D, {0xD0, 0xDB, 0xD9, 0xB1, 0x2A, 0xAD, 0x0C, 0xCA}};
constexpr UID propertyMapClass =
    {0xA587AD3D, 0xD53C, 0x4ADC, {0xD0, 0xDD, 0xD9, 0xD1, 0x2D, 0xDD, 0xDC, 0xDA}};
// clang-format on

} // namespace vanta::aax
