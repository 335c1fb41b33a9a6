// A host knows nothing of abi.h: it calls numbered slots, asks by bytes and compares numbers. So do these
// tests.

#include "tests/vanta/vst3/hosted.h"

#include <cstring>

namespace testing_support {
namespace {

// `long` has 4 bytes on 64-bit Windows and 8 on 64-bit Linux. The failure codes below differ
// likewise: Windows uses COM's, other systems small numbers.
constexpr bool onWindows = sizeof(long) == 4;
constexpr std::int32_t yes = 0;
constexpr std::int32_t no = 1;
constexpr std::int32_t invalid = onWindows ? std::int32_t(0x80070057) : 2;
constexpr std::int32_t unimplemented = onWindows ? std::int32_t(0x80004001) : 3;
constexpr std::int32_t noInterface = onWindows ? std::int32_t(0x80004002) : -1;

/// An object as C sees it.
struct Raw {
    // The object's first word points to its table of functions, which `call` reads.
    void* object = nullptr;

    // The function's type is built from the arguments as given, so their widths must be exact: a
    // slot that takes 16 bits needs the `std::int16_t` casts seen below, and one that returns a
    // `double` needs `call<double>`. The sanitizer is off because functions are called through a
    // type that is not their own.
    template <class Return = std::int32_t, class... Arguments>
    __attribute__((no_sanitize("undefined"))) Return call(int slot, Arguments... arguments) const {
        void* const* table = *static_cast<void* const* const*>(object);
        return reinterpret_cast<Return (*)(void*, Arguments...)>(table[slot])(object, arguments...);
    }

    /// Borrowed: the reference that came with it is given back.
    Raw as(std::string_view identifier) const {
        // Slot 0 asks for an interface and slot 2 releases a reference. The result is therefore
        // good only while something else keeps the object alive.
        Raw found;
        EXPECT_EQ(call(0, bytesOf(identifier).data(), &found.object), yes) << identifier;
        found.call(2);
        return found;
    }

