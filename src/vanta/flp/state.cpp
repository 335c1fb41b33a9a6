/*
 * Frames the client's state chunk with a tag and a length in the host's stream, and unpacks it
 * again. Both directions go through `transfer`, which turns a stream call into the byte count or
 * negative error that the shared read and write helpers work with.
 */
#include "vanta/flp/state.h"

#include "vanta/client/state_stream.h"

#include <tuple>

namespace vanta::flp {
namespace {

constexpr std::uint32_t magic = fourCC("VFL0");

/// One `Read` or `Write`, answered as a `StreamReader` or `StreamWriter` does.
template <class Operation, class Byte>
std::int64_t transfer(IStream& stream, Operation operation, std::span<Byte> bytes) {
    std::uint32_t moved = 0;
    const std::int32_t result = (stream.*operation)(bytes.data(), std::uint32_t(bytes.size()), &moved);
    // A count below the requested size is passed on as it is; only a negative result counts as an
    // error.
    return result < 0 ? std::int64_t(result) : moved;
}

} // namespace

void saveState(const PresetBank& bank, IStream& stream) {
    Vec<std::uint8_t> chunk;
    bank.writeStateChunk(chunk);
    Vec<std::uint8_t> record;
    // The tag is big-endian and the length little-endian; `restoreState` has to read them the same
    // way. A chunk of 300 bytes makes a record of 308.
    appendBE<std::uint32_t>(record, magic);
    appendLE<std::int32_t>(record, std::int32_t(chunk.size()));
    record.append(chunk);
    writeAll([&](Bytes bytes) { return transfer(stream, &IStream::Write, bytes); }, record);
}

void restoreState(PresetBank& bank, IStream& stream) {
    const auto read = [&](std::span<std::uint8_t> bytes) { return transfer(stream, &IStream::Read, bytes); };
    std::uint8_t header[sizeof magic + sizeof(std::int32_t)];
    // Returns before the bank is touched.
    if (!readAll(read, header) || loadBE<std::uint32_t>(header) != magic)
        return;
    if (const auto chunk = readAnnounced(read, loadLE<std::int32_t>(header + sizeof magic)))
        std::ignore = bank.loadStateChunk(*chunk); // the interface has no way to tell of a failure
}

} // namespace vanta::flp
