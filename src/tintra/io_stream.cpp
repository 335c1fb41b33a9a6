/*
 * Implements the stream callbacks over memory, so that code written against `Stream` can use it
 * like a file. `stream()` pairs the callback table with the object's address, and each callback
 * casts that handle back to reach the shared position. Reads copy straight from `bytes`; the first
 * write moves borrowed content into an owned block, which later writes extend.
 */
#include "tintra/io_stream.h"

#include <algorithm>

namespace tintra {
namespace {

constexpr IOStream memoryIO = {mread, mwrite, mseek, mtell, meof};

MemoryStream& memoryOf(IOHandle handle) {
    return *static_cast<MemoryStream*>(handle);
}

bool reserve(MemoryStream& memory, std::size_t needed) {
    if (memory.owned && needed <= memory.capacity)
        return true;
    const bool wasBorrowed = !memory.owned;
    // At least doubling keeps repeated small writes from copying each time: from capacity 100,
    // needing 150 gives 201 and needing 300 gives 300.
    const std::size_t capacity = 2 * memory.capacity < needed ? needed : 2 * memory.capacity + 1;
    PixelBlock grown = resizeBlock(memory.owned, capacity);
    if (!grown)
        return false;
    if (wasBorrowed)
        std::ranges::copy(memory.bytes, grown.get());
    memory.owned = std::move(grown);
    memory.capacity = capacity;
    return true;
}

} // namespace

Stream MemoryStream::stream() {
    return {&memoryIO, this};
}

std::size_t mread(void* buffer, std::size_t size, std::size_t count, IOHandle handle) {
    MemoryStream& memory = memoryOf(handle);
    const Bytes rest = memory.bytes.subspan(memory.position);
    if (size != 0)
        count = std::min(count, rest.size() / size);
    // An incomplete last element stays unread: 10 bytes left in elements of 4 yield 2 and advance
    // the position by 8.
    std::copy_n(rest.data(), count * size, static_cast<std::uint8_t*>(buffer));
    memory.position += count * size;
    return count;
}

std::size_t mwrite(const void* buffer, std::size_t size, std::size_t count, IOHandle handle) {
    MemoryStream& memory = memoryOf(handle);
    const std::size_t length = std::max(memory.bytes.size(), memory.position + size * count);
    if (!reserve(memory, length))
        return 0;
    std::copy_n(static_cast<const std::uint8_t*>(buffer), size * count, memory.owned.get() + memory.position);
    memory.bytes = {memory.owned.get(), length};
    memory.position += size * count;
    return count;
}

int mseek(IOHandle handle, std::int64_t offset, SeekOrigin origin) {
    MemoryStream& memory = memoryOf(handle);
    const auto length = std::int64_t(memory.bytes.size());
    const std::int64_t bases[] = {0, std::int64_t(memory.position), length};
    const std::int64_t base = bases[int(origin)];
    // Compared without adding first, so a huge offset cannot overflow. The end is a valid
    // position: from 4 of 10, moving by 6 works and by 7 fails.
    if (offset < -base || offset > length - base)
        return -1;
    memory.position = std::size_t(base + offset);
    return 0;
}

std::int64_t mtell(IOHandle handle) {
    const std::size_t position = memoryOf(handle).position;
    return position < INT32_MAX ? std::int64_t(position) : -1;
}

int meof(IOHandle handle) {
    return memoryOf(handle).position >= memoryOf(handle).bytes.size() ? 1 : 0;
}

} // namespace tintra
