#pragma once

#include "tools/vst3host/host_object.h"

#include <optional>
#include <vector>

namespace vst3host {

using State = std::vector<std::uint8_t>;

/// A stream in memory, which can be made to behave as badly as those of real hosts.
class MemoryStream final : public HostObject<IBStream> {
public:
    explicit MemoryStream(State contents = {}) : bytes(std::move(contents)) {}

    State bytes;
    std::int64_t position = 0;
    std::int32_t mostPerCall = INT32_MAX;
    /// Past this size a write still succeeds, but takes nothing.
    std::int64_t capacity = INT32_MAX;
    bool canSeek = true;
    /// If not, reads and writes succeed without saying how many bytes they moved.
    bool reportsCounts = true;
    /// Where seeking finds the end, if not at the true one.
    std::optional<std::int64_t> claimedEnd;

    Result read(void* buffer, std::int32_t size, std::int32_t* moved) override;
    Result write(const void* buffer, std::int32_t size, std::int32_t* moved) override;
    Result seek(std::int64_t offset, SeekOrigin origin, std::int64_t* reached) override;
    Result tell(std::int64_t* reached) override;

private:
    std::int32_t allowance(std::int32_t size, std::int64_t limit) const;
    Result report(std::int32_t count, std::int32_t* moved);
};

} // namespace vst3host
