// The host keeps a state as a 32-bit length, followed by that many bytes of the preset bank's state chunk.

#include "vanta/clap/extensions.h"
#include "vanta/client/state_stream.h"

#include <cstdlib>

namespace vanta::clap {
namespace {

using Length = std::uint32_t;

// Writes the length before the chunk, since `plugin_state_load` has to know how much to read. The
// length goes out in little-endian order on any machine: 300 bytes give 2C 01 00 00.
bool plugin_state_save(CLAPClient& self, const clap_ostream* stream) {
    Vec<std::uint8_t> chunk;
    self.client().presetBank().writeStateChunk(chunk);
    // The cast to `Length` would cut a larger size short, so the save fails before anything
    // reaches the stream.
    if (chunk.size() > UINT32_MAX)
        return false;
    Vec<std::uint8_t> length;
    appendLE<Length>(length, Length(chunk.size()));
    const auto write = [stream](Bytes bytes) { return stream->write(stream, bytes.data(), bytes.size()); };
    return writeAll(write, length) && writeAll(write, chunk);
}

bool plugin_state_load(CLAPClient& self, const clap_istream* stream) {
    const auto read = [stream](std::span<std::uint8_t> to) {
        return stream->read(stream, to.data(), to.size());
    };
    std::uint8_t length[sizeof(Length)];
    if (!readAll(read, length))
        return false;
    const std::optional<Vec<std::uint8_t>> chunk = readAnnounced(read, loadLE<Length>(length));
    // An empty chunk counts as success and leaves the bank as it is, so the host has no new values
    // to rescan.
    if (chunk && chunk->empty())
        return true;
    if (!chunk || !self.client().presetBank().loadStateChunk(*chunk))
        return false;
    self.host().notifyRequestParamRescan(rescanValues);
    return true;
}

/// A load key starts with the preset's index in decimal, as the preset provider declares it.
std::optional<int> presetOfKey(const PresetBank& bank, const char* loadKey) {
    if (loadKey == nullptr)
        return std::nullopt;
    char* end = nullptr;
    // Parsing stops at the first character that is not part of the number: "12abc" gives 12, while
    // "abc" leaves `end` at the start and gives nothing. The bank is asked about the index before
    // it is narrowed to `int` here.
    const long long index = std::strtoll(loadKey, &end, 10);
    return end != loadKey && bank.contains(index) ? std::optional(int(index)) : std::nullopt;
}

bool plugin_preset_load_from_location(CLAPClient& self, LocationKind kind, const char* location,
                                      const char* loadKey) {
    PresetBank& bank = self.client().presetBank();
    const std::optional<int> index = presetOfKey(bank, loadKey);
    // Nothing has been loaded yet, so a refused request keeps the current preset. `index` may be
    // empty up to this check and is dereferenced only below it.
    if (kind != LocationKind::plugin || !index) {
        self.host().notifyPresetError(kind, location, loadKey, 0, "Couldn't load preset");
        return false;
    }
    bank.loadPresetFromHost(*index);
    self.host().notifyPresetLoaded(kind, location, loadKey);
    self.host().notifyRequestParamRescan(rescanValues);
    return true;
}

} // namespace

constinit const clap_plugin_state stateExtension = {.save = guarded<plugin_state_save>,
                                                    .load = guarded<plugin_state_load>};

constinit const clap_plugin_preset_load presetLoadExtension = {.from_location =
                                                                   guarded<plugin_preset_load_from_location>};

} // namespace vanta::clap
