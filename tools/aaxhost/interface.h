/*
 * Lays down the binary contract between the host and the module: fixed-width types, result codes,
 * records whose layout is pinned at compile time, and a struct of typed slot numbers for each
 * interface. To reach the module, the host hands `call` an object and a slot; the slot supplies
 * both the index into the object's table and the signature to call it with. For the other
 * direction, the host's own tables take their length from an interface's `size` and are filled at
 * the same slots. Object pointers carry no interface type, so pairing an object with the right
 * interface's slots is up to the caller.
 */
#pragma once

// The AAX interface as this host sees it: identifiers, records and the index of every operation in its
// interface's table, as measured for hosts built with MSVC for x86-64. It is written apart from the module's
// own declarations and shares nothing with them, so that a wrong identifier, slot or record in the module
// fails here as it would in a real host.
//
// An object of either side is a pointer to its table of operations; an operation gets the object first. That
// is how both compilers that build the tests call a virtual operation on x86-64, so the host makes and calls
// tables by index and declares no virtual operation of its own.

#include <array>
#include <cstddef>
#include <cstdint>

namespace aaxhost {

using Result = std::int32_t;
using Boolean = std::uint8_t;
using TypeID = std::uint32_t;
using FieldIndex = std::int32_t;
using ParamID = const char*;

// `requireSuccess` and `Module` compare with this for equality, so a positive code counts as a
// refusal just as a negative one does.
constexpr Result success = 0;
// The literal is too large for a signed 32-bit integer, so the cast wraps it to -2147483644. The
// bit pattern is what matters to the other side. `HostObject::QueryInterface` returns it together
// with a null pointer.
constexpr Result noInterface = Result(0x80000004);
constexpr Result invalidParameterID = -20001;
constexpr Result nullObject = -20004;
constexpr Result unimplemented = -20009;
constexpr Result notInitialized = -20011;

// Sixteen bytes without padding: 4 + 2 + 2 + 8. Identifiers cross the interface by reference, so
// both sides read the same memory and must agree on each offset.
struct Uid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    // Compares all the fields, the eight array elements included; `HostObject::QueryInterface`
    // relies on it to find an offer.
    bool operator==(const Uid&) const = default;
};
static_assert(sizeof(Uid) == 16 && alignof(Uid) == 4 && offsetof(Uid, data4) == 8);

