// Each operation of the plug-in and of the host, called through its index in the table, as the other side
// calls it.

#include "tests/support/test_clients.h"
#include "tools/flphost/instance.h"
#include "vanta/flp/client.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

namespace {

using namespace flphost;
using namespace testing_support;
using namespace vanta;
using Words = std::vector<std::intptr_t>;

/// Operation `slot` of the table that `object` starts with; it gets the object first.
template <class R, class... A>
R callSlot(void* object, std::size_t slot, std::type_identity_t<A>... arguments) {
    using Operation = void (*)();
    const Operation* table = *static_cast<const Operation* const*>(object);
    return reinterpret_cast<R (*)(void*, A...)>(table[slot])(object, arguments...);
}

/// Keeps what is written to it.
struct Sink final : IStream {
    std::string bytes;

    std::int32_t QueryInterface(const void*, void**) override { return -1; }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    std::int32_t Read(void*, std::uint32_t, std::uint32_t* read) override { return *read = 0; }
    std::int32_t Write(const void* from, std::uint32_t count, std::uint32_t* written) override {
        bytes.append(static_cast<const char*>(from), count);
        *written = count;
        return 0;
    }
};

template <class Plugin>
struct Slotted : Instance {
    Slotted() : Instance(std::bind_front(createPlugInstance, createClient<Plugin>)) {}

    Plugin& client = static_cast<Plugin&>(*GainClient::newest());
    void* plug = &Instance::plug();
};

TEST(FLSlots, AnEffectsOperationsSitAtTheirIndexes) {
    Slotted<MidiClient> fl;
    EXPECT_EQ((callSlot<std::intptr_t, PluginMessage, std::intptr_t, std::intptr_t>(
                  fl.plug, 1, PluginMessage::getStateSizeEstimate, 0, 0)),
              40);

    char name[nameSize] = {};
    callSlot<void, NameSection, std::int32_t, std::int32_t, char*>(fl.plug, 4, NameSection::parameter,
                                                                   GainClient::cutoff, 0, name);
    EXPECT_STREQ(name, "Cutoff");
    EXPECT_EQ((callSlot<std::int32_t, std::int32_t, std::int32_t, std::int32_t>(
                  fl.plug, 6, GainClient::cutoff, 0, getValue)),
              std::bit_cast<std::int32_t>(1000.0f));

    EXPECT_EQ((callSlot<std::int32_t, EventID, std::int32_t, std::int32_t>(
                  fl.plug, 5, EventID::tempo, std::bit_cast<std::int32_t>(133.5f), 0)),
              0);
    std::int32_t noteOn = 0x403C91;
    callSlot<void, std::int32_t&>(fl.plug, 16, noteOn);
    float frame[2] = {1, 1};
    callSlot<void, const float*, float*, std::int32_t>(fl.plug, 7, frame, frame, 1);
    ASSERT_FALSE(fl.client.calls.empty());
    EXPECT_EQ(fl.client.calls.back().time.tempo, 133.5);
    EXPECT_EQ(fl.host.midi, Words{0x403C91});

    Sink sink;
    callSlot<void, IStream*, std::int32_t>(fl.plug, 3, &sink, 1);
    EXPECT_EQ(sink.bytes.substr(0, 4), "VFL0");
}

TEST(FLSlots, AnInstrumentsVoicesSitAtTheirIndexes) {
    Slotted<SynthClient> fl;
    const TVoiceParams params = {.initialLevels = {0, 0.5f, 6000, 0, 0}, .finalLevels = {}};
    const auto trigger = [&] {
        return callSlot<VoiceHandle, const TVoiceParams*, Tag>(fl.plug, 9, &params, 1);
    };
    const VoiceHandle released = trigger();
    callSlot<void, VoiceHandle>(fl.plug, 10, released);
    const VoiceHandle killed = trigger();
    callSlot<void, VoiceHandle>(fl.plug, 11, killed);
    EXPECT_NE(released, 0);
    EXPECT_EQ(killed, released);

    float frame[2] = {};
    std::int32_t length = 1;
    callSlot<void, float*, std::int32_t&>(fl.plug, 8, frame, length);
    EXPECT_EQ(fl.host.midi, (Words{0x403C90, 0x3C80, 0x403C90, 0x3C80}));
    EXPECT_EQ(frame[0], 1);
}

TEST(FLSlots, DestroyingIsTheFirstOperation) {
    Host host;
    TFruityPlug* plug = createPlugInstance(createClient<GainClient>, &host, Host::tag);
    ASSERT_NE(GainClient::newest(), nullptr);
    callSlot<void>(plug, 0);
    EXPECT_EQ(GainClient::newest(), nullptr);
}

/// The index of a virtual operation in its table. With the member-pointer layout of both compilers that
/// build the module on x86-64, a pointer to a virtual operation holds 1 + the byte offset of its slot.
template <class Member>
std::size_t slotOf(Member member) {
    struct Raw {
        std::uintptr_t address;
        std::ptrdiff_t adjustment;
    };
    const auto raw = std::bit_cast<Raw>(member);
    EXPECT_EQ(raw.address % sizeof(void*), 1U) << "not a virtual operation";
    return raw.address / sizeof(void*);
}

// Where a call by index cannot tell: the plug-in's operations that do nothing a host could see, and the
// system's stream, whose stand-ins here are built on the plug-in's own declaration of it.
TEST(FLSlots, SilentAndStreamOperationsSitAtTheirIndexes) {
    using P = PluginOperations;
    EXPECT_EQ(slotOf(&P::Idle), 2U);
    EXPECT_EQ(slotOf(&P::Voice_ProcessEvent), 12U);
    EXPECT_EQ(slotOf(&P::Voice_Render), 13U);
    EXPECT_EQ(slotOf(&P::NewTick), 14U);
    EXPECT_EQ(slotOf(&P::MIDITick), 15U);
    EXPECT_EQ(slotOf(&P::MsgIn), 17U);
    EXPECT_EQ(slotOf(&P::OutputVoice_ProcessEvent), 18U);
    EXPECT_EQ(slotOf(&P::OutputVoice_Kill), 19U);

    EXPECT_EQ(slotOf(&IStream::QueryInterface), 0U);
    EXPECT_EQ(slotOf(&IStream::AddRef), 1U);
    EXPECT_EQ(slotOf(&IStream::Release), 2U);
    EXPECT_EQ(slotOf(&IStream::Read), 3U);
    EXPECT_EQ(slotOf(&IStream::Write), 4U);
}

TEST(FLSlots, TheHostsOperationsSitAtTheirIndexes) {
    Host host;
    callSlot<std::intptr_t, Tag, HostMessage, std::intptr_t, std::intptr_t>(&host, 0, Host::tag,
                                                                            HostMessage::setLatency, 0, 63);
    EXPECT_EQ(host.takeMessages(), "30=63");
    callSlot<void, Tag, std::int32_t, std::int32_t>(&host, 1, Host::tag, 2, 5);
    ASSERT_EQ(host.paramChanges.size(), 1U);
    EXPECT_EQ(std::pair(host.paramChanges[0].index, host.paramChanges[0].value), std::pair(2, 5));
    callSlot<void, Tag, std::intptr_t>(&host, 10, Host::tag, 0x90);
    EXPECT_EQ(host.midi, Words{0x90});
}

} // namespace
