#include "vanta/vst3/automation.h"

namespace vanta::vst3 {

Automation::Automation(Client& client, ParameterList& parameters) : client_(client), parameters_(parameters) {
    lanes_.reserve(std::size_t(client.numParams()) + 1); // and the bypass
}

void Automation::begin(IParameterChanges* changes) {
    forEachQueue(changes, [this](ParamID sent, PointReader points) {
        const std::optional<ParamID> id = targetOf(sent);
        if (id == programID)
            programChange_ = points.last();
        else if (id && !parameters_.midiController(*id))
            lanes_.pushBack({*id, Ramp(points, parameters_.get(*id))});
    });
}

std::optional<ParamID> Automation::targetOf(ParamID sent) const {
    // This one host sends a parameter's position in the list instead of its ID.
    if (client_.getDAW() == DAW::vsthost && sent != bypassID && sent != programID)
        return parameters_.idAt(sent);
    return parameters_.contains(sent) ? std::optional(sent) : std::nullopt;
}

void Automation::advanceTo(int frame) {
    // The program goes first, so that a parameter's own automation holds over it.
    if (programChange_ && frame >= programChange_->offset)
        changeProgram();
    for (Lane& lane : lanes_)
        parameters_.setParamValue(lane.id, lane.ramp.valueAt(frame));
}

void Automation::finish() {
    if (programChange_)
        changeProgram();
    for (Lane& lane : lanes_)
        parameters_.setParamValue(lane.id, lane.ramp.finalValue());
    lanes_.clear();
}

void Automation::changeProgram() {
    parameters_.setParamValue(programID, programChange_->value);
    programChange_.reset();
}

} // namespace vanta::vst3
