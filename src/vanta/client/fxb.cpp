/*
 * Decodes a saved bank by moving one reader over its bytes: the bank's header, a reserved block,
 * then the program records back to back. Both levels pass the same header check. Each program is
 * laid over the client's default preset, so the order of the reads has to match the layout of the
 * format exactly. The first record that cannot be read ends the load, and the presets finished by
 * then are returned with the error flag.
 */
#include "vanta/client/fxb.h"

#include "vanta/client/client.h"

#include <algorithm>

namespace vanta {
namespace {

constexpr std::size_t fieldBytes = 4;
constexpr std::size_t reservedBankBytes = 128;
constexpr std::size_t nameBytes = 28;
constexpr std::uint32_t programFormat = 1;

/// What a bank and a program both start with.
struct RecordHeader {
    std::uint32_t format;
    std::int32_t count; ///< Of programs or of parameters.
};

// Empty for truncated data, a wrong mark or another plug-in's identifier. The format and count are
// handed back unchecked, so callers must judge them, negative counts included.
std::optional<RecordHeader> readHeader(ByteReader& reader, std::string_view kind, FourCharID plugin) {
    const auto magic = reader.readBE<std::uint32_t>();
    reader.skip(std::size_t(std::max(reader.readLE<std::int32_t>(), 0))); // the one little-endian field
    const auto recordKind = reader.readBE<std::uint32_t>();
    const auto format = reader.readBE<std::uint32_t>();
    const auto owner = reader.readBE<std::uint32_t>();
    reader.skip(fieldBytes); // the plug-in's version
    const auto count = reader.readBE<std::int32_t>();
    if (reader.failed() || magic != fourCC("CcnK") || recordKind != fourCC(kind) ||
        owner != toInteger(plugin))
        return std::nullopt;
    return RecordHeader{format, count};
}

std::optional<Preset> readProgram(ByteReader& reader, const Client& client) {
    const std::optional<RecordHeader> header = readHeader(reader, "FxCk", client.info().pluginUniqueID);
    if (!header || header->format != programFormat || header->count < 0)
        return std::nullopt;

    Preset preset = client.makeDefaultPreset();
    const std::string_view paddedName = asText(reader.take(nameBytes));
    // A name that fills all 28 bytes has no terminator; `find` then gives `npos` and the whole
    // field is kept.
    preset.setName(paddedName.substr(0, paddedName.find('\0')));
    // Banks may hold fewer or more values than the plug-in has parameters. With 12 parameters, a
    // record of 10 leaves the last two at their defaults; a record of 15 fills 12 and skips 3 * 4
    // bytes, which puts the reader at the next record.
    const std::size_t known = std::min(std::size_t(header->count), preset.values.size());
    for (float& value : preset.values.span().first(known))
        value = reader.readBE<float>();
    reader.skip((std::size_t(header->count) - known) * fieldBytes);
    if (reader.failed())
        return std::nullopt;
    return preset;
}

} // namespace

LoadedPresets loadPresetsFromFXB(const Client& client, Bytes bank, int maxCount) {
    ByteReader reader(bank);
    const std::optional<RecordHeader> header = readHeader(reader, "FxBk", client.info().pluginUniqueID);
    reader.skip(reservedBankBytes);
    const int available = header ? header->count : 0;
    const int wanted = maxCount == allPresets ? available : std::min(available, maxCount);

    LoadedPresets result;
    // A missing header, an empty bank and a `maxCount` of 0 all end here as errors.
    result.error = wanted <= 0;
    for (int i = 0; i < wanted && !result.error; ++i) {
        if (std::optional<Preset> preset = readProgram(reader, client))
            result.presets.pushBack(std::move(*preset));
        else
            result.error = true;
    }
    return result;
}

} // namespace vanta
