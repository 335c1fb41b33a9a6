/*
 * Moves bytes between the plug-in's buffers and `bytes`, from one `position` that reads, writes
 * and seeks share. `read` and `write` both ask `allowance` how much they may move, copy that much
 * and end in `report`, which advances the position.
 */
#include "tools/vst3host/memory_stream.h"

#include <algorithm>

namespace vst3host {

std::int32_t MemoryStream::allowance(std::int32_t size, std::int64_t limit) const {
    // With 10 bytes, position 8 and size 4, a read gets 2. At position 12 the difference is -2,
    // which becomes 0.
    return std::int32_t(std::clamp<std::int64_t>(limit - position, 0, std::min(size, mostPerCall)));
}

Result MemoryStream::read(void* buffer, std::int32_t size, std::int32_t* moved) {
    const std::int32_t count = allowance(size, std::ssize(bytes));
    std::copy_n(bytes.data() + position, count, static_cast<std::uint8_t*>(buffer));
    return report(count, moved);
}

Result MemoryStream::write(const void* buffer, std::int32_t size, std::int32_t* moved) {
    const std::int32_t count = allowance(size, capacity);
    // Only ever grows: 3 bytes written at position 4 of 10 leave the size at 10, at position 10
    // they make it 13.
    bytes.resize(std::max(bytes.size(), std::size_t(position + count)));
    std::copy_n(static_cast<const std::uint8_t*>(buffer), count, bytes.data() + position);
    return report(count, moved);
}

Result MemoryStream::report(std::int32_t count, std::int32_t* moved) {
    // Advances even if the count is withheld from the caller.
    position += count;
    if (reportsCounts && moved != nullptr)
        *moved = count;
    return Result::ok;
}

Result MemoryStream::seek(std::int64_t offset, SeekOrigin origin, std::int64_t* reached) {
    if (!canSeek)
        return Result::notImplemented;
    // Indexed by `SeekOrigin`, so the order must match its enumerators.
    const std::int64_t origins[] = {0, position, claimedEnd.value_or(std::ssize(bytes))};
    position = origins[int(origin)] + offset;
    return tell(reached);
}

Result MemoryStream::tell(std::int64_t* reached) {
    if (reached != nullptr)
        *reached = position;
    return Result::ok;
}

} // namespace vst3host
