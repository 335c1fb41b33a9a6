// The VST3 binary interface, as far as the adapter uses it. abi.cpp pins the records' layouts.
//
// Hosts are built with other compilers than ours. Those agree on a class of pure virtual functions as long as
// it has no virtual destructor, overloads no name and returns no record by value.

#pragma once

#include "vanta/vst3/platform.h"

#include <array>
#include <cstdint>

namespace vanta::vst3 {

// Identifiers and results

using UID = std::array<std::uint8_t, 16>;

/// Four big-endian words; but COM stores the first word, and each half of the second, little-endian.
constexpr UID makeUID(const std::array<std::uint32_t, 4>& words) {
    // Entry i names the big-endian byte that goes to position i. The words 0x01020304 and
    // 0x05060708 are thus stored as 04 03 02 01 and 06 05 08 07.
    constexpr std::size_t comOrder[] = {3, 2, 1, 0, 5, 4, 7, 6};
    UID uid = {};
    for (std::size_t i = 0; i < uid.size(); ++i) {
        const std::size_t byte = thisPlatform.followsCOM && i < std::size(comOrder) ? comOrder[i] : i;
        // `byte / 4` picks the word and the shift picks the byte in it, the highest first: byte 6
        // is word 1 shifted right by 8.
        uid[i] = std::uint8_t(words[byte / 4] >> (24 - 8 * (byte % 4)));
    }
    return uid;
}

// The error codes differ between platforms, so compare with the names and not with numbers. `no`
// is 1 everywhere and not negative, so a COM-style test of the sign does not take it for a
// failure.
enum class Result : std::uint32_t {
    ok = 0, ///< Also "yes".
    no = 1,
    invalidArgument = thisPlatform.followsCOM ? 0x80070057 : 2,
    notImplemented = thisPlatform.followsCOM ? 0x80004001 : 3,
    noInterface = thisPlatform.followsCOM ? 0x80004002 : 0xFFFFFFFF,
};

// For answers of yes or no. Bad arguments and missing features have codes of their own.
constexpr Result okIf(bool condition) {
    return condition ? Result::ok : Result::no;
}

using Bool = std::uint8_t;
using String128 = char16_t[128];
using ParamID = std::uint32_t;
/// One bit for each channel.
using SpeakerArrangement = std::uint64_t;

// Records of the factory

struct PFactoryInfo {
    static constexpr std::int32_t unicode = 1 << 4;

    // The lengths of these arrays are part of the binary layout and include the terminator.
    // Changing one moves every field behind it.
    char vendor[64];
    char url[256];
    char email[128];
    std::int32_t flags;
};

struct PClassInfo {
    // The largest signed 32-bit number, which sets no practical limit to the number of instances.
    static constexpr std::int32_t manyInstances = 0x7FFFFFFF;

    UID cid;
    std::int32_t cardinality;
    char category[32];
    char name[64];
};

// One template serves both character widths. Only `name`, `vendor`, `version` and `sdkVersion`
// widen; the categories stay `char` in both. With `char`, the fields up to `name` lie exactly as
// in `PClassInfo`.
template <class Character>
struct ExtendedClassInfo {
    static constexpr std::uint32_t simpleModeSupported = 1 << 1;

    UID cid;
    std::int32_t cardinality;
    char category[32];
    Character name[64];
    std::uint32_t classFlags;
    char subCategories[128];
    Character vendor[64];
    Character version[64];
    Character sdkVersion[64];
};

using PClassInfo2 = ExtendedClassInfo<char>;
using PClassInfoW = ExtendedClassInfo<char16_t>;

// Records of the component

enum class MediaType : std::int32_t { audio, event };
// The host sees only an enumerator's position, counted from 0, so these may not be reordered. The
// explicit underlying type keeps each at four bytes inside the records.
enum class BusDirection : std::int32_t { input, output };
enum class BusType : std::int32_t { main, auxiliary };
enum class SampleSize : std::int32_t { float32, float64 };
enum class SeekOrigin : std::int32_t { start, current, end };

struct BusInfo {
    static constexpr std::uint32_t defaultActive = 1 << 0;

