/*
 * Writes and reads the state chunk, with the fields in the same order both ways. Writing appends
 * to the caller's buffer; two values and five bytes of extra state add 41 bytes. Reading relies on
 * ByteReader yielding zeros past the end, and refuses a chunk that was cut short once the fields
 * are read.
 */
#include "vanta/client/state_chunk.h"

namespace vanta {
namespace {

constexpr std::uint32_t chunkMagic = 0x0B20BA92;
constexpr std::int32_t chunkVersion = 1;
constexpr std::int32_t versionWithoutExtraState = 0;

/// The chunk's version; nothing when it is no chunk or a newer one.
std::optional<std::int32_t> checkChunkHeader(ByteReader& reader) {
    const auto magic = reader.readBE<std::uint32_t>();
    const auto version = reader.readLE<std::int32_t>();
    reader.skip(2 * sizeof(std::int32_t)); // the reserved field and the plug-in's version
    // Four bytes holding just the magic pass here as version 0; parseStateChunk then refuses them
    // through failed().
    return magic == chunkMagic && version <= chunkVersion ? std::optional(version) : std::nullopt;
}

} // namespace

void appendStateChunk(Vec<std::uint8_t>& out, PluginVersion version, int currentPreset, const Preset& state) {
    appendBE<std::uint32_t>(out, chunkMagic);
    for (const std::int32_t field : {chunkVersion, 0, version.packed(), currentPreset})
        appendLE<std::int32_t>(out, field);
    appendLE<std::int32_t>(out, std::int32_t(state.values.size()));
    for (const float value : state.values)
        appendLE<float>(out, value);
    appendLE<std::int32_t>(out, std::int32_t(state.extraState.size()));
    out.append(state.extraState);
}

std::optional<StateChunk> parseStateChunk(Bytes bytes) {
    ByteReader reader(bytes);
    const std::optional<std::int32_t> version = checkChunkHeader(reader);
    if (!version)
        return std::nullopt;

    StateChunk chunk;
    chunk.currentPreset = reader.readLE<std::int32_t>();
    // Stopping at the first failed read keeps a huge count from growing the list; a negative count
    // gives no values.
    for (auto count = reader.readLE<std::int32_t>(); count > 0 && !reader.failed(); --count)
        chunk.values.pushBack(reader.readLE<float>());
    // Version 0 leaves extraState unset, which differs from present but empty: loadStateChunk then
    // skips loadState.
    if (*version != versionWithoutExtraState) {
        const auto length = reader.readLE<std::int32_t>();
        if (length < 0)
            return std::nullopt;
        chunk.extraState = reader.take(std::size_t(length));
    }
    if (reader.failed())
        return std::nullopt;
    return chunk;
}

} // namespace vanta
