/*
 * Checks the translation between host events and MIDI messages in both directions. Incoming events
 * and controller points go through one processed block to a client that records them; outgoing
 * messages are queued on the client and read back from the output events of successive blocks.
 */
#include "tests/vanta/vst3/hosted.h"

namespace testing_support {
namespace {

/// Keeps what it receives, and sends only what its editor would.
struct ListeningClient : MidiClient {
    std::vector<MidiMessage> received;

    void processAudio(std::span<const float* const> inputs, std::span<float* const> outputs, int frames,
                      const TimeInfo& time) override {
        GainClient::processAudio(inputs, outputs, frames, time);
        for (MidiMessage message : getNextMidiMessages()) {
            // Offsets count from the start of the audio passed in this call. Adding the time makes
            // them comparable even if a block arrives in several pieces.
            message.offset += int(time.timeInSamples);
            received.push_back(message);
        }
    }
};

// The payload is copied as raw bytes, so it must be trivially copyable and fit the largest kind of
// event.
Event eventAt(int offset, int type, auto payload) {
    Event event = {};
    event.sampleOffset = offset;
    event.type = EventType(type);
    std::memcpy(event.largestKind, &payload, sizeof payload);
    return event;
}

std::string describe(const Event& event) {
    testing::Message text;
    text << event.sampleOffset;
    if (const NoteOnEvent& on = event.noteOn; int(event.type) == 0)
        text << " on " << on.channel << ' ' << on.pitch << ' ' << on.velocity << ' ' << on.noteId;
    if (const NoteOffEvent& off = event.noteOff; int(event.type) == 1)
        text << " off " << off.channel << ' ' << off.pitch << ' ' << off.velocity << ' ' << off.noteId;
    // The unary plus prints these small integers as numbers instead of characters.
    if (const LegacyMIDICCOutEvent& cc = event.midiCCOut; int(event.type) == 65535)
        text << " cc " << +cc.channel << ' ' << +cc.controlNumber << ' ' << +cc.value << ' ' << +cc.value2;
    return text.GetString();
}

TEST(Vst3Midi, EventsAndControllerPointsBecomeMessages) {
    Hosted<ListeningClient> plugin;
    plugin.start(48000, 128);
    // Values scale to 7 bits with rounding: 0.5 * 127 = 63.5 becomes 64, and 0.25 becomes 32.
    // Index 129 of a channel is pitch bend, sent as two 7-bit halves, so 0.5 is 0, 64; the -1 is
    // clamped to 0.
    Block block = plugin.ones(100, {{firstController + 137, {{40, 0.5}, {41, 1}}},
                                    {firstController + 128, {{50, 0.25}}},
                                    {firstController + 15 * 130 + 129, {{70, 0.5}, {71, 1}, {72, -1}}}});
    block.inputEvents.events = {
        eventAt(1, 0, NoteOnEvent{2, 60, 0, 0.5f, 0, -1}),
        eventAt(2, 1, NoteOffEvent{2, 60, 0.5f, -1, 0}),
        eventAt(3, 65535, LegacyMIDICCOutEvent{64, 3, 100, 5}),
        eventAt(4, 65535, LegacyMIDICCOutEvent{129, 3, 10, 20}),
        eventAt(5, 65535, LegacyMIDICCOutEvent{128, 3, 10, 20}),
        eventAt(6, 3, NoteOffEvent{}),
    };
    plugin.process(block);
    // The events at 5 and 6 produce no message, and the note-off velocity of 0.5 arrives as 0.
    const std::vector<MidiMessage> expected = {
        {1, 0x92, 60, 64},  {2, 0x82, 60, 0},  {3, 0xB3, 64, 100}, {4, 0xE3, 10, 20},    {40, 0xB1, 7, 64},
        {41, 0xB1, 7, 127}, {50, 0xD0, 32, 0}, {70, 0xEF, 0, 64},  {71, 0xEF, 127, 127}, {72, 0xEF, 0, 0},
    };
    EXPECT_EQ(plugin.client.received, expected);
}

TEST(Vst3Midi, MessagesBecomeEventsOfTheBlockTheyFallIn) {
    Hosted<ListeningClient> plugin;
    plugin.start(48000, 128);
    // A note-on with velocity 0 comes out as a note-off, and the program change at 71 yields no
    // event. With blocks of 100 frames, the message at 110 waits for the second block and lands at
    // offset 10.
    const MidiMessage sent[] = {{1, 0x93, 60, 127}, {40, 0x93, 60, 0}, {41, 0x84, 61, 127},
                                {70, 0xB5, 7, 100}, {71, 0xC0, 1, 0},  {110, 0xE6, 10, 20}};
    plugin.client.sendMIDIMessagesFromUI(sent);
    for (const char* expected :
         {"1 on 3 60 1 -1;40 off 3 60 0 -1;41 off 4 61 1 -1;70 cc 5 7 100 0;", "10 cc 6 129 10 20;"}) {
        Block block = plugin.ones(100);
        plugin.process(block);
        std::string text;
        for (const Event& event : block.outputEvents.events)
            text += describe(event) + ';';
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace testing_support
