/*
 * Answers a host's questions about the plug-in from its `PluginInfo` and channel counts, and
 * changes nothing in the client. `describe` chooses by opcode, and `writeText` cuts each text to
 * the size given for that opcode. Since `VST2Client::dispatcher` sends every opcode without a
 * group here, unknown ones end in the 0 of the default case.
 */
#include "vanta/vst2/description.h"

#include "vanta/core/text.h"

namespace vanta::vst2 {
namespace {

bool canDo(const PluginInfo& info, std::string_view ability) {
    const std::pair<std::string_view, bool> abilities[] = {
        {"receiveVstTimeInfo", true},
        {"sendVstEvents", info.sendsMIDI},
        {"sendVstMidiEvent", info.sendsMIDI},
        {"sendVstMidiEvents", info.sendsMIDI},
        {"receiveVstEvents", info.receivesMIDI},
        {"receiveVstMidiEvent", info.receivesMIDI},
        {"receiveVstMidiEvents", info.receivesMIDI},
    };
    // Both halves of the pair must match, so an ability that is listed as false counts as little
    // as one that is not listed.
    return std::ranges::count(abilities, std::pair(ability, true)) != 0;
}

bool describePin(void* ptr, const char* direction, int index, int count) {
    if (ptr == nullptr || index < 0 || index >= count)
        return false;
    auto& pin = *static_cast<PinProperties*>(ptr);
    copyText(pin.label, direction + std::to_string(index));
    // Even pins start a pair if a neighbour follows. Of three pins, 0 pairs with 1, while 2 stays
    // alone.
    const bool startsPair = index % 2 == 0 && index + 1 < count;
    pin.flags = PinProperties::isActive | (startsPair ? PinProperties::startsStereoPair : 0);
    return true;
}

} // namespace

std::intptr_t describe(const Client& client, Opcode opcode, int index, void* ptr) {
    const PluginInfo& info = client.info();
    switch (opcode) {
    case effIdentify: return identity;
    case effGetVstVersion: return interfaceVersion;
    case effGetNumProgramCategories: return 1;
    case effGetPlugCategory: return info.isSynth ? categoryInstrument : categoryEffect;
    case effGetInputProperties: return describePin(ptr, "Input ", index, client.maxInputs());
    case effGetOutputProperties: return describePin(ptr, "Output ", index, client.maxOutputs());
    case effGetEffectName: return writeText(ptr, nameSize, info.pluginName);
    case effGetVendorString: return writeText(ptr, longNameSize, info.vendorName);
    case effGetProductString:
        return writeText(ptr, longNameSize, std::string(info.vendorName).append(" ").append(info.pluginName));
    // Here `ptr` is text to read, up to its terminator, and not a buffer to fill.
    case effCanDo: return ptr != nullptr && canDo(info, static_cast<const char*>(ptr));
    default: return 0;
    }
}

bool writeText(void* buffer, std::size_t size, std::string_view text) {
    if (buffer != nullptr)
        copyText({static_cast<char*>(buffer), size}, text);
    return buffer != nullptr;
}

} // namespace vanta::vst2
