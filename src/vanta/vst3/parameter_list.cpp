/*
 * Presents bypass, program change, the client's parameters and the MIDI controllers to the host as
 * one list. A position is turned into an ID by `idAt`, and `kindOf` then decides for nearly every
 * other method where the value lives: in this object, in the preset bank or in the client. MIDI
 * controllers exist only if the client receives MIDI, and `midiValues_` being null stands for
 * their absence. Values are normalized to 0 to 1, and `toPlain` and `fromPlain` convert them where
 * a kind has another scale.
 */
#include "vanta/vst3/parameter_list.h"

#include "vanta/core/number_parser.h"
#include "vanta/vst3/string128.h"

#include <cstdio>

namespace vanta::vst3 {
namespace {

// The order here is the order of positions: bypass is at 0 and the program change at 1.
constexpr ParamID leadingIDs[] = {bypassID, programID};
constexpr int numLeading = int(std::size(leadingIDs));
constexpr int midiDecimals = 4;

bool isOn(double value) {
    return value >= 0.5;
}

std::string textOf(const Parameter& parameter, double value) {
    char buffer[string128Units];
    return std::string(parameter.stringFromNormalizedValue(value, buffer));
}

void setTitles(ParameterInfo& info, std::string_view title, std::string_view shortTitle) {
    copyText(info.title, title);
    copyText(info.shortTitle, shortTitle);
}

} // namespace

// `lastProgram_` is the highest program index, taken once at construction. The floor of 0 makes an
// empty bank look like a bank of one, and `fromPlain` then avoids dividing by it.
ParameterList::ParameterList(Client& client)
    : client_(client), lastProgram_(std::max(client.presetBank().count() - 1, 0)),
      midiValues_(client.info().receivesMIDI ? mallocNew<MidiValues>() : nullptr) {}

int ParameterList::count() const {
    return numLeading + client_.numParams() + (midiValues_ ? MidiController::count : 0);
}

std::optional<ParamID> ParameterList::idAt(std::int64_t position) const {
    if (position < 0 || position >= count())
        return std::nullopt;
    if (position < numLeading)
        return leadingIDs[position];
    // With 10 client parameters, positions 2 to 11 give IDs 0 to 9. Position 12 gives index 10,
    // which isn't a client's, and so becomes `firstID` + 10 - 10, the first MIDI controller.
    const auto index = ParamID(position - numLeading);
    return client_.isValidParamIndex(index) ? index
                                            : MidiController::firstID + index - ParamID(client_.numParams());
}

ParameterList::Kind ParameterList::kindOf(ParamID id) const {
    if (id == bypassID)
        return Kind::bypass;
    if (id == programID)
        return Kind::program;
    if (client_.isValidParamIndex(id))
        return Kind::client;
    return midiController(id) ? Kind::midi : Kind::unknown;
}

std::optional<MidiController> ParameterList::midiController(ParamID id) const {
    // The subtraction is unsigned, so an ID below `firstID` wraps to a huge index and fails the
    // same comparison as one that is too high.
    const ParamID index = id - MidiController::firstID;
    if (!midiValues_ || index >= MidiController::count)
        return std::nullopt;
    // Controllers are numbered channel by channel: index `perChannel` + 7 is controller 7 of
    // channel 1, counting channels from 0.
    return MidiController{int(index) / MidiController::perChannel, int(index) % MidiController::perChannel};
}

// The ID must be a known one, as `idAt` returns. The last branch takes whatever is left for a
// client's parameter and uses it as an index without a check.
ParameterInfo ParameterList::describe(ParamID id) const {
    ParameterInfo info = {};
    info.id = id;
    if (id == bypassID) {
        setTitles(info, "Bypass", "Byp");
        info.stepCount = 1;
        info.flags = ParameterInfo::canAutomate | ParameterInfo::isBypass;
    } else if (id == programID) {
        setTitles(info, "Preset", "Pre");
        // VST3 counts the steps between values, not the values: 8 presets make 7 steps.
        info.stepCount = lastProgram_;
        info.flags = ParameterInfo::isProgramChange;
    } else if (const std::optional<MidiController> controller = midiController(id)) {
        char title[string128Units];
        std::snprintf(title, sizeof title, "MIDI CC %d|%d", controller->channel, controller->number);
        // The flags stay 0, so these aren't offered for automation. Hosts reach them through
        // `getMidiControllerAssignment`.
        setTitles(info, title, "");
    } else {
        const Parameter& parameter = client_.param(int(id));
        setTitles(info, parameter.name(), parameter.name());
        copyText(info.units, parameter.label());
        info.defaultNormalizedValue = parameter.getNormalizedDefault();
        info.flags = parameter.isAutomatable() ? ParameterInfo::canAutomate : 0;
    }
    return info;
}

double ParameterList::get(ParamID id) const {
    switch (kindOf(id)) {
    case Kind::bypass: return bypassed_ ? 1 : 0;
    case Kind::program: return fromPlain(id, client_.presetBank().current());
    case Kind::client: return client_.param(int(id)).getForHost();
    case Kind::midi: return (*midiValues_)[id - MidiController::firstID];
    default: return 0;
    }
}

bool ParameterList::set(ParamID id, double value) {
    switch (kindOf(id)) {
    case Kind::bypass: bypassed_ = isOn(value); break;
    case Kind::program:
        // With an empty bank there is nothing to load and no change to note, yet the ID is known
        // and the call still succeeds.
        if (client_.presetBank().count() > 0) {
            client_.presetBank().loadPresetFromHost(programAt(value));
            programChanged_ = true;
        }
        break;
    case Kind::client: client_.param(int(id)).setFromHost(value); break;
    case Kind::midi: (*midiValues_)[id - MidiController::firstID] = value; break;
    case Kind::unknown: return false;
    }
    return true;
}

// Client values are rounded to `float` before they are set, so 0.1 arrives as about 0.1000000015.
// The other kinds keep the full `double`.
void ParameterList::setParamValue(ParamID id, double value) {
    set(id, kindOf(id) == Kind::client ? float(value) : value);
}

std::optional<std::string> ParameterList::toText(ParamID id, double value) const {
    const PresetBank& bank = client_.presetBank();
    switch (kindOf(id)) {
    case Kind::bypass: return isOn(value) ? "Yes" : "No";
    case Kind::program: return bank.count() > 0 ? bank.name(programAt(value)) : "None";
    case Kind::client: return textOf(client_.param(int(id)), value);
    // MIDI values have no parameter object behind them, so a temporary one with a range of 0 to 1
    // does the formatting.
    case Kind::midi: return textOf(LinearFloatParameter(0, "", "", 0, 1, 0, midiDecimals), value);
    default: return std::nullopt;
    }
}

std::optional<double> ParameterList::fromText(ParamID id, std::string_view text) const {
    switch (kindOf(id)) {
    case Kind::client: return client_.param(int(id)).normalizedValueFromString(text);
    case Kind::midi: return typedNumber(text);
    // Bypass and program can be shown as text but not typed in: neither "Yes" nor a preset's name
    // is turned back into a value.
    default: return std::nullopt;
    }
}

double ParameterList::toPlain(ParamID id, double value) const {
    switch (kindOf(id)) {
    case Kind::bypass: return isOn(value) ? 1 : 0;
    case Kind::program: return programAt(value);
    case Kind::unknown: return 0;
    // For the client's parameters and the MIDI controllers, the plain value is the normalized one.
    default: return value;
    }
}

double ParameterList::fromPlain(ParamID id, double plain) const {
    switch (kindOf(id)) {
    // Spreads the programs evenly over 0 to 1: of 8 presets, program 7 gives 1 and program 3 gives
    // 3 / 7, about 0.43. `plain` is a `double`, so the fraction survives the division.
    case Kind::program: return lastProgram_ > 0 ? plain / lastProgram_ : 0;
    case Kind::unknown: return 0;
    default: return plain;
    }
}

} // namespace vanta::vst3
