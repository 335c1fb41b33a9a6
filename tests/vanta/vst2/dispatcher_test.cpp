/*
 * Plays the host to test plug-ins and checks what the VST2 adapter answers. A test builds a
 * `Hosted` instance, sends it opcodes or sets parameters, then reads the answer, the client behind
 * it through `plugin`, or the calls that the plug-in made to the host, which `takeCalls` hands
 * over. The tests cover the effect's description, texts, pins, parameters, saved state and the
 * editor, up to its closing along with the instance.
 */
#include "tests/vanta/vst2/hosted.h"

#include <map>

namespace vanta::vst2 {
namespace {

TEST(VST2Effect, DescribesThePlugIn) {
    EXPECT_EQ(Hosted<GainClient>::entry(nullptr), nullptr);
    {
        const Hosted<EditorClient> hosted;
        const AEffect& e = hosted.effect();
        EXPECT_EQ(std::tie(e.magic, e.uniqueID), std::tuple(0x56737450U, 0x5467616EU));
        EXPECT_EQ(std::tie(e.numPrograms, e.numParams, e.numInputs, e.numOutputs), std::tuple(3, 5, 2, 2));
        EXPECT_EQ(std::tie(e.flags, e.initialDelay, e.version, e.ioRatio),
                  std::tuple(0x1031, 7, 10530, 1.0f));
    }
    EXPECT_EQ(GainClient::newest(), nullptr) << "closing destroys the client";

    Hosted<SynthClient> synth;
    // Against the 0x1031 above, the editor bit 1 is gone and the synth bit 0x100 has come.
    EXPECT_EQ(synth.effect().flags, 0x1130);
    EXPECT_EQ(synth.dispatch(effGetPlugCategory), 2);
}

// By number, so that the opcodes are checked too.
TEST(VST2Dispatcher, AnswersWithoutArguments) {
    Hosted<GainClient> hosted;
    // An opcode missing from this map must answer 0, and -1 is among those tried.
    const std::map<int, std::intptr_t> answers = {{22, 0x4E764566}, {26, 1}, {28, 1},
                                                  {35, 1},          {42, 1}, {58, 2400}};
    for (int opcode = -1; opcode < 100; ++opcode) {
        // Closing would destroy the effect that the rest of the loop still calls.
        if (opcode != effClose) {
            EXPECT_EQ(hosted.dispatch(Opcode(opcode)), answers.contains(opcode) ? answers.at(opcode) : 0)
                << opcode;
        }
    }
}

TEST(VST2Dispatcher, WritesTextsThatFitTheHostsBuffers) {
    Hosted<GainClient> hosted;
    hosted.send(effSetProgramName, "A name of well over twenty-three characters");
    // `size` is the room the host offers, terminator included: 24 leaves 23 characters of the long
    // name, and 1 leaves just the terminator for the indices -1 and 5, which no parameter has.
    // Program 3 is the first past the last of three.
    const struct {
        int opcode, index;
        std::size_t size;
        const char* text;
    } cases[] = {
        {5, 0, 24, "A name of well over twe"},
        {29, 1, 24, "Loud"},
        {29, 3, 2, "??"},
        {6, GainClient::cutoff, 8, "Hz"},
        {7, GainClient::gain, 8, "1.00"},
        {8, GainClient::shape, 32, "Shape"},
        {6, -1, 1, ""},
        {7, 5, 1, ""},
        {8, 5, 1, ""},
        {45, 0, 32, "Test Gain"},
        {47, 0, 64, "Test Vendor"},
        {48, 0, 64, "Test Vendor Test Gain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hosted.text(Opcode(c.opcode), c.size, c.index), c.text) << c.opcode;
}

TEST(VST2Dispatcher, DescribesPinsAndAbilities) {
    Hosted<GainClient> effect;
    const auto pin = [&](Opcode opcode, int index) {
        PinProperties properties;
        const std::intptr_t answer = effect.dispatch(opcode, index, 0, &properties);
        return std::tuple(answer, std::string(properties.label), properties.flags);
    };
    // Flag 1 marks an active pin and 2 the first of a stereo pair, so pin 0 has 3 and pin 1 has 1.
    EXPECT_EQ(pin(effGetInputProperties, 0), std::tuple(1, "Input 0", 3));
    EXPECT_EQ(pin(effGetOutputProperties, 1), std::tuple(1, "Output 1", 1));
    EXPECT_EQ(pin(effGetInputProperties, 2), std::tuple(0, "", 0));

    Hosted<MidiClient> midi;
    const std::tuple<const char*, int, int> abilities[] = {{"receiveVstTimeInfo", 1, 1},
                                                           {"sendVstMidiEvent", 0, 1},
                                                           {"receiveVstEvents", 0, 1},
                                                           {"bypass", 0, 0}};
    for (const auto& [ability, ofEffect, ofMidi] : abilities) {
        EXPECT_EQ(effect.send(effCanDo, ability), ofEffect) << ability;
        EXPECT_EQ(midi.send(effCanDo, ability), ofMidi) << ability;
    }
    // Only the MIDI client has called its host, with opcode 6, which asks for MIDI.
    EXPECT_EQ(effect.takeCalls(), std::vector<HostCall>{});
    EXPECT_EQ(midi.takeCalls(), (std::vector<HostCall>{{HostOpcode(6), 0, 1}}));
}

TEST(VST2Parameters, TravelNormalized) {
    Hosted<GainClient> hosted;
    hosted.setParameter(GainClient::gain, 0.25f);
    // Gain runs from 0 to 2, so 0.25 of the way is 0.5.
    EXPECT_EQ(hosted.plugin.param(GainClient::gain).getPlain(), 0.5);
    // A leading number is enough; what follows it is ignored.
    EXPECT_EQ(hosted.send(effString2Parameter, "0.75 or so", GainClient::gain), 1);
    EXPECT_EQ(hosted.parameter(GainClient::gain), 0.75f);
    for (const char* refused : {"", "garbage", "-", "e5", "nan"}) {
        EXPECT_EQ(hosted.send(effString2Parameter, refused, GainClient::gain), 0) << refused;
        EXPECT_EQ(hosted.parameter(GainClient::gain), 0.75f) << refused;
    }
    EXPECT_EQ(hosted.dispatch(effCanBeAutomated, GainClient::steps), 0);
    // The valid indices are 0 to 4: beyond them a write is dropped and a read gives 0.
    for (const int index : {-1, 5}) {
        hosted.setParameter(index, 1);
        EXPECT_EQ(hosted.parameter(index), 0);
        EXPECT_EQ(hosted.send(effString2Parameter, "1", index), 0);
    }
    EXPECT_EQ(hosted.takeCalls(), std::vector<HostCall>{}) << "the host's own changes are not sent back";
}

TEST(VST2State, ProgramAndValuesComeBackAndARefusedChunkChangesNothing) {
    Hosted<MidiClient> saved;
    // Program 1 stays selected, because 3 and -1 are out of range and ignored; its gain is the 1
    // expected below.
    for (const int program : {1, 3, -1})
        saved.dispatch(effSetProgram, 0, program);
    EXPECT_EQ(saved.parameter(GainClient::gain), 1);
    saved.setParameter(GainClient::cutoff, 0.125f);
    saved.plugin.note = "kept";
    const auto state = saved.saveState();

    Hosted<MidiClient> restored;
    const auto fresh = restored.saveState();
    // Each pass drops a byte before loading, so every length from one short of the whole down to 0
    // is tried.
    for (auto cut = state; !cut.empty();) {
        cut.pop_back();
        ASSERT_FALSE(restored.loadState(cut)) << cut.size();
    }
    auto whole = state;
    EXPECT_EQ(restored.dispatch(effSetChunk, 0, -1, whole.data()), 0);
    // No refused chunk, whether cut short or given a length of -1, has left a partial change
    // behind.
    EXPECT_EQ(restored.saveState(), fresh);

    ASSERT_TRUE(restored.loadState(state));
    EXPECT_EQ(restored.dispatch(effGetProgram), 1);
    EXPECT_FLOAT_EQ(restored.parameter(GainClient::cutoff), 0.125f);
    EXPECT_EQ(restored.plugin.note, "kept");
}

TEST(VST2Editor, ReportsWhetherItOpenedAndClosesWithTheInstance) {
    Hosted<GainClient> plain;
    int parent = 0;
    EXPECT_FALSE(plain.editorRect());
    EXPECT_EQ(plain.dispatch(effEditOpen, 0, 0, &parent), 0);

    Hosted<EditorClient> hosted;
    // Closing an editor that was never opened is answered like a real closing.
    EXPECT_EQ(hosted.dispatch(effEditClose), 1);
    const EditorRect rect = hosted.editorRect().value();
    EXPECT_EQ(std::tie(rect.top, rect.left, rect.bottom, rect.right), std::tuple(0, 0, 200, 300));

    FakeEditor& editor = hosted.plugin.editor();
    editor.canOpen = false;
    EXPECT_EQ(hosted.dispatch(effEditOpen, 0, 0, &parent), 0);
    editor.canOpen = true;
    EXPECT_EQ(hosted.dispatch(effEditOpen, 0, 0, &parent), 1);
    EXPECT_EQ(hosted.dispatch(effEditClose), 1);
    EXPECT_EQ(editor.parent, nullptr);
    // The fake ends the program if it is opened twice, or destroyed while open.
    EXPECT_EQ(hosted.dispatch(effEditOpen, 0, 0, &parent), 1);
    EXPECT_EQ(hosted.dispatch(effEditOpen, 0, 0, &parent), 1);
    // It stays open here, so `hosted` has to close it before the client goes.
    EXPECT_EQ(editor.parent, &parent);
}

TEST(VST2Editor, AGestureReachesTheHostWhichMayEchoIt) {
    Hosted<EditorClient> hosted;
    // Begin and end calls are echoed as well, though they carry no edited value, and still gain
    // must end at 0.75 of its range of 2, which is 1.5.
    hosted.onCall = [&](const HostCall& call) { hosted.setParameter(call.index, call.opt); };
    Parameter& gain = hosted.plugin.param(GainClient::gain);
    gain.beginParamEdit();
    gain.setFromGUINormalized(0.75);
    gain.endParamEdit();
    EXPECT_EQ(
        hosted.takeCalls(),
        (std::vector<HostCall>{{HostOpcode(43), 2}, {HostOpcode(0), 2, 0, 0.75f}, {HostOpcode(44), 2}}));
    EXPECT_EQ(gain.getPlain(), 1.5);
}

TEST(VST2Editor, ResizesAsEachHostNeeds) {
    struct GrowingEditor : FakeEditor {
        GUISize getDesiredGUISize() override { return {600, 400}; }
    };
    struct GrowingClient : EditorClient {
        Owned<IGraphics> createGraphics() override { return mallocNew<GrowingEditor>(); }
    };
    // Live and OBS Studio are asked to resize although their last option is `false`, but a host
    // without any name is not. OBS Studio alone is told the 600 that the editor desires when it
    // reads the editor's rectangle; the others keep getting 300.
    const struct {
        HostOptions host;
        DAW daw;
        bool isAsked;
        int width;
    } cases[] = {
        {{"Cubase VST", "", true}, DAW::cubase, true, 300},
        {{"", "", false}, DAW::unknown, false, 300},
        {{"Live", "", false}, DAW::live, true, 300},
        {{"", "OBS Studio", false}, DAW::obsStudio, true, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.daw));
        Hosted<GrowingClient> hosted(c.host);
        EXPECT_EQ(hosted.plugin.getDAW(), c.daw);
        EXPECT_EQ(hosted.plugin.requestResize(600, 400), c.isAsked);
        // The flag is the count: one call if the host was asked, none if not.
        EXPECT_EQ(hosted.takeCalls(), std::vector<HostCall>(c.isAsked, {HostOpcode(15), 600, 400}));
        EXPECT_EQ(hosted.editorRect().value().right, c.width);
    }
}

} // namespace
} // namespace vanta::vst2