    /// On Windows an identifier is a GUID: one 32-bit and two 16-bit numbers, then eight bytes.
    static UID bytesOf(std::string_view digits) {
        UID bytes;
        // The digits stand in groups of eight with a space between, hence the `i / 4`: byte 4
        // starts at 2 * 4 + 1 = 9.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t(std::stoi(std::string(digits.substr(2 * i + i / 4, 2)), nullptr, 16));
        if (onWindows) {
            // The numbers are little-endian, so 0B 20 BA 92 becomes 92 BA 20 0B.
            for (const auto& [first, last] : {std::pair(0, 4), {4, 6}, {6, 8}})
                std::reverse(bytes.begin() + first, bytes.begin() + last);
        }
        return bytes;
    }
};

TEST(Vst3Abi, TheHostsObjectsHaveTheirSlotsAndIdentifiers) {
    Host host(u"Raw");
    const Raw unknown{host.context()};
    String128 name = {};
    EXPECT_EQ(unknown.as("58E595CC DB2D4969 8B6AAF8C 36A664E5").call(3, name), yes);
    EXPECT_TRUE(name == std::u16string(u"Raw"));

    const Raw handler = unknown.as("93A0BEA3 0BD045DB 8E890B0C C1E46AC6");
    // Slots 3 to 5 begin, set and end an edit; slot 6 asks for a restart.
    handler.call(3, 7);
    handler.call(4, 7, 0.25);
    handler.call(5, 7);
    handler.call(6, 8);
    EXPECT_EQ(host.edits,
              (std::vector<Edit>{{Edit::Kind::begin, 7}, {Edit::Kind::set, 7, 0.25}, {Edit::Kind::end, 7}}));
    EXPECT_EQ(host.restarts, std::vector{8});
    host.acceptsResize = false;
    EXPECT_EQ(unknown.as("367FAF01 AFA94693 8D4DA2A0 ED0882A3").call(3, nullptr, nullptr), no);

    MemoryStream memory;
    const Raw stream = Raw{&memory}.as("C3BF6EA2 30994752 9B6BF990 1EE33E9B");
    std::int32_t moved = 0;
    std::int64_t position = 0;
    char letter = 0;
    // Four bytes are written, then -3 from the end, which mode 2 means, leads to position 1:
    // reading gives the b and moves to 2.
    stream.call(4, "abcd", 4, &moved);
    stream.call(5, std::int64_t(-3), 2, nullptr);
    stream.call(3, &letter, 1, &moved);
    stream.call(6, &position);
    EXPECT_EQ(letter, 'b');
    EXPECT_EQ(position, 2);

    Block block({}, {}, 0, {{42, {{5, 0.5}, {9, 0.75}}}});
    const Raw changes = Raw{&block.changes}.as("A4779663 0BB64A56 B44384A8 466FEB9D");
    EXPECT_EQ(changes.call(3), 1);
    const Raw queue = Raw{changes.call<void*>(4, 0)}.as("01263A18 ED074F6F 98C9D356 4686F9BA");
    std::int32_t offset = 0;
    double value = 0;
    EXPECT_EQ(queue.call(3), 42);
    EXPECT_EQ(queue.call(4), 2);
    EXPECT_EQ(queue.call(5, 1, &offset, &value), yes);
    EXPECT_EQ(std::pair(offset, value), std::pair(9, 0.75));

    const Raw events = Raw{&block.inputEvents}.as("3A2C4214 346349FE B2C4F397 B9695A44");
    Event added = {}, read = {};
    added.sampleOffset = 11;
    events.call(5, &added);
    EXPECT_EQ(events.call(3), 1);
    events.call(4, 0, &read);
    EXPECT_EQ(read.sampleOffset, 11);
}

TEST(Vst3Abi, Factory) {
    const Raw first{factoryOf<GainClient>()};
    // The four identifiers name the common base interface and the factory interfaces that extend
    // each other, so one pointer serves them all.
    for (const char* identifier :
         {"00000000 00000000 C0000000 00000046", "7A4D811C 52114A1F AED9D2EE 0B43BF9F",
          "0007B650 F24B4C0B A464EDB9 F00B2ABB", "4555A2AB C1234E57 9B122910 36878931"})
        EXPECT_EQ(first.as(identifier).object, first.object);

    // Fits the longest record, which has UTF-16 texts: 16 + 4 + 32 + 128 + 4 + 4 * 128 = 696
    // bytes.
    char record[696] = {};
    EXPECT_EQ(first.call(3, record), yes);
    EXPECT_STREQ(record, "Test Vendor");
    EXPECT_EQ(first.call(4), 1);
    EXPECT_EQ(first.call(5, 1, record), invalid);
    // Cleared because the class record of slot 5 ends at byte 116: byte 120, where the longer one
    // of slot 7 has its subcategories, must still be 0.
    std::memset(record, 0, sizeof record);
    EXPECT_EQ(first.call(5, 0, record), yes);
    EXPECT_STREQ(record + 120, "");
    EXPECT_EQ(first.call(7, 0, record), yes);
    EXPECT_STREQ(record + 120, "Fx|Spatial");
    EXPECT_EQ(first.call(8, 0, record), yes);
    // The name takes 128 bytes here, not 64, which moves the subcategories from 120 to 184.
    EXPECT_STREQ(record + 184, "Fx|Spatial");
    EXPECT_EQ(std::string_view(record, 8),
              onWindows ? "\x92\xBA\x20\x0B\xE0\x0C\x45\xB1" : "\x0B\x20\xBA\x92\x0C\xE0\xB1\x45");
    EXPECT_EQ(std::string_view(record + 8, 8), "dnvTnagT");
    void* created = record;
    // The record starts with the class identifier, which is passed as the interface too. No
    // interface has it, so nothing is created and the pointer is cleared.
    EXPECT_EQ(first.call(6, record, record, &created), noInterface);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(first.call(9, nullptr), unimplemented);
    // Each `as` gave its reference back, so the one from `factoryOf` is left: 2 after adding, then
    // 1 and 0.
    EXPECT_EQ(first.call(1), 2);
    EXPECT_EQ(first.call(2), 1);
    EXPECT_EQ(first.call(2), 0);
}

struct Vst3InstanceAbi : testing::Test {
    Hosted<EditorClient> plugin;
    const Raw unknown = Raw{plugin.controller.get()}.as("00000000 00000000 C0000000 00000046");
    String128 text = {};
};

TEST_F(Vst3InstanceAbi, Component) {
    const Raw component = unknown.as("E831FF31 F2D54301 928EBBEE 25697802");
    EXPECT_EQ(unknown.as("22888DDB 156E45AE 8358B348 08190625").object, component.object);
    // The fixture's plug-in is already initialised, so slot 4 terminates it before slot 3
    // initialises it anew. Terminating leaves one reference to the host.
    component.call(4);
    EXPECT_EQ(plugin.host.references(), 1);
    component.call(3, plugin.host.context());
    // The application and the handler, and the run loop where a timer runs on it.
    EXPECT_EQ(plugin.host.references(), 2 + int(plugin.host.timers.size()));

    BusInfo bus = {};
    MemoryStream stream;
    EXPECT_EQ(component.call(5, text), unimplemented);
    EXPECT_EQ(component.call(6, 0), unimplemented);
    EXPECT_EQ(component.call(7, 0, 1), 1);
    EXPECT_EQ(component.call(8, 0, 1, 0, &bus), yes);
    EXPECT_EQ(bus.channelCount, 2);
    EXPECT_EQ(component.call(9, text, text), unimplemented);
    EXPECT_EQ(component.call(10, 2, 0, 0, true), invalid);
    EXPECT_EQ(component.call(11, true), yes);
    // Loading from the still empty stream fails; slot 13 then saves into it, so the order matters.
    EXPECT_EQ(component.call(12, &stream), no);
    EXPECT_EQ(component.call(13, &stream), yes);
    EXPECT_EQ(stream.bytes, plugin.saveState());
}

TEST_F(Vst3InstanceAbi, Processor) {
    const Raw processor = unknown.as("42043F99 B7DA453C A569E79D 9AAEC33D");
    EXPECT_EQ(processor.object, unknown.object);
    std::uint64_t mono = 1 << 19, stereo = 3, found = 0;
    ProcessSetup setup = {0, SampleSize(0), 64, 1000};
    Block block = plugin.ones(1);
    EXPECT_EQ(processor.call(3, &mono, 1, &stereo, 1), yes);
    EXPECT_EQ(processor.call(4, 0, 0, &found), yes);
    EXPECT_EQ(found, mono);
    EXPECT_EQ(processor.call(5, 0), yes);
    EXPECT_EQ(processor.call(5, 1), no);
    EXPECT_EQ(processor.call(6), GainClient::latency);
    EXPECT_EQ(processor.call(7, &setup), yes);
    EXPECT_EQ(processor.call(8, true), yes);
    EXPECT_EQ(processor.call(9, &block.data), yes);
    EXPECT_EQ(plugin.right[0], -1);
    EXPECT_EQ(processor.call(10), 4000);
}

TEST_F(Vst3InstanceAbi, Controller) {
    const Raw controller = unknown.as("DCD7BBE3 7742448D A874AACC 979C759E");
    MemoryStream stream(plugin.saveState());
    // The state goes through the component, by its slots 12 and 13, so the controller's three
    // state slots decline.
    for (const int slot : {5, 6, 7})
        EXPECT_EQ(controller.call(slot, &stream), unimplemented) << slot;
    ParameterInfo info = {};
    double value = 0;
    EXPECT_EQ(controller.call(8), 7);
    EXPECT_EQ(controller.call(9, 1, &info), yes);
    EXPECT_EQ(info.id, program);
    EXPECT_EQ(controller.call(10, GainClient::gain, 0.25, text), yes);
    EXPECT_EQ(controller.call(11, GainClient::gain, text, &value), yes);
    EXPECT_EQ(value, 0.25);
    // Three programs have the plain values 0 to 2: normalized 1 is 2, and plain 1 is 1 / 2 = 0.5.
    EXPECT_EQ(controller.call<double>(12, program, 1.0), 2);
    EXPECT_EQ(controller.call<double>(13, program, 1.0), 0.5);
    EXPECT_EQ(controller.call(15, GainClient::gain, 0.75), yes);
    EXPECT_EQ(controller.call<double>(14, GainClient::gain), 0.75);
    EXPECT_EQ(controller.call(16, nullptr), yes);
    EXPECT_EQ(plugin.host.references(), 1);

    const Raw second = unknown.as("7F4EFE59 F3204967 AC27A3AE AFB63038");
    EXPECT_EQ(second.call(3, 2), yes);
    EXPECT_EQ(second.call(3, 0), no);
    EXPECT_EQ(second.call(4, true), no);
    EXPECT_EQ(second.call(5, true), no);

    const Raw mapping = unknown.as("DF0FF9F7 49B74669 B63AB732 7ADBF5E5");
    std::uint32_t id = 0;
    EXPECT_EQ(mapping.call(3, 0, std::int16_t(1), std::int16_t(7), &id), yes);
    // Each channel has 130 controllers: channel 1, controller 7 is 1 * 130 + 7 = 137. Channels end
    // at 15 and controllers at 129, so each pair below is just outside.
    EXPECT_EQ(id, firstController + 137);
    for (const auto& [channel, number] : {std::pair(16, 0), {0, 130}, {-1, 0}, {0, -1}})
        EXPECT_EQ(mapping.call(3, 0, std::int16_t(channel), std::int16_t(number), &id), no);
}

TEST_F(Vst3InstanceAbi, Units) {
    const Raw units = unknown.as("3D4BD6B5 913A4FD2 A886E768 A5EB92C1");
    UnitInfo unit = {};
    ProgramListInfo list = {};
    std::int32_t found = -1;
    EXPECT_EQ(units.call(3), 1);
    EXPECT_EQ(units.call(4, 1, &unit), no);
    EXPECT_EQ(units.call(4, 0, &unit), yes);
    // Parent -1 means that the root unit has none; 999 links it to the program list read next.
    EXPECT_EQ(std::tuple(unit.id, unit.parentUnitId, toUtf8(unit.name), unit.programListId),
              std::tuple(0, -1, "Root Unit", 999));
    EXPECT_EQ(units.call(5), 1);
    EXPECT_EQ(units.call(6, 0, &list), yes);
    EXPECT_EQ(std::tuple(list.id, toUtf8(list.name), list.programCount),
              std::tuple(999, "Factory Presets", 3));
    // One index past the end, one before the start, and a list that does not exist.
    for (const auto& [listID, index] : {std::pair(999, 3), {999, -1}, {0, 0}})
        EXPECT_EQ(units.call(7, listID, index, text), no);
    EXPECT_EQ(units.call(7, 999, 1, text), yes);
    EXPECT_EQ(toUtf8(text), "Loud");
    EXPECT_EQ(units.call(8, 999, 0, "", text), unimplemented);
    EXPECT_EQ(units.call(9, 999, 0), no);
    EXPECT_EQ(units.call(10, 999, 0, std::int16_t(60), text), no);
    EXPECT_EQ(units.call(11), 0);
    EXPECT_EQ(units.call(12, 0), yes);
    EXPECT_EQ(units.call(12, 1), no);
    EXPECT_EQ(units.call(13, 0, 0, 0, 0, &found), yes);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(units.call(14, 999, 0, nullptr), unimplemented);
}

TEST_F(Vst3InstanceAbi, View) {
    // Unlike the result of `as`, this one is owned: the test holds the view's only reference,
    // which slot 2 gives back at the end.
    const Raw created{unknown.as("DCD7BBE3 7742448D A874AACC 979C759E").call<void*>(17, "editor")};
    const Raw view = created.as("5BC32507 D06049EA A6151B52 2B755B29");
    const char* const type = onWindows ? "HWND" : "X11EmbedWindowID";
    FakeEditor& editor = plugin.client.editor();
    ViewRect size = {0, 0, 610, 390};
    EXPECT_EQ(view.call(3, "NSView"), no);
    EXPECT_EQ(view.call(3, type), yes);
    EXPECT_EQ(view.call(4, this, type), yes);
    EXPECT_EQ(editor.parent, this);
    EXPECT_EQ(view.call(6, 1.0f), no);
    EXPECT_EQ(view.call(7, u'\0', std::int16_t(4), std::int16_t(0)), yes);
    EXPECT_EQ(view.call(8, u'\0', std::int16_t(24), std::int16_t(0)), yes);
    EXPECT_EQ(editor.keys, (std::vector{std::pair(true, 68), std::pair(false, 5)}));
    // 610 by 390 is corrected to 600 by 400 before it reaches the editor.
    EXPECT_EQ(view.call(14, &size), yes);
    EXPECT_EQ(view.call(10, &size), yes);
    EXPECT_EQ(editor.size, (GUISize{600, 400}));
    EXPECT_EQ(view.call(11, true), yes);
    EXPECT_EQ(view.call(12, static_cast<IPlugFrame*>(&plugin.host)), yes);
    // The request goes to the host through the frame, so the frame has to be set first.
    EXPECT_TRUE(editor.client->requestResize(900, 600));
    EXPECT_EQ(view.call(9, &size), yes);
    EXPECT_EQ(size, (ViewRect{0, 0, 900, 600}));
    EXPECT_EQ(view.call(13), yes);
    EXPECT_EQ(view.call(5), yes);
    EXPECT_EQ(editor.parent, nullptr);
    EXPECT_EQ(view.call(2), 0);
}

} // namespace
} // namespace testing_support
