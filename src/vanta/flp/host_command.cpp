#include "vanta/flp/host_command.h"

#include "vanta/flp/host_values.h"

namespace vanta::flp {

double FLHostCommand::songPosition() const {
    SongTime time = {};
    host_.Dispatcher(tag_, HostMessage::getMixingTime, songTimeFormat,
                     reinterpret_cast<std::intptr_t>(&time));
    return time.start;
}

void FLHostCommand::sendMidi(MidiMessage message) const {
    if (message.length() == 0)
        return;
    const int data2 = message.length() == 3 ? message.data2 : 0;
    host_.MIDIOut(tag_, message.status | message.data1 << 8 | data2 << 16);
}

void FLHostCommand::paramAutomate(int paramIndex, float /*normalizedValue*/) {
    // The host plays this number back through `ProcessParam`, so it has to be the one that a query there
    // gives.
    const Parameter& parameter = client_.param(paramIndex);
    host_.OnParamChanged(tag_, paramIndex, toHostValue(parameter, parameter.getPlain()));
}

bool FLHostCommand::notifyResized() {
    send(HostMessage::editorResized);
    return true;
}

} // namespace vanta::flp