    MediaType mediaType;
    BusDirection direction;
    std::int32_t channelCount;
    // 128 UTF-16 units with the terminator, which makes 256 bytes.
    String128 name;
    BusType busType;
    std::uint32_t flags;
};

struct RoutingInfo {
    MediaType mediaType;
    std::int32_t busIndex;
    std::int32_t channel;
};

// Records of the processor

struct ProcessSetup {
    std::int32_t processMode;
    SampleSize symbolicSampleSize;
    std::int32_t maxSamplesPerBlock;
    double sampleRate;
};

struct AudioBusBuffers {
    std::int32_t numChannels;
    // One bit for each channel, with the lowest for channel 0. A set bit says that the channel
    // holds nothing but silence.
    std::uint64_t silenceFlags;
    // For `float64` the same eight bytes hold a `double**`, so look at `symbolicSampleSize` before
    // reading through this pointer.
    float** channelBuffers32;
};

struct ProcessContext {
    // These are bits of `state`. A host may leave `tempo` without a meaning, so it counts only
    // while `tempoValid` is set.
    static constexpr std::uint32_t playing = 1 << 1;
    static constexpr std::uint32_t tempoValid = 1 << 10;

    std::uint32_t state;
    double sampleRate;
    std::int64_t projectTimeSamples;
    std::int64_t systemTime;
    std::int64_t continuousTimeSamples;
    double projectTimeMusic;
    double barPositionMusic;
    double cycleStartMusic;
    double cycleEndMusic;
    double tempo;
    std::int32_t timeSigNumerator;
    std::int32_t timeSigDenominator;
    // Raw bytes are enough here, since only the size matters: four of them keep
    // `smpteOffsetSubframes` at 92.
    std::uint8_t chord[4];
    std::int32_t smpteOffsetSubframes;
    std::uint32_t frameRate[2];
    std::int32_t samplesToNextClock;
};

struct NoteOnEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float tuning;
    float velocity;
    std::int32_t length;
    std::int32_t noteId;
};

// Not a copy of `NoteOnEvent`: there is no length, and `tuning` comes last instead of before
// `velocity`. Read each through its own type.
struct NoteOffEvent {
    std::int16_t channel;
    std::int16_t pitch;
    float velocity;
    std::int32_t noteId;
    float tuning;
};

// MIDI data bytes run from 0 to 127, so signed bytes can hold them. A pitch bend has 14 bits and
// spreads them over `value` and `value2`, seven in each.
struct LegacyMIDICCOutEvent {
    std::uint8_t controlNumber;
    std::int8_t channel;
    std::int8_t value;
    std::int8_t value2;
};

/// The controller numbers that follow MIDI's own 128.
inline constexpr int aftertouchController = 128;
// Both numbers lie above the last real controller, 127, so they cannot clash with one, and they
// still fit the eight bits of `controlNumber`.
inline constexpr int pitchBendController = 129;

enum class EventType : std::uint16_t { noteOn = 0, noteOff = 1, legacyMIDICCOut = 65535 };

struct Event {
    std::int32_t busIndex;
    std::int32_t sampleOffset;
    double ppqPosition;
    std::uint16_t flags;
    // Says which member of the union may be read.
    EventType type;
    union {
        // Gives the union its 24 bytes and its alignment of 8, although the largest kind declared
        // here takes only 20. Without it the union would start at 20 and the record would shrink
        // to 40 bytes, and a host that fills in an `Event` of 48 would write past its end.
        std::uint64_t largestKind[3];
        NoteOnEvent noteOn;
        NoteOffEvent noteOff;
        LegacyMIDICCOutEvent midiCCOut;
    };
};

// `ProcessData` only points to these, so a declaration is enough ahead of their definitions.
struct IParameterChanges;
struct IEventList;

