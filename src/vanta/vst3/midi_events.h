#pragma once

#include "vanta/vst3/parameter_list.h"

namespace vanta::vst3 {

/// Gives a client that receives MIDI the block's events and controller changes, as messages.
void receiveMidi(const ProcessData& data, const ParameterList& parameters, Client& client);

/// Adds those of the messages that VST3 has an event for to the host's list, which may be null.
void sendMidi(std::span<const MidiMessage> messages, IEventList* events);

} // namespace vanta::vst3
