/*
 * Declares the records, numbers and function types through which a VST 2.4 host and plug-in talk.
 * Both sides hold a pointer to one AEffect: the host calls through its function pointers, and the
 * plug-in calls back through the Dispatch given to the entry point. An opcode decides what the
 * other dispatcher arguments mean. Order, width and padding of the fields are part of the
 * interface, so the assertions after the records must keep holding.
 */
#pragma once

#include "vanta/core/bytes.h"

#include <cstddef>
#include <cstdint>

// As much of the VST 2.4 binary interface as the adapter uses. Our test host shares these declarations and
// could never notice a wrong offset, so each record is pinned to the layout that hosts use on x86-64.
namespace vanta::vst2 {

/// What the host asks of the plug-in.
enum Opcode : std::int32_t {
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    // The rate comes in `opt`, while the block size of the next opcode comes in `value`.
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    // A `value` of 1 switches processing on, and 0 switches it off.
    effMainsChanged = 12,
    // `ptr` is the address of an EditorRect pointer, which the plug-in sets to a rectangle that it
    // keeps itself.
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effIdentify = 22,
    // `ptr` receives the address of the plug-in's data, and the result is its size in bytes. An
    // `index` of 0 means the whole bank, 1 a single program.
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetNumProgramCategories = 28,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effCanDo = 51,
    effGetVstVersion = 58,
};

/// What the plug-in asks of the host.
enum HostOpcode : std::int32_t {
    // `index` names the parameter and `opt` carries its normalized value.
    audioMasterAutomate = 0,
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,
    audioMasterProcessEvents = 8,
    audioMasterSizeWindow = 15,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterCanDo = 37,
    // Begin and end enclose the automation calls of one gesture, so each begin needs its end.
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

inline constexpr std::intptr_t interfaceVersion = 2400;
// The answer to effIdentify.
inline constexpr std::intptr_t identity = fourCC("NvEf");
inline constexpr std::intptr_t categoryEffect = 1;
inline constexpr std::intptr_t categoryInstrument = 2;

// The sizes of the host's text buffers, terminator included.
inline constexpr std::size_t paramTextSize = 8;
// Room for 23 characters and the terminator.
inline constexpr std::size_t programNameSize = 24;
inline constexpr std::size_t nameSize = 32;
inline constexpr std::size_t longNameSize = 64;

struct AEffect;

/// The dispatcher and the host callback alike.
using Dispatch = std::intptr_t(AEffect*, std::int32_t opcode, std::int32_t index, std::intptr_t value,
                               void* ptr, float opt);
// Each channel is an array of its own with `frames` samples.
template <class Sample>
using Process = void(AEffect*, Sample** inputs, Sample** outputs, std::int32_t frames);
/// The module's export, `VSTPluginMain`.
using EntryPoint = AEffect*(Dispatch* hostCallback);

// The record that the entry point returns. Pointers align to 8 bytes, which leaves 4 bytes of
// padding after `magic` and after `flags`.
struct AEffect {
    // These bits are combined in `flags`: an instrument with an editor that replaces its outputs
    // has 0x1 + 0x10 + 0x100 = 0x111.
    static constexpr std::int32_t hasEditor = 0x1;
    static constexpr std::int32_t canReplace = 0x10;
    static constexpr std::int32_t hasChunks = 0x20;
    static constexpr std::int32_t isInstrument = 0x100;
    static constexpr std::int32_t canReplaceDoubles = 0x1000;