// Everything that a block needs, lent by the host for the length of one `process` call; no pointer
// in it may be kept. The pointers to parameter changes, events and the context may be null and
// have to be checked.
struct ProcessData {
    std::int32_t processMode;
    SampleSize symbolicSampleSize;
    std::int32_t numSamples;
    // The numbers of buses, and so of entries in `inputs` and `outputs`. The channels are counted
    // inside each entry.
    std::int32_t numInputs;
    std::int32_t numOutputs;
    AudioBusBuffers* inputs;
    AudioBusBuffers* outputs;
    IParameterChanges* inputParameterChanges;
    IParameterChanges* outputParameterChanges;
    IEventList* inputEvents;
    IEventList* outputEvents;
    ProcessContext* processContext;
};

// Reserved as an answer of `getTailSamples`, so a finite tail has to stay below it.
inline constexpr std::uint32_t infiniteTail = 0xFFFFFFFF;

// Records of the controller and the view

struct ParameterInfo {
    static constexpr std::int32_t canAutomate = 1 << 0;
    static constexpr std::int32_t isProgramChange = 1 << 15;
    static constexpr std::int32_t isBypass = 1 << 16;

    ParamID id;
    String128 title;
    String128 shortTitle;
    String128 units;
    // The number of steps, which is one less than the number of states, or 0 for a continuous
    // parameter. A switch has 1; a count of 3 gives four states, at 0, 1/3, 2/3 and 1.
    std::int32_t stepCount;
    double defaultNormalizedValue;
    // The `UnitInfo::id` of the unit that the parameter belongs to, which is `UnitInfo::root`
    // without any grouping.
    std::int32_t unitId;
    std::int32_t flags;
};

// The units form a tree through `parentUnitId`. At its top stands `root`, whose parent is
// `noParent`.
struct UnitInfo {
    static constexpr std::int32_t root = 0;
    static constexpr std::int32_t noParent = -1;

    std::int32_t id;
    std::int32_t parentUnitId;
    String128 name;
    std::int32_t programListId;
};

struct ProgramListInfo {
    std::int32_t id;
    String128 name;
    std::int32_t programCount;
};

struct ViewRect {
    std::int32_t left;
    std::int32_t top;
    // An edge and not a width: from a `left` of 100 to a `right` of 900 the view is 800 wide.
    std::int32_t right;
    std::int32_t bottom;

    bool operator==(const ViewRect&) const = default;
};

enum class KnobMode : std::int32_t { circular, relativeCircular, linear };

// Flags of `restartComponent`
inline constexpr std::int32_t paramValuesChanged = 1 << 2;
// The flags are separate bits, so one call of `restartComponent` can carry both: 4 | 8 = 12.
inline constexpr std::int32_t latencyChanged = 1 << 3;

// The base of all the interfaces below. Its three methods fill the first slots of every table, in
// this order, so that any interface can be used as an `FUnknown`. An object ends itself when its
// count reaches 0, which is why no virtual destructor is needed.
struct FUnknown {
    static constexpr UID iid = makeUID({0x00000000, 0x00000000, 0xC0000000, 0x00000046});
    // Success adds a reference, which the caller has to `release`.
    virtual Result queryInterface(const UID& wanted, void** out) = 0;
    virtual std::uint32_t addRef() = 0;
    virtual std::uint32_t release() = 0;
};

// Interfaces that the host implements

struct IHostApplication : FUnknown {
    // Each interface hides the inherited `iid` with its own. One that left it out would still
    // compile, but would answer to the identifier of its base.
    static constexpr UID iid = makeUID({0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5});
    // As a parameter, `String128` is only a `char16_t*`. The callee has to keep to 128 units by
    // itself, and `sizeof` on the name gives the size of a pointer, not 256.
    virtual Result getName(String128 name) = 0;
    virtual Result createInstance(const UID* cid, const UID* wanted, void** out) = 0;
};

struct IComponentHandler : FUnknown {
    static constexpr UID iid = makeUID({0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6});
    // An edit is a bracket: `beginEdit`, then any number of `performEdit`, then `endEdit`, all
    // with the same ID. The host can thus record one gesture as a whole.
    virtual Result beginEdit(ParamID id) = 0;
    virtual Result performEdit(ParamID id, double normalized) = 0;
    virtual Result endEdit(ParamID id) = 0;
    virtual Result restartComponent(std::int32_t flags) = 0;
};

