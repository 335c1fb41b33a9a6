/*
 * Turns a host stream's partial transfers into a single success or failure, with one loop shared
 * by reading and writing.
 */
#include "vanta/client/state_stream.h"

#include <algorithm>

namespace vanta {
namespace {

constexpr std::size_t largestTransfer = 1 << 20;
constexpr std::size_t firstGrowth = 4096;

template <class Transfer, class Byte>
bool transferAll(Transfer transfer, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const std::span<Byte> asked = bytes.first(std::min(bytes.size(), largestTransfer));
        const std::int64_t moved = transfer(asked);
        // Zero must fail too, or the loop might never end; a count above the request could carry
        // subspan past the end.
        if (moved <= 0 || std::size_t(moved) > asked.size())
            return false;
        bytes = bytes.subspan(std::size_t(moved));
    }
    return true;
}

} // namespace

bool writeAll(StreamWriter write, Bytes bytes) {
    return transferAll(write, bytes);
}

bool readAll(StreamReader read, std::span<std::uint8_t> bytes) {
    return transferAll(read, bytes);
}

std::optional<Vec<std::uint8_t>> readAnnounced(StreamReader read, std::int64_t length) {
    if (length < 0)
        return std::nullopt;
    Vec<std::uint8_t> bytes;
    while (bytes.size() < std::size_t(length)) {
        const std::size_t arrived = bytes.size();
        // At most doubles what has arrived: for length 10000 the size goes 4096, 8192, 10000, each
        // step filled before the next.
        bytes.resize(std::min(std::size_t(length), std::max(2 * arrived, firstGrowth)));
        if (!readAll(read, bytes.span().subspan(arrived)))
            return std::nullopt;
    }
    return bytes;
}

} // namespace vanta