    std::uint32_t magic = fourCC("VstP");
    Dispatch* dispatcher = nullptr;
    Process<float>* process = nullptr; ///< Adds to the outputs.
    void (*setParameter)(AEffect*, std::int32_t index, float value) = nullptr;
    float (*getParameter)(AEffect*, std::int32_t index) = nullptr;
    std::int32_t numPrograms = 0;
    std::int32_t numParams = 0;
    std::int32_t numInputs = 0;
    std::int32_t numOutputs = 0;
    std::int32_t flags = 0;
    void* hostWords[2] = {};
    std::int32_t initialDelay = 0; ///< The latency, in frames.
    std::int32_t unused[2] = {};
    float ioRatio = 1;
    // For the plug-in's own use: the callbacks get only the AEffect and can find their instance
    // through it.
    void* object = nullptr;
    void* user = nullptr;
    std::uint32_t uniqueID = 0;
    std::int32_t version = 0;
    Process<float>* processReplacing = nullptr;
    Process<double>* processDoubleReplacing = nullptr;
    // Starts at 136 and fills the record up to 192 bytes.
    std::byte reserved[56] = {};
};
// With 4-byte pointers `dispatcher` would lie at 4, so such a build stops here.
static_assert(offsetof(AEffect, dispatcher) == 8 && offsetof(AEffect, process) == 16);
static_assert(offsetof(AEffect, setParameter) == 24 && offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40 && offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48 && offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56 && offsetof(AEffect, hostWords) == 64);
static_assert(offsetof(AEffect, initialDelay) == 80 && offsetof(AEffect, ioRatio) == 92);
static_assert(offsetof(AEffect, object) == 96 && offsetof(AEffect, user) == 104);
static_assert(offsetof(AEffect, uniqueID) == 112 && offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120 && offsetof(AEffect, processDoubleReplacing) == 128);
static_assert(sizeof(AEffect) == 192);

// `flags` tells what the host has filled in: `tempo` counts only when hasTempo is set.
struct VstTimeInfo {
    static constexpr std::int32_t isPlaying = 0x2;
    static constexpr std::int32_t hasTempo = 0x400;

    double samplePos = 0;
    double sampleRate = 0;
    double unusedTimes[2] = {};
    double tempo = 0;
    // Starts at 40, after `tempo`, and its 44 bytes bring `flags` to 84.
    std::byte unused[44] = {};
    std::int32_t flags = 0;
};
static_assert(offsetof(VstTimeInfo, sampleRate) == 8 && offsetof(VstTimeInfo, tempo) == 32);
static_assert(offsetof(VstTimeInfo, flags) == 84);

/// Events of other types start with the same `type` field.
struct VstMidiEvent {
    static constexpr std::int32_t midiType = 1;

    std::int32_t type = midiType;
    std::int32_t byteSize = 32;
    // Counted from the start of the block that the event belongs to.
    std::int32_t deltaFrames = 0;
    std::int32_t flags = 0;
    std::int32_t unusedNoteTimes[2] = {};
    // The message's status byte comes first, then its data bytes.
    std::uint8_t midiData[4] = {};
    std::byte unused[4] = {};
};
static_assert(offsetof(VstMidiEvent, byteSize) == 4 && offsetof(VstMidiEvent, deltaFrames) == 8);
static_assert(offsetof(VstMidiEvent, midiData) == 24 && sizeof(VstMidiEvent) == 32);

/// `numEvents` pointers follow this header.
struct VstEvents {
    std::int32_t numEvents = 0;
    std::intptr_t reserved = 0;

    // The pointers start right behind the 16 bytes of this header, and a negative count gives an
    // empty list. An entry may be an event of another type, so check `type` before reading further
    // fields.
    std::span<const VstMidiEvent* const> events() const {
        return {reinterpret_cast<const VstMidiEvent* const*>(this + 1), std::size_t(std::max(numEvents, 0))};
    }
};
static_assert(sizeof(VstEvents) == 16);

/// A list with room for its pointers.
template <std::size_t capacity>
struct VstEventsOf {
    // Its 16 bytes put the array exactly where VstEvents::events() looks. `numEvents` starts at 0
    // and has to be set to the pointers filled in, at most `capacity`.
    VstEvents header;
    const VstMidiEvent* events[capacity] = {};
};

struct PinProperties {
    static constexpr std::int32_t isActive = 0x1;
    static constexpr std::int32_t startsStereoPair = 0x2;

    char label[longNameSize] = {};
    std::int32_t flags = 0;
};
static_assert(offsetof(PinProperties, flags) == 64);

/// The speakers themselves follow.
struct SpeakerArrangement {
    std::int32_t type = 0;
    std::int32_t numChannels = 0;
};

// Top comes before left, unlike the x-first order of most rectangles. The width is `right - left`,
// and no edge can exceed 32767.
struct EditorRect {
    std::int16_t top = 0, left = 0, bottom = 0, right = 0;
};
static_assert(offsetof(EditorRect, left) == 2 && offsetof(EditorRect, bottom) == 4 &&
              sizeof(EditorRect) == 8);

} // namespace vanta::vst2