/// Called back by a host's `IRunLoop` on its main thread.
struct ITimerHandler : FUnknown {
    static constexpr UID iid = makeUID({0x10BDD94F, 0x41424774, 0x821FAD8F, 0xECA72CA9});
    virtual void onTimer() = 0;
};

struct IEventHandler : FUnknown {
    static constexpr UID iid = makeUID({0x561E65C9, 0x13A0496F, 0x813A2C35, 0x654D7983});
    virtual void onFDIsSet(int fileDescriptor) = 0;
};

/// The main thread's loop, which Linux hosts lend to their plug-ins.
struct IRunLoop : FUnknown {
    static constexpr UID iid = makeUID({0x18C35366, 0x97764F1A, 0x9C5B8385, 0x7A871389});
    virtual Result registerEventHandler(IEventHandler* handler, int fileDescriptor) = 0;
    // The handler's address is all that identifies it here, so this takes the very pointer that
    // was registered. The same holds for `unregisterTimer`.
    virtual Result unregisterEventHandler(IEventHandler* handler) = 0;
    virtual Result registerTimer(ITimerHandler* handler, std::uint64_t milliseconds) = 0;
    virtual Result unregisterTimer(ITimerHandler* handler) = 0;
};

struct IBStream : FUnknown {
    static constexpr UID iid = makeUID({0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B});
    // `moved` receives the number of bytes that really went through, which may be less than
    // `size`. The size is a signed 32-bit number, so anything longer has to go in pieces.
    virtual Result read(void* buffer, std::int32_t size, std::int32_t* moved) = 0;
    virtual Result write(const void* buffer, std::int32_t size, std::int32_t* moved) = 0;
    // `offset` may be negative when it counts from `current` or `end`. `position` receives the new
    // place from the start.
    virtual Result seek(std::int64_t offset, SeekOrigin origin, std::int64_t* position) = 0;
    virtual Result tell(std::int64_t* position) = 0;
};

// The changes of a single parameter within one block. The offsets count samples from the start of
// that block.
struct IParamValueQueue : FUnknown {
    static constexpr UID iid = makeUID({0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA});
    virtual ParamID getParameterId() = 0;
    virtual std::int32_t getPointCount() = 0;
    virtual Result getPoint(std::int32_t index, std::int32_t& offset, double& value) = 0;
    // `index` is a result here: the place that the new point was given.
    virtual Result addPoint(std::int32_t offset, double value, std::int32_t& index) = 0;
};

struct IParameterChanges : FUnknown {
    static constexpr UID iid = makeUID({0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D});
    // Counts the parameters that changed in this block, not those that the plug-in has. The index
    // of `getParameterData` runs over the same number and is no `ParamID`.
    virtual std::int32_t getParameterCount() = 0;
    virtual IParamValueQueue* getParameterData(std::int32_t index) = 0;
    virtual IParamValueQueue* addParameterData(const ParamID& id, std::int32_t& index) = 0;
};

struct IEventList : FUnknown {
    static constexpr UID iid = makeUID({0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44});
    virtual std::int32_t getEventCount() = 0;
    virtual Result getEvent(std::int32_t index, Event& event) = 0;
    virtual Result addEvent(Event& event) = 0;
};

struct IPlugView;

struct IPlugFrame : FUnknown {
    static constexpr UID iid = makeUID({0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3});
    // The way for a view to ask for another size. The host carries it out by calling
    // `IPlugView::onSize`, possibly before this call returns, so the view must be ready to be
    // re-entered.
    virtual Result resizeView(IPlugView* view, ViewRect* size) = 0;
};

// Interfaces that the plug-in implements

struct IPluginFactory : FUnknown {
    static constexpr UID iid = makeUID({0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F});
    virtual Result getFactoryInfo(PFactoryInfo* info) = 0;
    virtual std::int32_t countClasses() = 0;
    virtual Result getClassInfo(std::int32_t index, PClassInfo* info) = 0;
    // `cid` chooses the class, and `wanted` the interface through which `out` points to the new
    // object. The caller owns that reference.
    virtual Result createInstance(const UID* cid, const UID* wanted, void** out) = 0;
};

