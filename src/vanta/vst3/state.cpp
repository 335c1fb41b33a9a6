#include "vanta/vst3/state.h"

#include "vanta/client/state_stream.h"

namespace vanta::vst3 {
namespace {

constexpr std::uint8_t framingVersion = 0;

/// How many bytes the stream has left, by its own account; negative when it cannot say.
std::int64_t remainingBytes(IBStream& stream) {
    std::int64_t here = -1;
    std::int64_t end = -1;
    std::int64_t ignored = 0;
    const bool measured =
        stream.tell(&here) == Result::ok && stream.seek(0, SeekOrigin::end, &ignored) == Result::ok &&
        stream.tell(&end) == Result::ok && stream.seek(here, SeekOrigin::start, &ignored) == Result::ok;
    return measured && here >= 0 && end >= here ? end - here : -1;
}

/// Some hosts' streams succeed without saying how many bytes they moved, and mean all of them; one that
/// moved fewer says so.
std::int32_t uncounted(std::size_t asked) {
    return std::int32_t(asked);
}

} // namespace

bool writeState(IBStream& stream, const SavedState& state) {
    const auto write = [&stream](Bytes bytes) -> std::int64_t {
        std::int32_t moved = uncounted(bytes.size());
        return stream.write(bytes.data(), std::int32_t(bytes.size()), &moved) == Result::ok ? moved : -1;
    };
    const std::uint8_t bypass = state.bypassed ? 1 : 0;
    return writeAll(write, {&framingVersion, 1}) && writeAll(write, {&bypass, 1}) &&
           writeAll(write, state.chunk);
}

std::optional<SavedState> readState(IBStream& stream) {
    const auto read = [&stream](std::span<std::uint8_t> to) -> std::int64_t {
        std::int32_t moved = uncounted(to.size());
        return stream.read(to.data(), std::int32_t(to.size()), &moved) == Result::ok ? moved : -1;
    };
    std::uint8_t version = 0;
    std::uint8_t bypass = 0;
    if (!readAll(read, {&version, 1}) || version != framingVersion || !readAll(read, {&bypass, 1}))
        return std::nullopt;
    std::optional<Vec<std::uint8_t>> chunk = readAnnounced(read, remainingBytes(stream));
    if (!chunk)
        return std::nullopt;
    return SavedState{bypass != 0, std::move(*chunk)};
}

} // namespace vanta::vst3
