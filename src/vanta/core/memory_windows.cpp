#include "vanta/core/memory.h"

namespace vanta {

// Large pages take a privilege that hosts do not have.
void* adviseDenseUse(void* block, std::size_t /*size*/) {
    return block;
}

} // namespace vanta