// Deriving from the older factory appends a slot and leaves those before it in place, so one
// object serves hosts that know only `IPluginFactory` as well.
struct IPluginFactory2 : IPluginFactory {
    static constexpr UID iid = makeUID({0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB});
    virtual Result getClassInfo2(std::int32_t index, PClassInfo2* info) = 0;
};

struct IPluginFactory3 : IPluginFactory2 {
    static constexpr UID iid = makeUID({0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931});
    virtual Result getClassInfoUnicode(std::int32_t index, PClassInfoW* info) = 0;
    virtual Result setHostContext(FUnknown* context) = 0;
};

struct IPluginBase : FUnknown {
    static constexpr UID iid = makeUID({0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625});
    // Comes before any other use of the object and is paired with `terminate`, after which
    // `context` may no longer be used.
    virtual Result initialize(FUnknown* context) = 0;
    virtual Result terminate() = 0;
};

struct IComponent : IPluginBase {
    static constexpr UID iid = makeUID({0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802});
    virtual Result getControllerClassId(UID* cid) = 0;
    virtual Result setIoMode(std::int32_t mode) = 0;
    virtual std::int32_t getBusCount(MediaType type, BusDirection direction) = 0;
    virtual Result getBusInfo(MediaType type, BusDirection direction, std::int32_t index, BusInfo& info) = 0;
    // Two references with different roles: `in` is the question and `out` receives the answer.
    virtual Result getRoutingInfo(RoutingInfo& in, RoutingInfo& out) = 0;
    virtual Result activateBus(MediaType type, BusDirection direction, std::int32_t index, Bool state) = 0;
    virtual Result setActive(Bool state) = 0;
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
};

struct IAudioProcessor : FUnknown {
    static constexpr UID iid = makeUID({0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D});
    // The counts are numbers of buses, not of channels. A stereo bus is a single entry with two
    // bits set.
    virtual Result setBusArrangements(const SpeakerArrangement* inputs, std::int32_t numInputs,
                                      const SpeakerArrangement* outputs, std::int32_t numOutputs) = 0;
    virtual Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement& out) = 0;
    virtual Result canProcessSampleSize(SampleSize size) = 0;
    virtual std::uint32_t getLatencySamples() = 0;
    // Belongs to the inactive state. The usual order is this call, then `IComponent::setActive`,
    // then `setProcessing`, and only then `process`.
    virtual Result setupProcessing(ProcessSetup& setup) = 0;
    virtual Result setProcessing(Bool state) = 0;
    // A host may call this with `numSamples` 0 and without buffers, just to deliver parameter
    // changes.
    virtual Result process(ProcessData& data) = 0;
    virtual std::uint32_t getTailSamples() = 0;
};

struct IEditController : IPluginBase {
    static constexpr UID iid = makeUID({0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E});
    // Receives the bytes that `IComponent::getState` wrote, so that the controller can show the
    // component's values. A change to that format concerns both sides.
    virtual Result setComponentState(IBStream* stream) = 0;
    /// Named apart from the component's pair, or one override would fill the slots of both.
    virtual Result setStateController(IBStream* stream) = 0;
    // The host finds a method by its slot and never sees its name, so the naming is free while the
    // order is not.
    virtual Result getStateController(IBStream* stream) = 0;
    virtual std::int32_t getParameterCount() = 0;
    // `position` counts from 0 up to `getParameterCount()`. The methods below take a `ParamID`
    // instead, which need not be the same number.
    virtual Result getParameterInfo(std::int32_t position, ParameterInfo& info) = 0;
    virtual Result getParamStringByValue(ParamID id, double normalized, String128 text) = 0;
    virtual Result getParamValueByString(ParamID id, const char16_t* text, double& normalized) = 0;
    // `plainParamToNormalized` is the way back. On a linear range from 20 to 120, a normalized 0.5
    // is a plain 70.
    virtual double normalizedParamToPlain(ParamID id, double normalized) = 0;
    virtual double plainParamToNormalized(ParamID id, double plain) = 0;
    virtual double getParamNormalized(ParamID id) = 0;
    // The host tells the controller a value here. It must not be sent back through
    // `IComponentHandler`, or the two would answer each other's changes.
    virtual Result setParamNormalized(ParamID id, double normalized) = 0;
    virtual Result setComponentHandler(IComponentHandler* handler) = 0;
    virtual IPlugView* createView(const char* name) = 0;
};

