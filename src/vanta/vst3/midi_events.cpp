/*
 * Translates between VST3's events and MIDI messages, in both directions. VST3 delivers incoming
 * controllers, pitch bend and channel pressure as changes of parameters, so `receiveMidi` reads
 * the event list and the parameter queues, while `sendMidi` writes events only. What has no
 * counterpart on the other side is dropped without an error.
 */
#include "vanta/vst3/midi_events.h"

#include "vanta/vst3/ramp.h"

namespace vanta::vst3 {
namespace {

constexpr int dataValues = 128;
constexpr float loudest = dataValues - 1;
constexpr std::int32_t noNoteID = -1;

int toVelocityByte(float velocity) {
    // Rounds to the nearest of 0 to 127: 0.5 gives 63.5 + 0.5 = 64, and anything from 1 up gives
    // 127. Negative values and NaN fail the comparison and become 0.
    return velocity > 0 ? int(std::min(velocity, 1.0f) * loudest + 0.5f) : 0;
}

std::optional<MidiMessage> toMidiMessage(int offset, const LegacyMIDICCOutEvent& event) {
    // Numbers below 128 are ordinary controllers. Pitch bend has a number of its own above them
    // and needs both value bytes, the low seven bits first.
    if (event.controlNumber < dataValues)
        return MidiMessage::make(offset, MidiKind::controlChange, event.channel, event.controlNumber,
                                 event.value);
    if (event.controlNumber == pitchBendController)
        return MidiMessage::make(offset, MidiKind::pitchBend, event.channel, event.value, event.value2);
    return std::nullopt;
}

std::optional<MidiMessage> toMidiMessage(const Event& event) {
    const int offset = event.sampleOffset;
    switch (event.type) {
    case EventType::noteOn:
        return MidiMessage::make(offset, MidiKind::noteOn, event.noteOn.channel, event.noteOn.pitch,
                                 toVelocityByte(event.noteOn.velocity));
    case EventType::noteOff:
        // The release velocity isn't passed on; the message carries 0 instead.
        return MidiMessage::make(offset, MidiKind::noteOff, event.noteOff.channel, event.noteOff.pitch, 0);
    case EventType::legacyMIDICCOut: return toMidiMessage(offset, event.midiCCOut);
    default: return std::nullopt;
    }
}

MidiMessage toMidiMessage(MidiController controller, Point point) {
    const auto message = [&](MidiKind kind, int data1, int data2) {
        return MidiMessage::make(point.offset, kind, controller.channel, data1, data2);
    };
    if (controller.number == pitchBendController) {
        // Pitch bend has 14 bits, hence 128 * 128 = 16384 steps, split into a low and a high half.
        // The centre, 8192, becomes 0 and 64.
        const int bend = stepOf(point.value, dataValues * dataValues);
        return message(MidiKind::pitchBend, bend % dataValues, bend / dataValues);
    }
    const int value = stepOf(float(point.value), dataValues);
    return controller.number == aftertouchController
               ? message(MidiKind::channelPressure, value, 0)
               : message(MidiKind::controlChange, controller.number, value);
}

std::optional<Event> toEvent(MidiMessage message) {
    const MidiKind kind = message.kind();
    const auto channel = std::int8_t(message.channel());
    const float velocity = float(message.data2) / loudest;
    Event event = {};
    event.sampleOffset = message.offset;
    // By MIDI convention a note-on with velocity 0 ends the note, so it falls through to the
    // note-off branch.
    if (kind == MidiKind::noteOn && message.data2 != 0) {
        event.type = EventType::noteOn;
        event.noteOn = {channel, message.data1, 0, velocity, 0, noNoteID};
    } else if (kind == MidiKind::noteOn || kind == MidiKind::noteOff) {
        event.type = EventType::noteOff;
        event.noteOff = {channel, message.data1, velocity, noNoteID, 0};
    } else if (kind == MidiKind::controlChange) {
        event.type = EventType::legacyMIDICCOut;
        event.midiCCOut = {message.data1, channel, std::int8_t(message.data2), 0};
    } else if (kind == MidiKind::pitchBend) {
        // The low seven bits go first, in the same order in which `toMidiMessage` reads them back.
        event.type = EventType::legacyMIDICCOut;
        event.midiCCOut = {pitchBendController, channel, std::int8_t(message.data1),
                           std::int8_t(message.data2)};
    } else {
        // Channel pressure ends up here too, although the incoming direction produces it.
        return std::nullopt;
    }
    return event;
}

} // namespace

void receiveMidi(const ProcessData& data, const ParameterList& parameters, Client& client) {
    if (!client.info().receivesMIDI)
        return;
    const std::int32_t count = data.inputEvents != nullptr ? data.inputEvents->getEventCount() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        Event event = {};
        if (data.inputEvents->getEvent(i, event) != Result::ok)
            continue;
        if (const std::optional<MidiMessage> message = toMidiMessage(event))
            client.enqueueMIDIFromHost(*message);
    }
    // All events are queued before the first controller point, and the points go one parameter
    // after another. The client therefore doesn't get the messages sorted by time and has to go by
    // their offsets.
    forEachQueue(data.inputParameterChanges, [&](ParamID id, PointReader points) {
        // Queues of other parameters, such as the client's own, yield no controller and are passed
        // over.
        if (const std::optional<MidiController> controller = parameters.midiController(id)) {
            while (const std::optional<Point> point = points.next())
                client.enqueueMIDIFromHost(toMidiMessage(*controller, *point));
        }
    });
}

void sendMidi(std::span<const MidiMessage> messages, IEventList* events) {
    if (events == nullptr)
        return;
    for (const MidiMessage& message : messages) {
        if (std::optional<Event> event = toEvent(message))
            events->addEvent(*event);
    }
}

} // namespace vanta::vst3
