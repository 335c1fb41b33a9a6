#include "vanta/core/memory.h"

namespace vanta {

// The heap takes no such advice here.
void* adviseDenseUse(void* block, std::size_t /*size*/) {
    return block;
}

} // namespace vanta
