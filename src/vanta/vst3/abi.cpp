// Pins abi.h to the binary layouts that hosts use on x86-64. Our test host shares those declarations, so it
// could never notice a wrong offset.

#include "vanta/vst3/abi.h"

#include <algorithm>
#include <cstddef>

namespace vanta::vst3 {

// `Record` is the alias that `PIN` declares in its lambda, so this works only among the arguments
// of `PIN`.
#define AT(field, offset) (offsetof(Record, field) == (offset))
// The smallest of several booleans is false as soon as one of them is, so a single wrong offset or
// size stops the build. The lambda gives each use a scope of its own for `Record`.
#define PIN(Type, bytes, ...)                                                                                \
    static_assert([] {                                                                                       \
        using Record = Type;                                                                                 \
        return std::min({sizeof(Record) == (bytes), __VA_ARGS__});                                           \
    }())

// No padding: 64 + 256 + 128 = 448 for the texts, and 4 bytes of flags make 452.
PIN(PFactoryInfo, 452, AT(vendor, 0), AT(url, 64), AT(email, 320), AT(flags, 448));
PIN(PClassInfo, 116, AT(cid, 0), AT(cardinality, 16), AT(category, 20), AT(name, 52));
PIN(PClassInfo2, 440, AT(cid, 0), AT(cardinality, 16), AT(category, 20), AT(name, 52), AT(classFlags, 116),
    AT(subCategories, 120), AT(vendor, 248), AT(version, 312), AT(sdkVersion, 376));
// The wide name takes 128 bytes instead of 64, which moves `classFlags` from 116 to 52 + 128 =
// 180.
PIN(PClassInfoW, 696, AT(cid, 0), AT(cardinality, 16), AT(category, 20), AT(name, 52), AT(classFlags, 180),
    AT(subCategories, 184), AT(vendor, 312), AT(version, 440), AT(sdkVersion, 568));
PIN(ViewRect, 16, AT(left, 0), AT(top, 4), AT(right, 8), AT(bottom, 12));
PIN(BusInfo, 276, AT(mediaType, 0), AT(direction, 4), AT(channelCount, 8), AT(name, 12), AT(busType, 268),
    AT(flags, 272));
PIN(RoutingInfo, 12, AT(mediaType, 0), AT(busIndex, 4), AT(channel, 8));
// The three integers end at 12; the `double` is aligned to 8 and so starts at 16.
PIN(ProcessSetup, 24, AT(processMode, 0), AT(symbolicSampleSize, 4), AT(maxSamplesPerBlock, 8),
    AT(sampleRate, 16));
PIN(AudioBusBuffers, 24, AT(numChannels, 0), AT(silenceFlags, 8), AT(channelBuffers32, 16));
// The integers end at 20 and the pointers start at 24. Seven of them, at 8 bytes each, lead to 80.
PIN(ProcessData, 80, AT(processMode, 0), AT(symbolicSampleSize, 4), AT(numSamples, 8), AT(numInputs, 12),
    AT(numOutputs, 16), AT(inputs, 24), AT(outputs, 32), AT(inputParameterChanges, 40),
    AT(outputParameterChanges, 48), AT(inputEvents, 56), AT(outputEvents, 64), AT(processContext, 72));
// The last field ends at 108, and the alignment of 8 rounds the size up to 112.
PIN(ProcessContext, 112, AT(state, 0), AT(sampleRate, 8), AT(projectTimeSamples, 16), AT(systemTime, 24),
    AT(continuousTimeSamples, 32), AT(projectTimeMusic, 40), AT(barPositionMusic, 48),
    AT(cycleStartMusic, 56), AT(cycleEndMusic, 64), AT(tempo, 72), AT(timeSigNumerator, 80),
    AT(timeSigDenominator, 84), AT(chord, 88), AT(smpteOffsetSubframes, 92), AT(frameRate, 96),
    AT(samplesToNextClock, 104));
// Each text takes 256 bytes. `stepCount` ends at 776, a multiple of 8, so the `double` follows
// without a gap.
PIN(ParameterInfo, 792, AT(id, 0), AT(title, 4), AT(shortTitle, 260), AT(units, 516), AT(stepCount, 772),
    AT(defaultNormalizedValue, 776), AT(unitId, 784), AT(flags, 788));
PIN(UnitInfo, 268, AT(id, 0), AT(parentUnitId, 4), AT(name, 8), AT(programListId, 264));
PIN(ProgramListInfo, 264, AT(id, 0), AT(name, 4), AT(programCount, 260));
// `type` ends at 20, but the union is aligned to 8 and starts at 24. Its 24 bytes make 48.
PIN(Event, 48, AT(busIndex, 0), AT(sampleOffset, 4), AT(ppqPosition, 8), AT(flags, 16), AT(type, 18),
    AT(noteOn, 24));
PIN(NoteOnEvent, 20, AT(channel, 0), AT(pitch, 2), AT(tuning, 4), AT(velocity, 8), AT(length, 12),
    AT(noteId, 16));
PIN(NoteOffEvent, 16, AT(channel, 0), AT(pitch, 2), AT(velocity, 4), AT(noteId, 8), AT(tuning, 12));
PIN(LegacyMIDICCOutEvent, 4, AT(controlNumber, 0), AT(channel, 1), AT(value, 2), AT(value2, 3));

} // namespace vanta::vst3
