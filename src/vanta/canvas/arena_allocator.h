#pragma once

#include "vanta/core/memory.h"
#include "vanta/core/vec.h"

#include <array>
#include <cstddef>

namespace vanta {

/// Hands out records that never move and are all given back at once. Its blocks are kept for reuse.
template <class Record, std::size_t recordsPerBlock>
class ArenaAllocator {
public:
    Record& allocate() {
        const std::size_t block = used_ / recordsPerBlock;
        if (block == blocks_.size())
            blocks_.pushBack(mallocNew<Block>());
        return (*blocks_[block])[used_++ % recordsPerBlock];
    }

    void reset() { used_ = 0; }

private:
    using Block = std::array<Record, recordsPerBlock>;

    Vec<Owned<Block>> blocks_;
    std::size_t used_ = 0;
};

} // namespace vanta