// clang-format off
namespace ids {
// The first three fields are numbers and so lie in memory with the low byte first on x86-64, while
// the last eight are bytes in the order written. A number copied here byte by byte from a memory
// dump would come out reversed.
constexpr Uid IACFUnknown =                {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr Uid IACFPluginDefinition =       {0x00EEF015, 0x7FD0, 0x11D6, {0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
constexpr Uid IACFComponentFactory =       {0x382B6A96, 0x7FD0, 0x11D6, {0xBC, 0xFE, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
constexpr Uid IACFClassFactory =           {0x80996EEE, 0x7FCF, 0x11D6, {0xAC, 0xA8, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
constexpr Uid IACFComponentDefinition =    {0x1718A226, 0x7FD0, 0x11D6, {0xBD, 0x1D, 0x00, 0x30, 0x65, 0x42, 0xA0, 0x24}};
// A newer version of an interface has an identifier of its own, so a query names exactly the table
// it wants. An object that serves several versions must answer to each of their identifiers.
constexpr Uid IAAXEffectParametersV1 =     {0x964E333D, 0x334C, 0x533F, {0xC2, 0xC7, 0x38, 0x34, 0xC3, 0xC2, 0x3E, 0x3E}};
constexpr Uid IAAXEffectParametersV2 =     {0xF1F47D06, 0x308F, 0x4CC5, {0x9C, 0x7C, 0x50, 0xA8, 0x3F, 0x8A, 0xB8, 0x13}};
constexpr Uid IAAXEffectParametersV3 =     {0xD2540E9D, 0x9163, 0x42BB, {0xA6, 0xFD, 0x81, 0xE1, 0x0E, 0xA3, 0x24, 0x98}};
constexpr Uid IAAXEffectParametersV4 =     {0x2E485536, 0x31A3, 0x4697, {0x9C, 0x16, 0xE5, 0x9B, 0xF6, 0xB2, 0x8A, 0x41}};
constexpr Uid IAAXEffectGUIV1 =            {0x964E323D, 0x424C, 0x5E1A, {0x22, 0x27, 0x28, 0x24, 0x23, 0x22, 0x2E, 0x1E}};
constexpr Uid IAAXEffectGUIV2 =            {0xA0A8FB30, 0x7E5D, 0x4B4A, {0xAA, 0x00, 0xBC, 0x33, 0x4A, 0x42, 0x0D, 0xBB}};
constexpr Uid IAAXCollectionV1 =           {0x96D42C2D, 0xEBBC, 0x41DF, {0xB1, 0xAB, 0x99, 0x91, 0xA2, 0xEE, 0x0C, 0xCA}};
constexpr Uid IAAXEffectDescriptorV1 =     {0x96D42C2D, 0xEBBC, 0x41EF, {0xD1, 0xCB, 0x49, 0x94, 0x42, 0xE4, 0x0F, 0xDA}};
constexpr Uid IAAXEffectDescriptorV2 =     {0x41ECCC52, 0x416B, 0x4072, {0x84, 0xBD, 0x40, 0xB0, 0x52, 0x10, 0xA7, 0x4C}};
constexpr Uid IAAXComponentDescriptorV1 =  {0x96E42C2D, 0xE2BC, 0x51EF, {0x61, 0xC7, 0x48, 0x99, 0x4A, 0xEB, 0x0C, 0xDA}};
constexpr Uid IAAXComponentDescriptorV2 =  {0x1895259E, 0xAAA9, 0x4F0F, {0xA9, 0x85, 0x14, 0x98, 0x37, 0xB7, 0x6F, 0x89}};
constexpr Uid IAAXComponentDescriptorV3 =  {0x979CFCD4, 0x2BCB, 0x43AE, {0x9C, 0xD0, 0x2D, 0x0E, 0xCD, 0x2A, 0xDC, 0xD5}};
constexpr Uid IAAXPropertyMapV1 =          {0x96EE2C2D, 0xEECC, 0x5EFF, {0xE2, 0xD7, 0xE8, 0x49, 0xE3, 0xE2, 0xEE, 0xEE}};
constexpr Uid IAAXPropertyMapV2 =          {0x7177DF80, 0x7C9C, 0x11E2, {0xB9, 0x2A, 0x08, 0x00, 0x20, 0x0C, 0x9A, 0x66}};
constexpr Uid IAAXPropertyMapV3 =          {0x6D4AB208, 0xD34B, 0x4368, {0xB4, 0xF1, 0x58, 0xBC, 0x24, 0x3F, 0x45, 0xC9}};
constexpr Uid IAAXControllerV1 =           {0x9D5E3E3D, 0x52DC, 0x5EFB, {0x20, 0x18, 0xDE, 0x1D, 0xE2, 0xE6, 0x3F, 0x4E}};
constexpr Uid IAAXControllerV2 =           {0x4C59AA0E, 0xD7C0, 0x4205, {0x8B, 0x6C, 0x32, 0x46, 0x8D, 0x42, 0xD2, 0x02}};
constexpr Uid IAAXControllerV3 =           {0xDD6F168C, 0xDA86, 0x44F8, {0xB8, 0x64, 0xD6, 0xCD, 0x22, 0x19, 0x26, 0xE7}};
constexpr Uid IAAXControllerV4 =           {0xF19C815C, 0xD885, 0x4677, {0x9E, 0x1F, 0x08, 0x37, 0xC7, 0xA6, 0x9E, 0xB3}};
constexpr Uid IAAXControllerV5 =           {0xFF310DBF, 0x04E8, 0x45B1, {0xB3, 0x6A, 0xB8, 0xF4, 0xD9, 0xB8, 0xD4, 0x82}};
constexpr Uid IAAXTransportV1 =            {0x5CEE4EF4, 0x6337, 0x4359, {0xB6, 0x3B, 0xFE, 0x58, 0xDC, 0x36, 0x54, 0x3A}};
constexpr Uid IAAXTransportV2 =            {0x203CBD9F, 0x982C, 0x4FE6, {0xA8, 0x27, 0x07, 0x48, 0x02, 0x57, 0xAE, 0xC3}};
constexpr Uid IAAXAutomationDelegateV1 =   {0x9D5E3D3D, 0x42DC, 0x5EFA, {0x22, 0x17, 0xEE, 0xE2, 0xE8, 0xE5, 0x3E, 0x2E}};
constexpr Uid IAAXViewContainerV1 =        {0x22DA0BBC, 0xD550, 0x4D5E, {0x8C, 0xC6, 0x73, 0x44, 0x83, 0xB8, 0x83, 0x7F}};
constexpr Uid IAAXViewContainerV2 =        {0x9143A0BE, 0x7A79, 0x4D02, {0xAE, 0x25, 0xAA, 0xDB, 0xA7, 0x6A, 0x50, 0xB2}};
// Shares its first three fields with `IAAXEffectDescriptorV1`; only the last eight bytes tell the
// two apart, so a comparison cut short after `data3` would confuse them.
constexpr Uid IAAXHostServicesV1 =         {0x96D42C2D, 0xEBBC, 0x41EF, {0xB0, 0xAB, 0x99, 0x91, 0xA0, 0xED, 0x0C, 0xCA}};
constexpr Uid IAAXHostServicesV2 =         {0xA207EE9E, 0xB442, 0x11E4, {0xA7, 0x1E, 0x12, 0xE3, 0xF5, 0x12, 0xA3, 0x38}};
constexpr Uid IAAXHostServicesV3 =         {0x12BEA399, 0x9A4F, 0x4353, {0x80, 0x98, 0x39, 0x16, 0xFA, 0x71, 0x89, 0x8D}};

// These four name classes to create, not interfaces to query for. `CreateComponent` takes such an
// identifier first, and the one of the interface wanted on the new object as its third argument.
constexpr Uid AAXCollection =              {0x89882C2D, 0x77BC, 0x42EF, {0x70, 0x7B, 0x79, 0x81, 0xB7, 0xBD, 0x0C, 0xCA}};
constexpr Uid AAXEffectDescriptor =        {0x89872C2D, 0x75BC, 0x423F, {0x40, 0x1B, 0xF9, 0xA1, 0xBA, 0xAD, 0x0C, 0xCA}};
constexpr Uid AAXComponentDescriptor =     {0x94872C3D, 0x95BC, 0x413D, {0xD0, 0xDB, 0xD9, 0xB1, 0x2A, 0xAD, 0x0C, 0xCA}};
constexpr Uid AAXPropertyMap =             {0xA587AD3D, 0xD53C, 0x4ADC, {0xD0, 0xDD, 0xD9, 0xD1, 0x2D, 0xDD, 0xDC, 0xDA}};
} // namespace ids
// clang-format on

enum class Property : std::int32_t {
    // The numbers themselves cross the interface, so each is written out and the gaps must stay.
    // Letting the compiler count on from 14 would make `nativeProcessProc` 15 instead of 36.
    manufacturerID = 11,
    productID = 12,
    nativePluginID = 13,
    audioSuitePluginID = 14,
    nativeProcessProc = 36,
    // The low sixteen bits of the value are the channel count, which `Module::component` compares
    // with the number of inputs asked for.
    inputStemFormat = 51,
    outputStemFormat = 52,
    latencyContribution = 56,
    sampleRate = 58,
    canBypass = 60,
    disableAudioSuiteReverse = 118,
    usesClientGUI = 151,
    supportsSaveRestore = 305,
    usesTransport = 306,
};

// Goes with a creation procedure in `AddProcPtr` and says which of the two objects it makes; the
// procedures have the same type, so nothing else tells them apart.
enum class ProcedureID : std::int32_t { createEffectParameters = 0, createEffectGUI = 1 };
enum class MidiNodeType : std::int32_t { localInput = 0, localOutput = 1, global = 2, transport = 3 };

using StemFormat = std::uint32_t;
// Its low sixteen bits are zero, so `Module::component(0)` matches a component that declares this
// as its input format.
constexpr StemFormat noStem = 0xFF9C0000;

/// Of the number that `ACFGetSDKVersion` gives.
constexpr std::uint64_t sdkVersion2p3p0 = 0x0203ULL << 32 | 12546840;

// The vertical part comes first, so a braced {300, 200} is 300 high and 200 wide, the reverse of
// the usual x and y.
struct Point {
    float vertical;
    float horizontal;
};
// Both fields are floats, so the size alone would not catch a swap; the offset does.
static_assert(sizeof(Point) == 8 && offsetof(Point, horizontal) == 4);

/// The chunk record's header; the data follows.
struct ChunkHeader {
    std::int32_t size;
    std::int32_t version;
    TypeID manufacturerID;
    TypeID productID;
    TypeID pluginID;
    TypeID chunkID;
    char name[32];
};
// Six fields of 4 bytes put the name at 24, and its 32 bytes end the header at 56 with no padding.
// The data therefore starts at byte 56 of the record.
static_assert(sizeof(ChunkHeader) == 56 && offsetof(ChunkHeader, chunkID) == 20 &&
              offsetof(ChunkHeader, name) == 24);

// The fields take 13 bytes, and the alignment of 4 rounds that up to 16, so neighbouring packets
// in a buffer lie 16 bytes apart.
struct MidiPacket {
    std::uint32_t timestamp;
    std::uint32_t length;
    std::uint8_t data[4];
    Boolean isImmediate;
};
static_assert(sizeof(MidiPacket) == 16 && offsetof(MidiPacket, isImmediate) == 12);

// Four bytes of padding follow `bufferSize`, as the pointer needs an alignment of 8. With 4-byte
// pointers the record would shrink to 8 bytes and the assertion below would stop the build.
struct MidiStream {
    std::uint32_t bufferSize;
    MidiPacket* buffer;
};
static_assert(sizeof(MidiStream) == 16 && offsetof(MidiStream, buffer) == 8);

/// Any operation, as a table holds it.
using Operation = void (*)();

/// An object of either side.
struct Object {
    // Has to be the first thing in the object, where a compiled virtual call looks for it. `Face`
    // derives from this struct and puts its owner behind the pointer, which leaves the module's
    // view unchanged. Objects of one kind can share a table, since it is only read through here.
    const Operation* table;
};

using CreateObjectProc = Object* (*)();
using RenderProc = void (*)(void* const* first, const void* last);

/// An operation: where it sits in its table, and what it takes after the object.
template <class Signature>
struct Slot;
// Only this form for function types is defined, so a slot declared with anything else, such as a
// bare `Result`, does not compile.
template <class R, class... A>
struct Slot<R(A...)> {
    // Counted from zero over the whole table, inherited operations included: the first operation
    // after the three of `IACFUnknown` has index 3.
    std::size_t index;
};

// The two sides declare their pointers with types of their own, which the sanitizer's check of a called
// function's type takes for a mismatch; so the calls into the module are not checked.

/// Calls an operation of the module's through its table.
template <class R, class... A>
__attribute__((no_sanitize("undefined"))) R call(Object* object, Slot<R(A...)> slot,
                                                 std::type_identity_t<A>... arguments) {
    // `A` is deduced from the slot alone, because `type_identity_t` keeps the arguments out of
    // deduction. They are thus converted to what the operation takes: a plain 1 given to
    // `SetPackageVersion` arrives as `std::uint32_t`. The object must not be null, and its table
    // must reach as far as the slot, since neither is checked.
    return reinterpret_cast<R (*)(Object*, A...)>(object->table[slot.index])(object, arguments...);
}

/// Calls a procedure of the module's.
template <class R, class... A>
__attribute__((no_sanitize("undefined"))) R callProcedure(R (*procedure)(A...),
                                                          std::type_identity_t<A>... arguments) {
    // The parameter types come from the procedure alone here too, so a `nullptr` argument converts
    // to the pointer type declared. The exports at the end of this header are function types, and
    // a pointer to one fits directly.
    return procedure(arguments...);
}

// The interfaces. Each names the operations that either side calls, and the size of its newest table that
// this host knows.

struct IACFUnknown {
    // Printed with the slot number when the plug-in calls an operation that the host has not
    // filled in.
    static constexpr const char* name = "IACFUnknown";
    // A `Table` has exactly this many entries, and those that nothing is put into end the program
    // when called. The number must therefore cover the last operation of the table even where no
    // slot is named for it; one too small would let the plug-in read past the end.
    static constexpr std::size_t size = 3;
    // A successful query gives the caller a reference of its own, to be returned through
    // `Release`.
    static constexpr Slot<Result(const Uid&, void**)> QueryInterface{0};
    static constexpr Slot<std::uint32_t()> AddRef{1};
    static constexpr Slot<std::uint32_t()> Release{2};
};

// Deriving brings in slots 0 to 2 and also marks the interface as reference-counted: `Table` tests
// for this base before it fills those three. The `name` and `size` declared here hide the
// inherited ones.
struct IACFComponentFactory : IACFUnknown {
    static constexpr const char* name = "IACFComponentFactory";
    // Only slot 3 is named after the inherited three. Slots 4 to 7 still need entries, so that a
    // call to one of them ends with a message naming it.
    static constexpr std::size_t size = 8;
    static constexpr Slot<Result(const Uid&, Object*, const Uid&, void**)> CreateComponent{3};
};

/// Also the definition that registration hands back.
struct AAX_IACFCollection : IACFUnknown {
    static constexpr const char* name = "AAX_IACFCollection";
    static constexpr std::size_t size = 12;
    static constexpr Slot<Result(const char*, Object*)> AddEffect{7};
    static constexpr Slot<Result(const char*)> SetManufacturerName{8};
    static constexpr Slot<Result(const char*)> AddPackageName{9};
    static constexpr Slot<Result(std::uint32_t)> SetPackageVersion{10};
    static constexpr Slot<Result(Object*)> SetProperties{11};
};

struct AAX_IACFEffectDescriptor : IACFUnknown {
    static constexpr const char* name = "AAX_IACFEffectDescriptor_V2";
    static constexpr std::size_t size = 12;
    static constexpr Slot<Result(Object*)> AddComponent{3};
    static constexpr Slot<Result(const char*)> AddName{4};
    static constexpr Slot<Result(std::uint32_t)> AddCategory{5};
    // Slot 6 is passed over: the numbers follow the interface's table, not the list given here.
    static constexpr Slot<Result(CreateObjectProc, ProcedureID)> AddProcPtr{7};
    static constexpr Slot<Result(Object*)> SetProperties{8};
};

struct AAX_IACFComponentDescriptor : IACFUnknown {
    static constexpr const char* name = "AAX_IACFComponentDescriptor_V3";
    static constexpr std::size_t size = 21;
    // The index is the field's place in the context, the array of pointers that a `RenderProc`
    // receives. The plug-in chooses it, so the host lays out its context by these numbers and not
    // by the order of the calls.
    static constexpr Slot<Result(FieldIndex)> AddAudioIn{5};
    static constexpr Slot<Result(FieldIndex)> AddAudioOut{6};
    static constexpr Slot<Result(FieldIndex)> AddAudioBufferLength{7};
    // Declares memory that the host owns and the plug-in fills: the index is followed by the size
    // in bytes. `ResetFieldData` later gets the same index with a pointer to that memory.
    static constexpr Slot<Result(FieldIndex, std::int32_t, std::uint32_t)> AddPrivateData{13};
    static constexpr Slot<Result(FieldIndex, MidiNodeType, const char*, std::uint32_t)> AddMIDINode{15};
    // The procedure gets the context as a range of pointers, from `first` up to `last`. The first
    // object pointer is the property map, which is where `Module::component` finds the input
    // format.
    static constexpr Slot<Result(RenderProc, Object*, void*, void*, std::int32_t*)> AddProcessProc_Native{16};
    static constexpr Slot<Result(FieldIndex, const TypeID*, std::uint32_t)> AddMeters{18};
};

struct AAX_IACFPropertyMap : IACFUnknown {
    static constexpr const char* name = "AAX_IACFPropertyMap_V3";
    static constexpr std::size_t size = 10;
    // Answers with a Boolean and not a `Result`, so zero means that the property is absent.
    // Testing it against `success` would turn the meaning round.
    static constexpr Slot<Boolean(Property, std::int32_t*)> GetProperty{3};
    static constexpr Slot<Result(Property, std::int32_t)> AddProperty{4};
    static constexpr Slot<Boolean(Property, std::int64_t*)> GetProperty64{8};
    // The 64-bit pair sits at the end of the table, away from the 32-bit pair at 3 and 4, since
    // later versions of an interface may only append.
    static constexpr Slot<Result(Property, std::int64_t)> AddProperty64{9};
};

struct AAX_IACFController : IACFUnknown {
    static constexpr const char* name = "AAX_IACFController";
    static constexpr std::size_t size = 20;
    static constexpr Slot<Result(float*)> GetSampleRate{4};
    static constexpr Slot<Result(StemFormat*)> GetInputStemFormat{5};
    static constexpr Slot<Result(StemFormat*)> GetOutputStemFormat{6};
    // Passes a value to the host, whereas the three named above fill in a variable of the
    // plug-in's.
    static constexpr Slot<Result(std::int32_t)> SetSignalLatency{10};
};

struct AAX_IACFTransport : IACFUnknown {
    static constexpr const char* name = "AAX_IACFTransport";
    static constexpr std::size_t size = 13;
    static constexpr Slot<Result(double*)> GetCurrentTempo{3};
    // Takes a plain `bool`, not `Boolean`. `Table::put` wants the very same signature, so the
    // host's operation has to take a `bool*` as well.
    static constexpr Slot<Result(bool*)> IsTransportPlaying{5};
    // Sixty-four bits wide: at 48000 samples a second, a signed 32-bit position would run out
    // after about 12.4 hours.
    static constexpr Slot<Result(std::int64_t*)> GetCurrentNativeSampleLocation{8};
};

struct AAX_IACFAutomationDelegate : IACFUnknown {
    static constexpr const char* name = "AAX_IACFAutomationDelegate";
    static constexpr std::size_t size = 10;
    // Parameters are known by their text identifiers throughout this interface; an index has to be
    // turned into one first, with `GetParameterIDFromIndex`.
    static constexpr Slot<Result(ParamID)> RegisterParameter{3};
    static constexpr Slot<Result(ParamID)> UnregisterParameter{4};
    static constexpr Slot<Result(ParamID, double)> PostSetValueRequest{5};
    static constexpr Slot<Result(ParamID)> PostTouchRequest{7};
    static constexpr Slot<Result(ParamID)> PostReleaseRequest{8};
};

struct AAX_IACFViewContainer : IACFUnknown {
    static constexpr const char* name = "AAX_IACFViewContainer";
    static constexpr std::size_t size = 10;
    // Returns the pointer itself, so there is no result code to check.
    static constexpr Slot<void*()> GetPtr{4};
    // The reference travels as a pointer to a `Point`, whose vertical part comes first.
    static constexpr Slot<Result(Point&)> SetViewSize{6};
};

struct AAX_IACFHostServices : IACFUnknown {
    static constexpr const char* name = "AAX_IACFHostServices_V3";
    // No operation is named, so unless something is put into slots 3 to 6, a call to one of them
    // ends the program.
    static constexpr std::size_t size = 7;
};

/// The host's text. Slot 0 is its destructor, which MSVC gives one slot.
struct AAX_IString {
    // Not derived from `IACFUnknown`, so it has no reference count and `Table` leaves slots 0 to 2
    // alone. `HostString` puts nothing into slot 0, which means that a plug-in that deletes a
    // borrowed text ends the program.
    static constexpr const char* name = "AAX_IString";
    static constexpr std::size_t size = 7;
    static constexpr Slot<std::uint32_t()> Length{1};
    static constexpr Slot<std::uint32_t()> MaxLength{2};
    static constexpr Slot<const char*()> Get{3};
    static constexpr Slot<void(const char*)> Set{4};
    // Both assignments return the text assigned to, as an assignment operator does; the reference
    // it returns is a pointer at this level.
    static constexpr Slot<Object*(const char*)> AssignText{5};
    static constexpr Slot<Object*(const Object&)> AssignString{6};
};

/// Slot 0 is its destructor, as in `AAX_IString`.
struct AAX_IMIDINode {
    static constexpr const char* name = "AAX_IMIDINode";
    static constexpr std::size_t size = 4;
    // Returns a pointer to a stream, which in turn points to its packets, so the packets are two
    // steps away from the node.
    static constexpr Slot<MidiStream*()> GetNodeBuffer{1};
    static constexpr Slot<Result(MidiPacket*)> PostMIDIPacket{2};
};

// What the module implements, all of which the host calls.

struct AAX_IACFEffectParameters : IACFUnknown {
    // This interface has neither `name` nor `size`, because the host only calls it and builds no
    // table for it; `Table` would need both.
    static constexpr Slot<Result(Object*)> Initialize{3};
    static constexpr Slot<Result()> Uninitialize{4};
    static constexpr Slot<Result(TypeID, const void*, std::uint32_t)> NotificationReceived{5};
    static constexpr Slot<Result(std::int32_t*)> GetNumberOfParameters{6};
    static constexpr Slot<Result(Object*)> GetMasterBypassParameter{7};
    static constexpr Slot<Result(ParamID, Boolean*)> GetParameterIsAutomatable{8};
    static constexpr Slot<Result(ParamID, std::int32_t*)> GetParameterNumberOfSteps{9};
    // The object is an `AAX_IString` of the caller's, such as a `HostString`, into which the
    // plug-in writes the text. The other operations that return text work in the same way.
    static constexpr Slot<Result(ParamID, Object*)> GetParameterName{10};
    static constexpr Slot<Result(ParamID, Object*, std::int32_t)> GetParameterNameOfLength{11};
    static constexpr Slot<Result(ParamID, double*)> GetParameterDefaultNormalizedValue{12};
    static constexpr Slot<Result(ParamID, double)> SetParameterDefaultNormalizedValue{13};
    static constexpr Slot<Result(ParamID, std::int32_t*)> GetParameterType{14};
    static constexpr Slot<Result(ParamID, std::int32_t*)> GetParameterOrientation{15};
    static constexpr Slot<Result(ParamID, void**)> GetParameter{16};
    // The inverse of `GetParameterIDFromIndex`: this one goes from identifier to position, the
    // next from position to identifier.
    static constexpr Slot<Result(ParamID, std::int32_t*)> GetParameterIndex{17};
    static constexpr Slot<Result(std::int32_t, Object*)> GetParameterIDFromIndex{18};
    static constexpr Slot<Result(ParamID, std::int32_t, std::int32_t*)> GetParameterValueInfo{19};
    // The text is passed as a const reference, which is a pointer in the call, so
    // `HostString::object()` has to be dereferenced here and not where a plain `Object*` is
    // wanted.
    static constexpr Slot<Result(ParamID, double*, const Object&)> GetParameterValueFromString{20};
    static constexpr Slot<Result(ParamID, double, Object*, std::int32_t)> GetParameterStringFromValue{21};
    static constexpr Slot<Result(ParamID, Object*, std::int32_t)> GetParameterValueString{22};
    static constexpr Slot<Result(ParamID, double*)> GetParameterNormalizedValue{23};
    static constexpr Slot<Result(ParamID, double)> SetParameterNormalizedValue{24};
    static constexpr Slot<Result(ParamID, double)> SetParameterNormalizedRelative{25};
    static constexpr Slot<Result(ParamID)> TouchParameter{26};
    static constexpr Slot<Result(ParamID)> ReleaseParameter{27};
    static constexpr Slot<Result(ParamID, Boolean)> UpdateParameterTouch{28};
    // In AAX this is the host's half of a change. `SetParameterNormalizedValue` asks for a value,
    // the request goes out through the automation delegate, and the host then calls this operation
    // to put the value into effect.
    static constexpr Slot<Result(ParamID, double, std::int32_t)> UpdateParameterNormalizedValue{29};
    static constexpr Slot<Result(ParamID, double)> UpdateParameterNormalizedRelative{30};
    static constexpr Slot<Result()> GenerateCoefficients{31};
    // The pointer and size describe one private field in the host's memory; the plug-in writes its
    // initial contents there.
    static constexpr Slot<Result(FieldIndex, void*, std::uint32_t)> ResetFieldData{32};
    static constexpr Slot<Result(std::int32_t*)> GetNumberOfChunks{33};
    static constexpr Slot<Result(std::int32_t, TypeID*)> GetChunkIDFromIndex{34};
    // Has to be asked before `GetChunk`, which writes into memory that the caller has provided. In
    // AAX the size leaves out the header, so 100 bytes of data need a record of 56 + 100 = 156
    // bytes.
    static constexpr Slot<Result(TypeID, std::uint32_t*)> GetChunkSize{35};
    static constexpr Slot<Result(TypeID, ChunkHeader*)> GetChunk{36};
    static constexpr Slot<Result(TypeID, const ChunkHeader*)> SetChunk{37};
    // The answer arrives in the Boolean; the `Result` only says whether the comparison could be
    // made.
    static constexpr Slot<Result(const ChunkHeader*, Boolean*)> CompareActiveChunk{38};
    static constexpr Slot<Result(std::int32_t*)> GetNumberOfChanges{39};
    static constexpr Slot<Result()> TimerWakeup{40};
    // The count applies to both arrays: one value is written for each one read, so the output must
    // have room for as many.
    static constexpr Slot<Result(TypeID, const float*, std::uint32_t, float*)> GetCurveData{41};
    static constexpr Slot<Result(TypeID, std::uint32_t, void*, std::uint32_t*)> GetCustomData{42};
    static constexpr Slot<Result(TypeID, std::uint32_t, const void*)> SetCustomData{43};
    // The last operation of version 1. Later versions append from 45 on, so the slots up to here
    // hold for a table of any listed version, while those after it need an object that was queried
    // for under a later identifier.
    static constexpr Slot<Result()> DoMIDITransfers{44};
    // Version 2
    static constexpr Slot<Result(void*)> RenderAudio_Hybrid{45};
    static constexpr Slot<Result(FieldIndex, MidiPacket&)> UpdateMIDINodes{46};
    static constexpr Slot<Result(TypeID, MidiPacket&)> UpdateControlMIDINodes{47};
    // Version 3
    static constexpr Slot<Result(TypeID, std::uint32_t*, std::uint32_t*)> GetCurveDataMeterIds{48};
    static constexpr Slot<Result(TypeID, float*, float*, float*, float*)> GetCurveDataDisplayRange{49};
};

// The numbering starts afresh after the base, so equal names can have different slots:
// `TimerWakeup` is 9 here and 40 in the effect parameters. Since both kinds of object are an
// `Object*`, mixing them up compiles and calls some other operation.
struct AAX_IACFEffectGUI : IACFUnknown {
    static constexpr Slot<Result(Object*)> Initialize{3};
    static constexpr Slot<Result()> Uninitialize{4};
    static constexpr Slot<Result(TypeID, const void*, std::uint32_t)> NotificationReceived{5};
    // Gives the editor the host's container, from which it can get the native view through
    // `GetPtr`.
    static constexpr Slot<Result(Object*)> SetViewContainer{6};
    static constexpr Slot<Result(Point*)> GetViewSize{7};
    static constexpr Slot<Result(void*)> Draw{8};
    static constexpr Slot<Result()> TimerWakeup{9};
    static constexpr Slot<Result(ParamID)> ParameterUpdated{10};
    static constexpr Slot<Result(std::int32_t, Object*)> GetCustomLabel{11};
    static constexpr Slot<Result(ParamID, Boolean, std::int32_t)> SetControlHighlightInfo{12};
};

// The module's exports.

using ACFRegisterPlugin = Result(Object* host, Object** definition);
using ACFRegisterComponent = Result(Object* host, std::uint32_t index, Object** definition);
using ACFGetClassFactory = Result(Object* host, const Uid& classID, const Uid& wanted, void** factory);
using ACFCanUnloadNow = Result(Object* host);
using ACFStartup = Result(Object* host);
using ACFShutdown = Result(Object* host);
using ACFGetSDKVersion = Result(std::uint64_t* version);

} // namespace aaxhost
