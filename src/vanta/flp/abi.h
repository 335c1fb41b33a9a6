#pragma once

// Our declarations of the part of FL Studio's native plug-in interface that we use, written without the
// vendor's SDK, in the layout that the host, built with MSVC for x86-64, sees.
//
// The names of constants are our own.
//
// The host is not built with our compiler. So no interface here has a virtual destructor or an overloaded
// operation, or returns a record by value: those are where compilers' tables differ. The host's own plug-in
// class ends its table with a destructor, after the 20 operations below; the host never calls it, and
// destroys an instance through `DestroyObject`.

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
    newVoiceParams = 0x200000, ///< Voice levels are floats; every effect sets it.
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

constexpr std::int32_t timeInTicks = 4;
constexpr std::int32_t localTimeFlag = std::int32_t(0x80000000);
/// The index of `getMixingTime` that asks for the song's position in ticks.
constexpr std::intptr_t songTimeFormat = timeInTicks | localTimeFlag;
/// An answer to `getParamInfo`.
constexpr std::intptr_t cannotInterpolate = 1;
/// From this version on, a controller's value has 30 bits instead of 16.
constexpr std::int32_t firstHostWithFineMidi = 0x14000000;
/// A controller's full value before that version, and from it.
constexpr std::int32_t coarseMidiFullScale = 1 << 16;
constexpr std::int32_t fineMidiFullScale = 1 << 30;

enum class NameSection : std::int32_t { parameter = 0, parameterValue = 1, preset = 6 };
enum class EventID : std::int32_t { tempo = 0 };
enum ParamFlags : std::int32_t { setValue = 0x1, getValue = 0x2, fromMidi = 0x20 };

/// Written where the host's rectangle stands.
struct SizeLimits {
    std::int32_t minWidth, minHeight, maxWidth, maxHeight;
};
static_assert(sizeof(SizeLimits) == 16 && offsetof(SizeLimits, maxHeight) == 12);

/// Written where the host's point stands.
struct SizeSteps {
    std::int32_t horizontal, vertical;
};
static_assert(sizeof(SizeSteps) == 8 && offsetof(SizeSteps, vertical) == 4);

struct SongTime {
    double start, end;
};
static_assert(sizeof(SongTime) == 16 && offsetof(SongTime, end) == 8);

/// The first five operations of the system's stream interface, of its 14; the plug-in calls no other. A
/// negative result is an error.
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
static_assert(sizeof(TFruityPlugInfo) == 160 && alignof(TFruityPlugInfo) == 4);
static_assert(offsetof(TFruityPlugInfo, longName) == 4 && offsetof(TFruityPlugInfo, shortName) == 12 &&
              offsetof(TFruityPlugInfo, flags) == 20 && offsetof(TFruityPlugInfo, numParams) == 24 &&
              offsetof(TFruityPlugInfo, defaultPolyphony) == 28 &&
              offsetof(TFruityPlugInfo, numOutputControls) == 32 &&
              offsetof(TFruityPlugInfo, numOutputVoices) == 36 && offsetof(TFruityPlugInfo, reserved) == 40);

struct TLevelParams {
    float pan;
    float volume; ///< 1 is full.
    float pitch;  ///< Cents.
    float cutoff;
    float resonance;
};
static_assert(sizeof(TLevelParams) == 20 && offsetof(TLevelParams, resonance) == 16);

struct TVoiceParams {
    TLevelParams initialLevels;
    TLevelParams finalLevels;
};
static_assert(sizeof(TVoiceParams) == 40 && offsetof(TVoiceParams, finalLevels) == 20);

/// A plug-in instance. The host reads the fields, which follow the table's address.
struct TFruityPlug : PluginOperations {
    Tag hostTag = 0;
    const TFruityPlugInfo* info = nullptr;
    void* editorHandle = nullptr;
    std::int32_t monoRender = 0;
    std::int32_t reserved[32] = {};
};

/// The host. Of the operations, the plug-in calls `Dispatcher`, `OnParamChanged` and `MIDIOut`; the others
/// are declared for their places, not their signatures.
struct TFruityPlugHost {
    virtual std::intptr_t Dispatcher(Tag sender, HostMessage id, std::intptr_t index,
                                     std::intptr_t value) = 0;
    virtual void OnParamChanged(Tag sender, std::int32_t index, std::int32_t value) = 0;
    virtual void OnHint() {}
    virtual void ComputeLRVol_Old() {}
    virtual void Voice_Release() {}
    virtual void Voice_Kill() {}
    virtual void Voice_ProcessEvent() {}
    virtual void LockMix_Old() {}
    virtual void UnlockMix_Old() {}
    virtual void MIDIOut_Delayed() {}
    /// The status is in the lowest byte.
    virtual void MIDIOut(Tag sender, std::intptr_t message) = 0;
    virtual void AddWave_32FM_32FS_Ramp() {}
    virtual void AddWave_32FS_32FS_Ramp() {}
    virtual void LoadSample() {}
    virtual void GetSampleData() {}
    virtual void CloseSample() {}
    virtual void GetSongMixingTime() {}
    virtual void GetSongMixingTime_A() {}
    virtual void GetSongPlayingTime() {}
    virtual void OnControllerChanged() {}
    virtual void GetSendBuffer() {}
    virtual void PlugMsg_Delayed() {}
    virtual void PlugMsg_Kill() {}
    virtual void GetSampleInfo() {}
    virtual void DistWave_32FM() {}
    virtual void GetMixBuffer() {}
    virtual void GetInsBuffer() {}
    virtual void PromptEdit() {}
    virtual void SuspendOutput_Old() {}
    virtual void ResumeOutput_Old() {}
    virtual void GetSampleRegion() {}
    virtual void ComputeLRVol() {}
    virtual void LockPlugin() {}
    virtual void UnlockPlugin() {}
    virtual void LockMix_Shared_Old() {}
    virtual void UnlockMix_Shared_Old() {}
    virtual void GetInBuffer() {}
    virtual void GetOutBuffer() {}
    virtual void TriggerOutputVoice() {}
    virtual void OutputVoice_Release() {}
    virtual void OutputVoice_Kill() {}
    virtual void OutputVoice_ProcessEvent() {}
    virtual void PromptEdit_Ex() {}
    virtual void SuspendOutput() {}
    virtual void ResumeOutput() {}

    std::int32_t hostVersion = 0;
    std::int32_t flags = 0;
    void* appHandle = nullptr;
    void* waveTables[10] = {};
    void* tempBuffers[4] = {};
    std::int32_t reserved[30] = {};
};

// Where the host finds the fields of either object. The compilers warn of `offsetof` on a class with a table,
// which both lay out as MSVC does: the table's address first.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(TFruityPlug) == 168 && alignof(TFruityPlug) == 8);
static_assert(offsetof(TFruityPlug, hostTag) == 8 && offsetof(TFruityPlug, info) == 16 &&
              offsetof(TFruityPlug, editorHandle) == 24 && offsetof(TFruityPlug, monoRender) == 32 &&
              offsetof(TFruityPlug, reserved) == 36);
static_assert(sizeof(TFruityPlugHost) == 256 && alignof(TFruityPlugHost) == 8);
static_assert(offsetof(TFruityPlugHost, hostVersion) == 8 && offsetof(TFruityPlugHost, flags) == 12 &&
              offsetof(TFruityPlugHost, appHandle) == 16 && offsetof(TFruityPlugHost, waveTables) == 24 &&
              offsetof(TFruityPlugHost, tempBuffers) == 104 && offsetof(TFruityPlugHost, reserved) == 136);
#pragma GCC diagnostic pop

} // namespace vanta::flp
