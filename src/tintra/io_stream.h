#pragma once

#include "tintra/pixel_storage.h"
#include "vanta/core/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tintra {

using vanta::Bytes;
using IOHandle = void*;

enum class SeekOrigin : int { start, current, end };

/// How to reach one kind of stream; each callback gets the handle of a stream of that kind.
struct IOStream {
    /// Both return the number of whole elements transferred.
    std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, IOHandle handle);
    std::size_t (*write)(const void* buffer, std::size_t size, std::size_t count, IOHandle handle);
    /// 0 on success.
    int (*seek)(IOHandle handle, std::int64_t offset, SeekOrigin origin);
    /// -1 on failure.
    std::int64_t (*tell)(IOHandle handle);
    int (*eof)(IOHandle handle);
};

/// The callbacks paired with their handle.
struct Stream {
    const IOStream* io;
    IOHandle handle;

    std::size_t read(std::span<std::uint8_t> buffer) const {
        return io->read(buffer.data(), 1, buffer.size(), handle);
    }
    bool readAll(std::span<std::uint8_t> buffer) const { return read(buffer) == buffer.size(); }
    bool writeAll(Bytes bytes) const {
        return io->write(bytes.data(), 1, bytes.size(), handle) == bytes.size();
    }
    bool seek(std::int64_t offset, SeekOrigin origin = SeekOrigin::start) const {
        return io->seek(handle, offset, origin) == 0;
    }
    std::int64_t tell() const { return io->tell(handle); }
    bool eof() const { return io->eof(handle) != 0; }
};

/// Reads borrowed bytes, or collects written ones in a block of its own.
struct MemoryStream {
    MemoryStream() = default;
    explicit MemoryStream(Bytes borrowed) : bytes(borrowed) {}

    /// Valid for as long as this object stays where it is.
    Stream stream();

    Bytes bytes;
    std::size_t position = 0;
    Block<std::uint8_t> owned; ///< Holds `bytes` from the first write on.
    std::size_t capacity = 0;
};

/// The callbacks for a `MemoryStream` handle.
extern "C" {
std::size_t mread(void* buffer, std::size_t size, std::size_t count, IOHandle handle);
std::size_t mwrite(const void* buffer, std::size_t size, std::size_t count, IOHandle handle);
int mseek(IOHandle handle, std::int64_t offset, SeekOrigin origin);
std::int64_t mtell(IOHandle handle);
int meof(IOHandle handle);
}

} // namespace tintra
