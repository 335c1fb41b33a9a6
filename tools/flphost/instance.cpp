/*
 * Loads a plug-in instance against a recording host and moves its state through streams in memory.
 * Instance hands its own Host to the creating function, and the plug-in calls back into that Host,
 * which checks the tag and then stores what it is told or answers with the song time. Tests drive
 * the plug-in through Instance and read the records from Host. The callbacks take no lock, so a
 * record must not be read while another thread may be adding to it.
 */
#include "tools/flphost/instance.h"

#include "vanta/core/fatal.h"

#include <algorithm>
#include <bit>

namespace flphost {
namespace {

constexpr std::int32_t recentVersion = 0x15000000;
/// Room for this many messages is made in advance, so that the host calls no heap during a render.
constexpr std::size_t expectedMessages = 1024;

void requireOwnTag(Tag sender) {
    vanta::require(sender == Host::tag, "the plug-in has sent another tag than its own");
}

// Lives on the stack of saveState or loadState and ignores reference counts, so a plug-in must not
// keep the pointer after the call.
class MemoryStream final : public IStream {
public:
    Instance::State bytes;

    MemoryStream(Instance::State content, std::size_t bytesPerCall)
        : bytes(std::move(content)), bytesPerCall_(bytesPerCall) {}

    std::int32_t QueryInterface(const void*, void**) override { return -1; }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }

    // Reports success even when it delivers less than asked, or nothing at the end, so the reader
    // has to go by *read. Ten bytes at 4 per call arrive as 4, 4, 2 and then 0.
    std::int32_t Read(void* to, std::uint32_t count, std::uint32_t* read) override {
        *read = std::uint32_t(std::min({std::size_t(count), bytesPerCall_, bytes.size() - position_}));
        std::copy_n(bytes.data() + position_, *read, static_cast<std::uint8_t*>(to));
        position_ += *read;
        return 0;
    }

    // Appends at the end, whatever has been read. A short write also returns 0, and the caller
    // must send the rest again.
    std::int32_t Write(const void* from, std::uint32_t count, std::uint32_t* written) override {
        *written = std::uint32_t(std::min(std::size_t(count), bytesPerCall_));
        std::copy_n(static_cast<const std::uint8_t*>(from), *written, std::back_inserter(bytes));
        return 0;
    }

private:
    std::size_t bytesPerCall_;
    std::size_t position_ = 0;
};

} // namespace

Host::Host() {
    hostVersion = recentVersion;
    messages_.reserve(expectedMessages);
    midi.reserve(expectedMessages);
}

std::string Host::takeMessages() {
    std::string text;
    for (const auto& [id, value] : messages_)
        text += (text.empty() ? "" : " ") + std::to_string(int(id)) + "=" + std::to_string(value);
    // Clearing keeps the vector's capacity, so the room reserved in the constructor lasts beyond
    // the first call.
    messages_.clear();
    return text;
}

std::intptr_t Host::Dispatcher(Tag sender, HostMessage id, std::intptr_t index, std::intptr_t value) {
    requireOwnTag(sender);
    // Questions about the time are not recorded. For songTimeFormat, value is the address of a
    // SongTime to fill in; for other formats the caller's memory stays as it was.
    if (id != HostMessage::getMixingTime)
        messages_.emplace_back(id, value);
    else if (index == songTimeFormat)
        *std::bit_cast<SongTime*>(value) = {songTicks, songTicks + 1};
    return 0;
}

void Host::OnParamChanged(Tag sender, std::int32_t index, std::int32_t value) {
    requireOwnTag(sender);
    paramChanges.push_back({index, value});
}

void Host::MIDIOut(Tag sender, std::intptr_t message) {
    requireOwnTag(sender);
    midi.push_back(message);
}

// The host member is declared before plug_, so it is complete when the plug-in calls it during
// creation, and it outlives DestroyObject.
Instance::Instance(const std::function<CreatePlugInstance>& create) : plug_(create(&host, Host::tag)) {
    vanta::require(plug_ != nullptr, "the plug-in cannot be created");
}

std::string Instance::name(NameSection section, int index) const {
    char text[nameSize] = "untouched";
    plug_->GetName(section, index, 0, text);
    return text;
}

Instance::State Instance::saveState(std::size_t bytesPerCall) const {
    MemoryStream stream({}, bytesPerCall);
    plug_->SaveRestoreState(&stream, true);
    return stream.bytes;
}

void Instance::loadState(const State& state, std::size_t bytesPerCall) const {
    MemoryStream stream(state, bytesPerCall);
    plug_->SaveRestoreState(&stream, false);
}

} // namespace flphost
