#pragma once

// Our declarations of the part of FL Studio's native plug-in interface that we use, written without the
// vendor's SDK.
//
// The numbers and the order of the plug-in's operations are known. What stands below the line marked
// UNCONFIRMED has not been checked against the SDK or the real host: the layout of the records and the host's
// table. No other file depends on them.
//
// The names of constants are our own.
//
// The host is not built with our compiler. So no interface has a virtual destructor or an overloaded
// operation, or returns a record by value: those are where compilers' tables differ.

#include <cstddef>
#include <cstdint>

namespace vanta::flp {

/// The host's name for an instance or a voice.
using Tag = std::intptr_t;
/// The plug-in's name for a voice; 0 is none.
using VoiceHandle = std::intptr_t;

constexpr std::int32_t sdkVersion = 1;
/// Of the buffer that `GetName` fills.
constexpr std::size_t nameSize = 256;

enum PluginFlags : std::int32_t {
    isGenerator = 0x1,
    wantsNotes = 0x10,
    hasNoWindow = 0x400,
    sendsMidi = 0x4000,
    hasFloatVoiceParams = 0x200000,
    cannotBeSmartDisabled = 0x800000,
};

/// What the host asks of `TFruityPlug::Dispatcher`.
enum class PluginMessage : std::intptr_t {
    showEditor = 0,
    processMode = 1,
    setBlockSize = 3,
    setSampleRate = 4,
    windowMinMax = 5,
    setPreset = 9,
    setEnabled = 11,
    setPlaying = 12,
    songPositionChanged = 13,
    setSamplesPerTick = 20,
    getParamInfo = 26,
    getStateSizeEstimate = 49,
    useIncreasedMidiResolution = 50,
};

/// What a plug-in asks of `TFruityPlugHost::Dispatcher`.
enum class HostMessage : std::intptr_t {
    editorResized = 2,
    activateMidiOutput = 4,
    wantMidiInput = 5,
    setNumPresets = 9,
    wantIdle = 13,
    setLatency = 30,
    getMixingTime = 36,
};

/// The index of `getMixingTime` that asks for the song's position in ticks.
constexpr std::intptr_t songTimeFormat = std::int32_t(0x80000004);
/// An answer to `getParamInfo`.
constexpr std::intptr_t cannotInterpolate = 1;
/// From this version on, a controller's value has 30 bits instead of 16.
constexpr std::int32_t firstHostWithFineMidi = 0x14000000;

enum class NameSection : std::int32_t { parameter = 0, parameterValue = 1, preset = 6 };
enum class EventID : std::int32_t { tempo = 0 };
enum ParamFlags : std::int32_t { setValue = 0x1, getValue = 0x2, fromMidi = 0x20 };

struct SizeLimits {
    std::int32_t minWidth, minHeight, maxWidth, maxHeight;
};

struct SizeSteps {
    std::int32_t horizontal, vertical;
};

struct SongTime {
    double start, end;
};

/// The start of the system's stream interface. A negative result is an error.
struct IStream {
    virtual std::int32_t QueryInterface(const void* wanted, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;
    virtual std::int32_t Read(void* bytes, std::uint32_t count, std::uint32_t* read) = 0;
    virtual std::int32_t Write(const void* bytes, std::uint32_t count, std::uint32_t* written) = 0;
};

struct TVoiceParams;

/// Audio is interleaved: left, right, left, right.
struct PluginOperations {
    virtual void DestroyObject() = 0;
    virtual std::intptr_t Dispatcher(PluginMessage id, std::intptr_t index, std::intptr_t value) = 0;
    virtual void Idle() = 0;
    virtual void SaveRestoreState(IStream* stream, std::int32_t save) = 0;
    virtual void GetName(NameSection section, std::int32_t index, std::int32_t value, char* name) = 0;
    virtual std::int32_t ProcessEvent(EventID id, std::int32_t value, std::int32_t flags) = 0;
    virtual std::int32_t ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) = 0;
    virtual void Eff_Render(const float* source, float* destination, std::int32_t length) = 0;
    virtual void Gen_Render(float* destination, std::int32_t& length) = 0;
    virtual VoiceHandle TriggerVoice(const TVoiceParams* params, Tag tag) = 0;
    virtual void Voice_Release(VoiceHandle voice) = 0;
    virtual void Voice_Kill(VoiceHandle voice) = 0;
    virtual std::int32_t Voice_ProcessEvent(VoiceHandle voice, std::int32_t id, std::int32_t value,
                                            std::int32_t flags) = 0;
    virtual std::int32_t Voice_Render(VoiceHandle voice, float* destination, std::int32_t& length) = 0;
    virtual void NewTick() = 0;
    virtual void MIDITick() = 0;
    /// The status is in the lowest byte.
    virtual void MIDIIn(std::int32_t& message) = 0;
    virtual void MsgIn(std::intptr_t message) = 0;
    virtual std::int32_t OutputVoice_ProcessEvent(VoiceHandle voice, std::int32_t id, std::int32_t value,
                                                  std::int32_t flags) = 0;
    virtual void OutputVoice_Kill(VoiceHandle voice) = 0;
};

// ---------------------------------------------------------------------------------------------------------
// UNCONFIRMED from here to the end of the file.
// ---------------------------------------------------------------------------------------------------------

#pragma pack(push, 4)
struct TFruityPlugInfo {
    std::int32_t sdkVersion = 0;
    const char* longName = nullptr;
    const char* shortName = nullptr;
    std::int32_t flags = 0;
    std::int32_t numParams = 0;
    std::int32_t defaultPolyphony = 0;
    std::int32_t numOutputControls = 0;
    std::int32_t numOutputVoices = 0;
    std::int32_t reserved[30] = {};
};
#pragma pack(pop)
static_assert(offsetof(TFruityPlugInfo, longName) == 4 && offsetof(TFruityPlugInfo, flags) == 20);

struct TLevelParams {
    float pan;
    float volume; ///< 1 is full.
    float pitch;  ///< Cents.
    float cutoff;
    float resonance;
};

struct TVoiceParams {
    TLevelParams initialLevels;
    TLevelParams finalLevels;
};

/// A plug-in instance. The host reads the fields, which follow the table's address.
struct TFruityPlug : PluginOperations {
    Tag hostTag = 0;
    const TFruityPlugInfo* info = nullptr;
    void* editorHandle = nullptr;
    std::int32_t monoRender = 0;
    std::int32_t reserved[32] = {};
};

struct TFruityPlugHost {
    virtual std::intptr_t Dispatcher(Tag sender, HostMessage id, std::intptr_t index,
                                     std::intptr_t value) = 0;
    virtual void OnParamChanged(Tag sender, std::int32_t index, std::int32_t value) = 0;
    // Slots that we never call.
    virtual void OnHint() {}
    virtual void ComputeLRVol() {}
    virtual void Voice_Release() {}
    virtual void Voice_Kill() {}
    virtual void Voice_ProcessEvent() {}
    virtual void LockMix() {}
    virtual void UnlockMix() {}
    virtual void MIDIOut_Delayed() {}
    /// The status is in the lowest byte.
    virtual void MIDIOut(Tag sender, std::intptr_t message) = 0;

    std::int32_t hostVersion = 0;
};

} // namespace vanta::flp