// Derives from `FUnknown` and not from `IEditController`. An object that implements both has two
// `FUnknown` bases, so a cast to `FUnknown` must name the one it goes through.
struct IEditController2 : FUnknown {
    static constexpr UID iid = makeUID({0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038});
    virtual Result setKnobMode(KnobMode mode) = 0;
    // With `onlyCheck` set, the host merely asks whether there is something to open, and nothing
    // may appear. The same goes for `openAboutBox`.
    virtual Result openHelp(Bool onlyCheck) = 0;
    virtual Result openAboutBox(Bool onlyCheck) = 0;
};

struct IUnitInfo : FUnknown {
    static constexpr UID iid = makeUID({0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1});
    virtual std::int32_t getUnitCount() = 0;
    virtual Result getUnitInfo(std::int32_t index, UnitInfo& info) = 0;
    virtual std::int32_t getProgramListCount() = 0;
    virtual Result getProgramListInfo(std::int32_t index, ProgramListInfo& info) = 0;
    // `list` is an ID from `ProgramListInfo::id`, while the `index` of the methods above counts
    // from 0. `program` is a position within that list.
    virtual Result getProgramName(std::int32_t list, std::int32_t program, String128 name) = 0;
    virtual Result getProgramInfo(std::int32_t list, std::int32_t program, const char* attribute,
                                  String128 value) = 0;
    virtual Result hasProgramPitchNames(std::int32_t list, std::int32_t program) = 0;
    virtual Result getProgramPitchName(std::int32_t list, std::int32_t program, std::int16_t pitch,
                                       String128 name) = 0;
    virtual std::int32_t getSelectedUnit() = 0;
    virtual Result selectUnit(std::int32_t unit) = 0;
    virtual Result getUnitByBus(MediaType type, BusDirection direction, std::int32_t bus,
                                std::int32_t channel, std::int32_t& unit) = 0;
    virtual Result setUnitProgramData(std::int32_t listOrUnit, std::int32_t program, IBStream* data) = 0;
};

struct IMidiMapping : FUnknown {
    static constexpr UID iid = makeUID({0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5});
    // VST3 delivers MIDI controllers as parameter changes, and this tells the host which parameter
    // takes which controller. Besides 0 to 127, `controller` may be `aftertouchController` or
    // `pitchBendController`.
    virtual Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel,
                                               std::int16_t controller, ParamID& id) = 0;
};

struct IPlugView : FUnknown {
    static constexpr UID iid = makeUID({0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29});
    virtual Result isPlatformTypeSupported(const char* type) = 0;
    // `parent` is a native window handle, and `type` says of which kind. The view may use it until
    // `removed`, which has to detach from it before the host destroys the window.
    virtual Result attached(void* parent, const char* type) = 0;
    virtual Result removed() = 0;
    virtual Result onWheel(float distance) = 0;
    virtual Result onKeyDown(char16_t character, std::int16_t keyCode, std::int16_t modifiers) = 0;
    virtual Result onKeyUp(char16_t character, std::int16_t keyCode, std::int16_t modifiers) = 0;
    virtual Result getSize(ViewRect* size) = 0;
    virtual Result onSize(ViewRect* size) = 0;
    virtual Result onFocus(Bool state) = 0;
    virtual Result setFrame(IPlugFrame* frame) = 0;
    virtual Result canResize() = 0;
    // The view may change `size` in place, to the nearest one that it can take.
    virtual Result checkSizeConstraint(ViewRect* size) = 0;
};

} // namespace vanta::vst3
