/*
 * Checks a preset bank against bytes that the tests assemble themselves, so a mistake shared by
 * the bank's writer and reader would still show. ChunkFields builds a state chunk field by field,
 * and bankFile builds an FXB file in the same spirit. The Bank fixture supplies a client and its
 * bank, and results are read back as plain parameter values, the client's note or a freshly
 * written chunk. One test also lets a second thread switch presets while the first saves, loads
 * and renames.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/test_clients.h"
#include "vanta/client/fxb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using namespace vanta;
using namespace testing_support;
using Chunk = Vec<std::uint8_t>;

/// The fields of a state chunk, each of which a test may spoil.
struct ChunkFields {
    // Written big-endian by bytes(), unlike the rest of the chunk, which is little-endian.
    std::uint32_t magic = 0x0B20BA92;
    int version = 1;
    int current = 1;
    int count = 5;
    std::vector<float> values = {0, 1, 0.25f, 0, 0.75f};
    // Kept apart from the text so that the two can disagree. Both "saved" and "fresh" have five
    // characters, so the default fits either.
    int extraLength = 5;
    std::string extra = "saved";

    Chunk bytes() const {
        Chunk out;
        appendBE<std::uint32_t>(out, magic);
        // The count is written as given, not taken from the values, which lets a test claim more
        // values than follow.
        for (const int field : {version, 0, 0x0A0221, current, count})
            appendLE<std::int32_t>(out, field);
        for (const float value : values)
            appendLE<float>(out, value);
        // A chunk of version 0 ends right after its values, without a length or any extra state.
        if (version != 0) {
            appendLE<std::int32_t>(out, extraLength);
            out.append(asBytes(extra));
        }
        return out;
    }
};

struct Bank : testing::Test {
    Owned<MidiClient> client = makeClient<MidiClient>();
    // Bound through client, so it has to be declared after it: members are initialised in order of
    // declaration.
    PresetBank& bank = client->presetBank();

    double plain(int index) const { return client->param(index).getPlain(); }
    Chunk state() const {
        Chunk out;
        bank.writeStateChunk(out);
        return out;
    }
};

TEST_F(Bank, LoadsAndWritesTheDocumentedBytes) {
    // The third value, 0.25, comes back as a gain of 0.5 and the fifth, 0.75, as 5 steps, since
    // the chunk stores normalized values.
    ASSERT_TRUE(bank.loadStateChunk(ChunkFields().bytes()));
    EXPECT_EQ(bank.current(), 1);
    EXPECT_EQ(plain(GainClient::gain), 0.5);
    EXPECT_EQ(plain(GainClient::steps), 5);
    EXPECT_EQ(client->note, "saved");
    EXPECT_EQ(state(), ChunkFields().bytes());

    Chunk preset;
    // A preset chunk has the same layout with a count of 1. It carries only what the preset itself
    // holds, here a single value, and the index 2 as the current one.
    bank.writePresetChunk(preset, 2);
    EXPECT_EQ(preset, (ChunkFields{.current = 2, .count = 1, .values = {0}, .extra = "fresh"}.bytes()));
}

TEST_F(Bank, TakesWhatItCanFromOtherVersionsOfThePlugin) {
    // Two values and no extra state are enough to load. Gain is the third parameter, so it ends at
    // its default of 1.
    ASSERT_TRUE(bank.loadStateChunk(ChunkFields{.version = 0, .count = 2, .values = {0, 0}}.bytes()));
    EXPECT_EQ(plain(GainClient::shape), 0);
    EXPECT_EQ(plain(GainClient::gain), 1);
    EXPECT_EQ(client->note, "fresh");

    // NaN leaves gain at 1, infinity is held to the top of the cutoff range and -3 to the bottom
    // of the steps range. The sixth and seventh values have no parameter to go to. The extra
    // length stays 5, so the text is cut to "saved".
    const ChunkFields wild = {
        .count = 7, .values = {1, 1, NAN, INFINITY, -3, 1, 1}, .extra = "saved, and more"};
    ASSERT_TRUE(bank.loadStateChunk(wild.bytes()));
    EXPECT_EQ(plain(GainClient::gain), 1);
    EXPECT_NEAR(plain(GainClient::cutoff), 20000, 1e-6);
    EXPECT_EQ(plain(GainClient::steps), -10);
    EXPECT_EQ(client->note, "saved");
}

TEST_F(Bank, ARefusedChunkChangesNothing) {
    const Chunk before = state();
    // Each row spoils one field of a chunk that would otherwise load. "!nope" has the right
    // length, so only its content can cause the refusal, which comes after the values were read;
    // they must not have been applied by then.
    const ChunkFields spoiled[] = {
        {.magic = 0x0B20BA93}, {.version = 2},     {.current = 3},      {.current = -1},
        {.count = INT32_MAX},  {.extraLength = 6}, {.extraLength = -1}, {.extra = "!nope"},
    };
    for (const ChunkFields& fields : spoiled)
        EXPECT_FALSE(bank.loadStateChunk(fields.bytes()));
    const Chunk whole = ChunkFields().bytes();
    // Tries each proper prefix, from no bytes up to all but the last, so a cut inside any field
    // has to be noticed.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(bank.loadStateChunk(whole.span().first(length))) << length;
    EXPECT_EQ(state(), before);
}

// With no presets, no index is in range. A plain range check on the current index would make such
// a client refuse the state it has just written.
TEST(EmptyBank, LoadsItsOwnState) {
    struct WithoutPresets : GainClient {
        Vec<Preset> buildPresets() const override { return {}; }
    };
    const auto client = makeClient<WithoutPresets>();
    Chunk state;
    client->presetBank().writeStateChunk(state);
    EXPECT_TRUE(client->presetBank().loadStateChunk(state));
}

TEST_F(Bank, APresetKeepsTheEditsMadeOnTopOfIt) {
    bank.loadPresetFromHost(1);
    EXPECT_EQ(plain(GainClient::gain), 2);
    // The host passes normalized values: 0.25 is a plain gain of 0.5.
    client->setParameterFromHost(GainClient::gain, 0.25f);
    client->note = "edited";

    // Leaving preset 1 stores the edited gain and note in it, which is what the return to it below
    // finds.
    bank.loadPresetFromHost(2);
    EXPECT_EQ(plain(GainClient::enabled), 0);
    EXPECT_EQ(plain(GainClient::gain), 1) << "a value that the preset lacks takes its default";
    EXPECT_EQ(client->note, "fresh");

    bank.loadPresetFromHost(1);
    EXPECT_EQ(plain(GainClient::gain), 0.5);
    EXPECT_EQ(client->note, "edited");

    // Applying a preset changes the parameters but not the current index, unlike loading it from
    // the host.
    bank.applyPreset(0);
    EXPECT_EQ(plain(GainClient::gain), 1);
    EXPECT_EQ(bank.current(), 1);
}

TEST_F(Bank, SavesWholePresetsWhileTheAudioThreadSwitchesThem) {
    // The state after each preset is recorded before the thread starts. These are the only states
    // a save may find later.
    std::vector<Chunk> whole;
    for (int i = 0; i < bank.count(); ++i) {
        bank.loadPresetFromHost(i);
        whole.push_back(state());
    }
    std::atomic<bool> switching = true;
    // Declared after the flag, so when a failed ASSERT returns early, the jthread joins before the
    // flag it writes to is destroyed.
    const std::jthread audio([&] {
        const auto switchPresets = [&] {
            for (int i = 0; i < 20'000; ++i)
                bank.loadPresetFromHost(i % bank.count());
        };
        EXPECT_EQ(countHeapCalls(switchPresets), 0);
        switching = false;
    });
    do {
        const Chunk saved = state();
        // A save that mixed two presets would match none of the recorded states. Exactly one match
        // also shows that the recorded states differ from each other.
        ASSERT_EQ(std::ranges::count(whole, saved), 1);
        ASSERT_TRUE(bank.loadStateChunk(saved));
        // Names are not part of the state chunk, so renaming does not disturb the comparison
        // above.
        bank.setName(1, "A name too long for a string's own buffer");
        ASSERT_TRUE(bank.name(1).starts_with("A name"));
    } while (switching);
}

struct Program {
    std::string name;
    std::vector<float> values;
    std::uint32_t format = 1;
};

// Lays out a bank as a 28-byte header, 128 filler bytes and then the programs, each with its own
// 28-byte header, a 28-byte name field and big-endian floats. The size field, second in each
// header, is left at 0, so the reader has to manage without it.
Chunk bankFile(std::string_view plugin, const std::vector<Program>& programs) {
    Chunk out;
    const auto header = [&](std::string_view kind, std::uint32_t format, std::size_t count) {
        for (const auto field :
             {fourCC("CcnK"), 0U, fourCC(kind), format, fourCC(plugin), 1U, unsigned(count)})
            appendBE<std::uint32_t>(out, field);
    };
    header("FxBk", 1, programs.size());
    out.append(Chunk(128));
    for (const Program& program : programs) {
        header("FxCk", program.format, program.values.size());
        out.append(asBytes(program.name));
        // Names may have at most 28 characters, or this subtraction wraps round. One of exactly 28
        // leaves no room for a terminator.
        out.append(Chunk(28 - program.name.size()));
        for (const float value : program.values)
            appendBE<float>(out, value);
    }
    return out;
}

TEST_F(Bank, ReadsProgramsOfAnyLengthFromABankFile) {
    const std::string longest(28, 'x');
    // The first program has seven values, of which five are kept. The second has one, and the rest
    // are filled with defaults, such as 0.5 for gain.
    const Chunk file = bankFile("Tgan", {{longest, {0, 0, 0.125f, 0, 1, 0.5f, 0.5f}}, {"Short", {0}}});
    const auto [presets, error] = loadPresetsFromFXB(*client, file);
    EXPECT_FALSE(error);
    ASSERT_EQ(presets.size(), 2U);
    EXPECT_EQ(presets[0].name, longest);
    EXPECT_EQ(presets[0].values, (Vec<float>{0, 0, 0.125f, 0, 1}));
    EXPECT_EQ(presets[1].name, "Short");
    EXPECT_EQ(presets[1].values[GainClient::gain], 0.5f);
    EXPECT_EQ(asText(presets[1].extraState), "fresh");
    // The last argument limits how many presets are read, so one of the two comes back.
    EXPECT_EQ(loadPresetsFromFXB(*client, file, 1).presets.size(), 1U);
}

TEST_F(Bank, StopsAtTheFirstFaultOfABankFile) {
    const Program good = {"Good", {1}};
    Chunk cutShort = bankFile("Tgan", {good, good});
    // A program of one value takes 28 + 28 + 4 bytes. Losing the last byte spoils the second
    // program's value and leaves the first program whole.
    cutShort.popBack();
    // The number is how many presets are complete before the fault. A bank without programs counts
    // as a fault too, and the good program behind the one of format 2 is not reached.
    const std::pair<Chunk, std::size_t> cases[] = {
        {bankFile("Else", {good}), 0},
        {bankFile("Tgan", {}), 0},
        {bankFile("Tgan", {good, {"Newer", {1}, 2}, good}), 1},
        {std::move(cutShort), 1},
    };
    for (const auto& [file, complete] : cases) {
        const LoadedPresets loaded = loadPresetsFromFXB(*client, file);
        EXPECT_TRUE(loaded.error);
        EXPECT_EQ(loaded.presets.size(), complete);
    }
}

} // namespace
