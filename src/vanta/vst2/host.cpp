/*
 * Turns the plug-in's requests into opcodes of the host's single callback. They all pass through
 * `call`, which adds `effect_` so that the host knows who is asking. No answer is cached: each
 * `getDAW`, and so each `requestResize`, asks the host for its name again.
 */
#include "vanta/vst2/host.h"

#include "vanta/core/fp_guard.h"
#include "vanta/core/text.h"

#include <cmath>

namespace vanta::vst2 {

std::intptr_t VSTHostFromClientPOV::call(HostOpcode opcode, int index, std::intptr_t value, void* ptr,
                                         float opt) {
    const FPGuard guard; // Whatever the host does to the environment, ours comes back.
    return callback_(&effect_, opcode, index, value, ptr, opt);
}

void VSTHostFromClientPOV::paramAutomate(int paramIndex, float normalizedValue) {
    call(audioMasterAutomate, paramIndex, 0, nullptr, normalizedValue);
}

bool VSTHostFromClientPOV::requestResize(int width, int height) {
    const DAW daw = getDAW();
    const bool resizesWithoutSayingSo = daw == DAW::live || daw == DAW::obsStudio;
    // An array and not a literal, because `call` takes a pointer to non-const.
    char ability[] = "sizeWindow";
    return (call(audioMasterCanDo, 0, 0, ability) == 1 || resizesWithoutSayingSo) &&
           call(audioMasterSizeWindow, width, height) != 0;
}

DAW VSTHostFromClientPOV::getDAW() {
    const DAW daw = identifyDAW(askName(audioMasterGetProductString));
    if (daw == DAW::unknown && askName(audioMasterGetVendorString).find("obs studio") != std::string::npos)
        return DAW::obsStudio;
    return daw;
}

std::string VSTHostFromClientPOV::askName(HostOpcode opcode) {
    // The extra zero byte ends the name even when the host fills all `longNameSize` characters
    // without a terminator.
    std::array<char, longNameSize + 1> buffer{};
    if (call(opcode, 0, 0, buffer.data()) != 1)
        return "unknown";
    std::string name(buffer.begin(), std::ranges::find(buffer, '\0'));
    std::ranges::transform(name, name.begin(), toLowerAscii);
    return name;
}

std::optional<TimeInfo> VSTHostFromClientPOV::timeInfo() {
    // Far enough inside the range of `std::int64_t` for the cast below to be defined. A larger
    // position or a NaN fails the comparison and leaves `timeInSamples` at its default.
    constexpr double farthestPosition = 0x1p62;
    const auto* time =
        reinterpret_cast<const VstTimeInfo*>(call(audioMasterGetTime, 0, VstTimeInfo::hasTempo));
    // Written as a negation so that a NaN is refused as well.
    if (time == nullptr || !(time->sampleRate > 0))
        return std::nullopt;

    TimeInfo info;
    // Adding a half before the cut rounds to the nearest sample: 99.7 gives 100.
    if (std::abs(time->samplePos) < farthestPosition)
        info.timeInSamples = std::int64_t(time->samplePos + 0.5);
    if ((time->flags & VstTimeInfo::hasTempo) != 0 && time->tempo > 0)
        info.tempo = time->tempo;
    info.hostIsPlaying = (time->flags & VstTimeInfo::isPlaying) != 0;
    return info;
}

void VSTHostFromClientPOV::sendMidi(MidiMessage message) {
    if (message.length() == 0)
        return;
    VstMidiEvent event{.deltaFrames = message.offset};
    // The temporary array lives until the end of this statement, which is long enough for the
    // copy.
    std::copy_n(std::array{message.status, message.data1, message.data2}.begin(), message.length(),
                event.midiData);
    VstEventsOf<2> list{{.numEvents = 1}, {&event}}; // Hosts declare, and may copy, a list of two.
    call(audioMasterProcessEvents, 0, 0, &list);
}

} // namespace vanta::vst2
