// The edit controller's side of `VST3Client`: what a host's generic editor, lanes and program menus see.

#include "vanta/vst3/client.h"
#include "vanta/vst3/string128.h"
#include "vanta/vst3/view.h"

namespace vanta::vst3 {
namespace {

/// Hosts find a list's program change by this being its parameter's ID too.
constexpr auto programListID = std::int32_t(programID);

} // namespace

// Positions run through the bypass switch, the program change, the client's parameters and then
// any MIDI controllers, as `idAt` orders them. Out of range, `info` is left untouched.
Result VST3Client::getParameterInfo(std::int32_t position, ParameterInfo& info) {
    const std::optional<ParamID> id = parameters_.idAt(position);
    if (id)
        info = parameters_.describe(*id);
    return okIf(id.has_value());
}

Result VST3Client::getParamStringByValue(ParamID id, double normalized, String128 text) {
    const std::optional<std::string> shown = parameters_.toText(id, normalized);
    if (!shown || text == nullptr)
        return Result::no;
    writeString128(text, *shown);
    return Result::ok;
}

// Only the client's own parameters and the MIDI controllers read text, so bypass and program IDs
// fail here. On failure `normalized` keeps what the caller had in it.
Result VST3Client::getParamValueByString(ParamID id, const char16_t* text, double& normalized) {
    if (text == nullptr)
        return Result::no;
    const std::optional<double> value = parameters_.fromText(id, readString128(text));
    if (value)
        normalized = *value;
    return okIf(value.has_value());
}

Result VST3Client::setParamNormalized(ParamID id, double value) {
    if (id != programID)
        tellWithoutTimer();
    return okIf(parameters_.set(id, value));
}

// The new handler is stored before `followHost` runs, so whatever that sends through
// `hostCommand_` already reaches it.
Result VST3Client::setComponentHandler(IComponentHandler* handler) {
    hostCommand_.setComponentHandler(handler);
    followHost();
    return Result::ok;
}

IPlugView* VST3Client::createView(const char* name) {
    // The null check has to precede the comparison, since a `string_view` can't be built from a
    // null pointer. The comparison is of characters, not of addresses.
    if (!client_->info().hasGUI || name == nullptr || name != std::string_view("editor"))
        return nullptr;
    // `release` hands the new view's one reference to the host, which must release it.
    return makeCounted<VantaView>(*this).release();
}

bool VST3Client::disclaimWindow(const IPlugView& view) {
    const IPlugView* owner = &view;
    // When the exchange fails, `owner` receives the actual owner. The result is therefore true if
    // this view gave the window up or no view had it, and false only while another view owns it.
    return windowOwner_.compare_exchange_strong(owner, nullptr) || owner == nullptr;
}

Result VST3Client::getUnitInfo(std::int32_t index, UnitInfo& info) {
    if (index != 0)
        return Result::no;
    // This single unit carries the program list's ID, which leads a host from the unit to
    // `getProgramListInfo`.
    info = {UnitInfo::root, UnitInfo::noParent, u"Root Unit", programListID};
    return Result::ok;
}

Result VST3Client::getProgramListInfo(std::int32_t /*index*/, ProgramListInfo& info) {
    info = {programListID, u"Factory Presets", client_->presetBank().count()};
    return Result::ok;
}

Result VST3Client::getProgramName(std::int32_t list, std::int32_t program, String128 name) {
    const PresetBank& bank = client_->presetBank();
    if (list != programListID || !bank.contains(program) || name == nullptr)
        return Result::no;
    writeString128(name, bank.name(program));
    return Result::ok;
}

Result VST3Client::getUnitByBus(MediaType, BusDirection, std::int32_t, std::int32_t, std::int32_t& unit) {
    unit = UnitInfo::root;
    return Result::ok;
}

Result VST3Client::getMidiControllerAssignment(std::int32_t /*bus*/, std::int16_t channel,
                                               std::int16_t controller, ParamID& id) {
    // Both numbers are checked before an ID is made of them, because a controller past
    // `perChannel` would run into the next channel's IDs. The bus plays no part, so the same
    // channel and controller give the same parameter on every bus.
    if (channel < 0 || channel >= MidiController::channels || controller < 0 ||
        controller >= MidiController::perChannel)
        return Result::no;
    id = MidiController{channel, controller}.id();
    return Result::ok;
}

} // namespace vanta::vst3
