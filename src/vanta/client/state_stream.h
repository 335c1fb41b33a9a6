#pragma once

#include "vanta/core/bytes.h"
#include "vanta/core/function_ref.h"

#include <cstdint>
#include <optional>
#include <span>

namespace vanta {

/// One call of a host's stream, for at most 1 MiB. It may move fewer bytes than asked, and answers how many:
/// 0 at the end of the stream, a negative number on an error.
using StreamReader = FunctionRef<std::int64_t(std::span<std::uint8_t>)>;
using StreamWriter = FunctionRef<std::int64_t(Bytes)>;

/// True when every byte was written.
bool writeAll(StreamWriter write, Bytes bytes);

/// True when every byte was read.
bool readAll(StreamReader read, std::span<std::uint8_t> bytes);

/// Reads as many bytes as the stream itself announced. Memory grows only as they arrive, so a damaged length
/// costs nothing. Nothing when the length is negative or the stream ends early.
std::optional<Vec<std::uint8_t>> readAnnounced(StreamReader read, std::int64_t length);

} // namespace vanta
